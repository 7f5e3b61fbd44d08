/*
 * Solves a case by the standard-curve method. It reads a curve table whose file depends on the
 * embedment method and finds the two rows that bracket a computed log Ts. It interpolates the
 * logged moment, zero point, deflection and slope, then scales them back with power terms built
 * from the load, lever arm, lateral constant and rigidity. `solve_koken` copies the design values,
 * computes the load sum, and runs the curves for each section at both rigidities. It then adds the
 * maximum-moment depth from Chang's form, fills the solver block, and stores the embedment and the
 * head displacements. Each section's values sit in `koken.result` and `koken.curve` at offsets
 * given by `koken_index`.
 */
#include "koken.h"

#include "chang.h"
#include "checks.h"
#include "csv_line.h"
#include "embedment_common.h"
#include "error_messages.h"
#include "file_io.h"
#include "item_captions.h"
#include "rounding.h"
#include "wall_codes.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace wtn {

namespace {

// The places of the pipe check and its subgrade coefficient among the
// "nir_t" captions.
constexpr std::size_t kPipeCheckCaption = 1;
constexpr std::size_t kPipeKhCaption = 2;
// A row needs seven fields, though only five of them are read.
constexpr std::size_t kCurveFieldCount = 7;
constexpr double kDeflectionToCm = 100.0;
constexpr double kSlopeScale = 1000.0;
// The curves' values lie within a few tens either way; a value beyond this
// is a damaged table, and one near the range of double would overflow the
// interpolation between two rows into an infinite moment or deflection.
constexpr double kLargestCurveValue = 1.0e6;

// `koken_constants` picks one of these names, and it is opened by that name as it stands.
constexpr const char* kCTypeTable = "CGATA.MST";
constexpr const char* kSTypeTable = "SGATA.MST";

// The line number counts comment lines too, so it matches the line in the file.
[[noreturn]] void stop_bad_table(const std::string& name, int line) {
    stop_with_error("(ERROR)-基準曲線表ファイル(" + name + ")の " + std::to_string(line) +
                    " 行目が正しくありません.");
}

// Most intermediate values pass through this rounding, so each later step works on the three-place
// value.
double r3(double x) {
    return round_dec(x, 3);
}

} // namespace

// The `unique_ptr` closes the file on every return and stop. An empty table is accepted here, but
// any look-up in it then stops with `LogTsOutsideCurves`.
CurveTable read_curve_table(const std::string& name) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) stop_with_error(ErrorCode::StandardCurveOpen);
    CurveTable table;
    table.name = name;
    LineReader reader(file.get());
    CsvLine line;
    int line_number = 0;
    for (;;) {
        const int kind = read_csv_line(reader, line);
        if (kind == kCsvEndOfFile) break;
        // The count is taken before comments are skipped, to keep the numbering in step with the
        // file.
        ++line_number;
        if (kind == kCsvComment) continue;
        if (line.fields.size() < kCurveFieldCount) stop_bad_table(name, line_number);
        CurveRow row;
        row.log_ts = line.real(0);
        row.moment = line.real(2);
        row.zero = line.real(3);
        row.deflection = line.real(4);
        row.slope = line.real(6);
        for (double value : {row.log_ts, row.moment, row.zero, row.deflection, row.slope})
            if (!std::isfinite(value) || std::fabs(value) > kLargestCurveValue)
                stop_bad_table(name, line_number);
        // The look-up walks the rows downwards in log Ts.
        if (!table.rows.empty() && !(row.log_ts < table.rows.back().log_ts))
            stop_bad_table(name, line_number);
        table.rows.push_back(row);
    }
    // A read failure names the last line counted.
    if (reader.failed()) stop_bad_table(name, line_number);
    return table;
}

// Upper is the last row at or above log_ts, and lower is the first row after it that lies below.
// Example: rows 2.0, 1.5, 1.0 and log_ts 1.2 give upper 1.5 and lower 1.0. A log_ts above the
// first row, or at or below the last row, has no bracket and stops the run.
CurveBracket read_standard_curve(const CurveTable& table, double log_ts) {
    const CurveRow* upper = nullptr;
    for (const CurveRow& row : table.rows) {
        if (row.log_ts >= log_ts) {
            upper = &row;
            continue;
        }
        if (upper == nullptr) break;
        return {*upper, row};
    }
    stop_with_error(ErrorCode::LogTsOutsideCurves);
}

// These are the multipliers of log h in the four terms, with the table file of each method.
KokenConstants koken_constants(EmbedmentMethod method) {
    if (method == EmbedmentMethod::SType) return {{7.0, 8.0, 9.0, 10.0}, kSTypeTable};
    return {{5.0, 6.0, 7.0, 8.0}, kCTypeTable};
}

double koken_term(double a, double b, double log_constant) {
    return r3(a - b + 2.0 * log_constant);
}

// Example: x = 1.2 between (1.0, 0.4) and (1.5, 0.9) gives 0.2 × 0.5 / 0.5 + 0.4 = 0.600.
double curve_interpolate(double x, double x_low, double x_high, double y_low, double y_high) {
    return r3((x - x_low) * (y_high - y_low) / (x_high - x_low) + y_low);
}

// The force and lever arm must be positive because their logarithms are taken. The sea-water
// section is skipped unless asked for, and its slots are then left unwritten. For each section, u
// selects the first or second of the two rigidities supplied.
void koken_curve_results(const KokenCurveInput& input, const CurveTable& table,
                         KokenResult& koken) {
    if (!(input.force > 0.0))
        stop_with_error("(ERROR)-港研方式の計算で合力Ｐが 0.0 以下になっています.");
    if (!(input.lever_arm > 0.0))
        stop_with_error("(ERROR)-港研方式の計算で合力の作用高さ h0 が 0.0 以下になっています.");
    const KokenConstants constants = koken_constants(input.method);
    auto& a = koken.result;
    auto& b = koken.curve;
    const double height = input.lever_arm / kKokenDepthScale;
    const double log_height = r3(std::log10(height));
    const double constant = r3(input.constant / kKokenConstantScale);
    const double log_constant = r3(std::log10(constant));
    a[kKokenHeight] = height;
    a[kKokenLogHeight] = log_height;
    a[kKokenConstant] = constant;
    a[kKokenLogConstant] = log_constant;
    const double log_force = std::log10(input.force);

    for (std::size_t s = 0; s < kSectionCount; ++s) {
        if (s == kSectionSeaWater && !input.with_sea_water_section) continue;
        for (std::size_t u = 0; u < 2; ++u) {
            const std::size_t k = koken_index(s, u);
            const double rigidity =
                r3(r3(input.rigidity[k] * 0.0001) * kKokenRigidityScale / kKokenRigidityScale);
            const double log_rigidity = r3(std::log10(rigidity));
            const double t1 = koken_term(constants.c[0] * log_height, log_rigidity, log_constant);
            const double t2 = koken_term(constants.c[1] * log_height, log_rigidity, log_constant);
            const double t3 =
                koken_term(constants.c[2] * log_height, 2.0 * log_rigidity, log_constant);
            const double t4 =
                koken_term(constants.c[3] * log_height, 2.0 * log_rigidity, log_constant);
            // Log Ts picks the curve rows, and every read value is a logarithm.
            const double log_ts = r3(log_force - t1);
            const CurveBracket rows = read_standard_curve(table, log_ts);
            // The member pointer lets one interpolation serve each column of the bracket.
            auto read = [&](double CurveRow::*field) {
                return curve_interpolate(log_ts, rows.lower.log_ts, rows.upper.log_ts,
                                         rows.lower.*field, rows.upper.*field);
            };
            const double m = read(&CurveRow::moment);
            const double z = read(&CurveRow::zero);
            const double y = read(&CurveRow::deflection);
            const double t = read(&CurveRow::slope);

            a[kKokenRigidity + k] = rigidity;
            a[kKokenLogRigidity + k] = log_rigidity;
            a[kKokenTerm1 + k] = t1;
            a[kKokenTerm2 + k] = t2;
            a[kKokenTerm4 + k] = t4;
            a[kKokenTerm3 + k] = t3;
            b[kCurveLogTs + k] = log_ts;
            // The curve block holds two entries for each k: the upper row first, then the lower
            // row.
            const std::size_t r = 2 * k;
            b[kCurveKey + r] = rows.upper.log_ts;
            b[kCurveKey + r + 1] = rows.lower.log_ts;
            b[kCurveMoment + r] = rows.upper.moment;
            b[kCurveMoment + r + 1] = rows.lower.moment;
            b[kCurveZero + r] = rows.upper.zero;
            b[kCurveZero + r + 1] = rows.lower.zero;
            b[kCurveDeflection + r] = rows.upper.deflection;
            b[kCurveDeflection + r + 1] = rows.lower.deflection;
            b[kCurveSlope + r] = rows.upper.slope;
            b[kCurveSlope + r + 1] = rows.lower.slope;
            a[kKokenReadMoment + k] = m;
            a[kKokenReadZero + k] = z;
            a[kKokenReadDeflection + k] = y;
            a[kKokenReadSlope + k] = t;
            // Each read log is shifted by its own term: t2 for the moment, log h for the zero
            // point, t4 for the deflection and t3 for the slope.
            a[kKokenLogMoment + k] = m + t2;
            a[kKokenLogZero + k] = z + log_height;
            a[kKokenLogDeflection + k] = y + t4;
            a[kKokenLogSlope + k] = t + t3;
            a[kKokenMoment + k] = r3(std::pow(10.0, m + t2));
            a[kKokenZero + k] = r3(std::pow(10.0, z + log_height));
            // The tables give y in m; the results are in cm.
            a[kKokenDeflection + k] = r3(std::pow(10.0, y + t4) * kDeflectionToCm);
            // Rounding after scaling by 1000 keeps six decimals. Example: 0.00123456 becomes
            // 1.23456, which rounds to 1.235 and divides back to 0.001235.
            a[kKokenSlope + k] = r3(std::pow(10.0, t + t3) * kSlopeScale) / kSlopeScale;
        }
    }
}

// The sea side is used in the completed-state mode and the land side otherwise. The constant must
// be positive because `koken_curve_results` takes its logarithm.
void copy_koken_design_values(const InputRecord& input, int force_file_mode,
                              DesignValueBlock& design_values) {
    const bool sea_side = force_file_mode == kCompletedStateMode;
    const LateralResistance& side = sea_side ? input.neire.sea : input.neire.land;
    design_values.n_value_flag = to_file_value(side.method);
    design_values.n_value = side.first_value;
    design_values.n_value_increase = side.second_value;
    design_values.lateral_constant = side.kh;
    if (!(side.kh > 0.0)) {
        // The side's one constant: given in its box, or computed from the N
        // values beside the button chosen.
        const auto& captions = sea_side ? kNeireSeaCaptions : kNeireLandCaptions;
        stop_with_error(
            std::string(error_message(sea_side ? ErrorCode::SeaKhZero : ErrorCode::LandKhZero)) +
            "\n" + caption_printed(captions[3]) +
            " (または平均N値・N値の増加率から計算する値) を 0.0 より大きくして下さい (" +
            page_printed(captions[0]) + ").");
    }
}

// The curve deflection is already in cm, and the rotation term is the slope times the free length
// in cm. Only the C type gets a reaction. Example: y0 = 1.0 cm and a constant of 5000 give √0.01 ×
// 5000 = 500.
void koken_displacement(StabilityRun& run, int j, int state, double rigidity, double y0,
                        double theta0) {
    const double at_reference = r3(y0);
    const double rotation = r3(theta0 * free_length_cm(run, j));
    const double reaction =
        run.input.swdat.embedment_method == EmbedmentMethod::CType
            ? std::sqrt(at_reference / 100.0) * run.results.design_values.lateral_constant
            : 0.0;
    store_head_displacement(run, j, state, at_reference, rotation, rigidity, reaction);
}

// The design values are copied first because the curve input reads the lateral constant from them.
// The load sum is computed before either `koken_displacement` call, which needs it, and the curve
// table is read from file again for each case.
void solve_koken(StabilityRun& run, int j) {
    const SectionValues& sv = run.section;
    const ForceCase& fc = run.force_case;
    const auto jc = static_cast<std::size_t>(j);
    const EmbedmentMethod method = run.input.swdat.embedment_method;
    KokenResult& koken = run.results.areas.koken;
    LevelSolverBlock& solver = run.results.level_solver;
    auto& a = koken.result;

    copy_koken_design_values(run.input, run.file_mode, run.results.design_values);
    load_displacement_sum(run, j);

    // The sea-water section is solved only when the corrosion zones differ.
    const bool zones_differ = run.results.corrosion.case_flag == kCorrosionZonesDiffer;
    KokenCurveInput in;
    in.method = method;
    in.force = fc.total_force;
    in.lever_arm = fc.lever_arm;
    in.constant = run.results.design_values.lateral_constant;
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        // Slot 0 takes the rigidity for β and slot 1 the embedment rigidity.
        in.rigidity[koken_index(s, 0)] = sv.rigidity_beta[s];
        in.rigidity[koken_index(s, 1)] = sv.rigidity_embed[s];
    }
    in.with_sea_water_section = zones_differ;
    koken_curve_results(in, read_curve_table(koken_constants(method).table), koken);

    // The depth of the maximum moment by Chang's closed form with the
    // coefficient given for it.
    const double kh = run.input.nir_t.pipe_kh;
    // The stop applies only when the pipe check is on. With it off and kh not positive, β and the
    // maximum-moment depth are left unwritten in the loop below.
    if (!(kh > 0.0) && steel_pipe_check_on(run)) {
        const ItemCaption& kh_caption = kNirtCaptions[kPipeKhCaption];
        stop_with_naming("(ERROR)-鋼管矢板の二次応力の照査に用いる横方向地盤反力係数が 0.0 "
                         "以下になっています.",
                         caption_printed(kh_caption) + " " + value_as_shown(kh_caption, kh) +
                             " を入力するか、" + caption_printed(kNirtCaptions[kPipeCheckCaption]) +
                             " を見直して下さい (" + page_printed(kh_caption) + ").");
    }
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        a[kKokenSectionRigidity + s] = sv.rigidity_beta[s];
        if (!(kh > 0.0)) continue;
        const double beta = r3(pile_beta(kh, sv.rigidity_beta[s]));
        a[kKokenBeta + s] = beta;
        a[kKokenMaxMomentDepth + s] =
            chang_max_moment_depth(static_cast<int>(s), beta, fc.lever_arm);
    }

    // The sea-water section carries the moment at the reference level, or
    // the seabed-mud section's maximum moment.
    std::array<double, kSectionCount> moment{};
    for (std::size_t s = 0; s < kSectionCount; ++s)
        moment[s] = a[kKokenMoment + koken_index(s, 0)];
    // The custom rule chooses between the case's total moment at the virtual seabed and the
    // seabed-mud section's curve moment.
    moment[kSectionSeaWater] =
        run.custom.koken_sea_moment_rule == KokenSeaMomentRule::AtVirtualSeabed
            ? fc.total_moment
            : a[kKokenMoment + koken_index(kSectionSeabedMud, 0)];
    // The sea-water moment is stored even when the zones are the same; the loop below then skips
    // that section's stress, depth and zero point.
    solver.moment[jc][kSectionSeaWater] = moment[kSectionSeaWater];
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        if (s == kSectionSeaWater && !zones_differ) continue;
        solver.moment[jc][s] = moment[s];
        solver.bending_stress[jc][s] = bending_stress(moment[s], sv.stress_modulus[s]);
        solver.max_moment_depth[jc][s] = a[kKokenMaxMomentDepth + s];
        // The first zero point comes from the curves at the embedment rigidity.
        solver.first_zero[jc][s] = a[kKokenZero + koken_index(s, 1)];
    }

    pipe_secondary_stresses(run, j, a[kKokenMaxMomentDepth + kSectionUncorroded],
                            a[kKokenMaxMomentDepth + kSectionSeabedMud]);

    // The required embedment is 1.5 l1 of the embedment rigidity.
    constexpr double kEmbedmentFactor = 1.5;
    LevelDisplacementBlock& disp = run.results.level_displacement;
    // Example: a first zero point of 4.2 gives an embedment of 6.3.
    disp.embedment[jc][0] =
        r3(kEmbedmentFactor * a[kKokenZero + koken_index(kSectionUncorroded, 1)]);
    disp.embedment[jc][1] =
        r3(kEmbedmentFactor * a[kKokenZero + koken_index(kSectionSeabedMud, 1)]);

    koken_displacement(run, j, 0, sv.rigidity_beta[kSectionUncorroded],
                       a[kKokenDeflection + koken_index(kSectionUncorroded, 0)],
                       a[kKokenSlope + koken_index(kSectionUncorroded, 0)]);
    // State 1 takes the sea-water rigidity for its cantilever term, but the deflection and slope
    // of the seabed-mud curves.
    koken_displacement(run, j, 1, sv.rigidity_beta[kSectionSeaWater],
                       a[kKokenDeflection + koken_index(kSectionSeabedMud, 0)],
                       a[kKokenSlope + koken_index(kSectionSeabedMud, 0)]);
}

} // namespace wtn
