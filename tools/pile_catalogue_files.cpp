/*
 * Builds the text of the pile catalogue files: one per steel sheet-pile file number, one per
 * prestressed-concrete file number, and the chart table YAITA.FDM. pile_catalogue_files puts them
 * in that order, and each text filters steel_sections() or concrete_sections() by the section's
 * file number. The concrete section values are derived from a solid slab, and the chart axes from
 * corrosion_columns. Every line, comment or data, passes through add_line, so it goes out in code
 * page 932 with CRLF endings.
 */
#include "pile_catalogue_files.h"

#include "corrosion_columns.h"
#include "cp932_codec.h"
#include "file_names.h"

#include <cmath>
#include <cstdio>

namespace wtn::tools {

namespace {

// One line of the file: the comment lines are written here in UTF-8 and go
// to the file in code page 932, as the rest of the system's files.
void add_line(std::string& text, const std::string& line) {
    // The data rows pass through here too, so a section's name is converted along with the comment
    // text.
    text += utf8_to_cp932(line);
    text += "\r\n";
}

// File numbers 1 to 3 have their own headings; 4, and any other number, falls to the wide-U
// heading.
const char* steel_kind(int file) {
    switch (file) {
    case 1:
        return "Ｕ型鋼矢板（一般）";
    case 2:
        return "Ｕ型鋼矢板（改良型、Ａ断面とＬ断面）";
    case 3:
        return "Ｚ型鋼矢板（仮定した値）";
    default:
        return "広幅Ｕ型鋼矢板";
    }
}

// Prestressed concrete section values per metre of wall, from the solid slab.
struct ConcreteValues {
    double z0;     // cm3/m
    double i0;     // cm4/m
    double moment; // normal-case allowable bending moment, kN m/m
    double area;   // cm2/m
    double mass;   // kg/m2
};

// Unit mass of prestressed concrete, kg/m3.
constexpr double kConcreteDensity = 2500.0;

// The sections are per 1 m of wall, so the width is 100 cm and the thickness is converted from mm
// to cm. For a 200 mm slab, h_cm = 20, z0 = round(100 x 400 / 6) = 6667 and i0 = round(100 x 8000
// / 12) = 66667.
ConcreteValues concrete_values(const ConcreteSection& s) {
    const double h_cm = s.thickness / 10.0;
    ConcreteValues v;
    v.z0 = std::round(100.0 * h_cm * h_cm / 6.0);
    v.i0 = std::round(100.0 * h_cm * h_cm * h_cm / 12.0);
    // The fibre on the tension side reaches the allowed tension when the
    // bending stress M / Z equals the prestress plus that tension.
    // N/mm2 x cm3 x 1000 = N mm; / 10^6 = kN m.
    v.moment = std::round((s.prestress + s.tension) * v.z0 * 1000.0 / 1.0e6 * 10.0) / 10.0;
    // The 200 mm slab gives 2000 cm2/m and 2500 x 0.2 = 500 kg/m2.
    v.area = 100.0 * h_cm;
    v.mass = kConcreteDensity * s.thickness / 1000.0;
    return v;
}

} // namespace

// The Z axis takes the first step in the list for which whole steps from floor(smallest_z) to
// ceil(z0) give at most 8 intervals. If no step qualifies, the values from 2000 are kept. For z0
// 1520 and smallest_z 1180, step 50 gives 1150 to 1550, which is 8 intervals. The Z axis uses 4
// lines per interval for step 200 and 5 otherwise. t1_min stays 0 from the zero initialisation.
ChartAxes chart_axes(const SteelSection& section) {
    const CorrosionColumns cols = corrosion_columns(section);
    ChartAxes a{};
    static const int steps[] = {50, 100, 200, 250, 500, 1000, 2000};
    for (int step : steps) {
        const int top = static_cast<int>(std::ceil(section.z0 / step)) * step;
        const int bottom = static_cast<int>(std::floor(cols.smallest_z / step)) * step;
        a = {bottom, top, step, step == 200 ? 4 : 5, 0, 0, 0, 0};
        if ((top - bottom) / step <= 8) break;
    }
    // Up to 8 mm the t1 axis is marked every 1 mm. Above that it is marked every 2 mm and its top
    // is rounded up to an even number: 9.3 gives 10, while 10.5 gives 11 and then 12.
    const int t1_top = static_cast<int>(std::ceil(cols.line_ends[0]));
    if (t1_top <= 8) {
        a.t1_max = t1_top;
        a.t1_interval = 1;
        a.t1_lines = 2;
    } else {
        a.t1_max = t1_top + t1_top % 2;
        a.t1_interval = 2;
        a.t1_lines = 4;
    }
    return a;
}

std::string steel_catalogue_text(int file) {
    std::string text;
    char line[160];
    add_line(text, std::string("# ") + steel_kind(file) + "。値は壁 1 m あたり。");
    add_line(text, "# 番号,名前,Z0 cm3/m,t1 が 1 mm 増すごとの Z の減少 cm3/m/mm");
    add_line(text,
             "#   （t2/t1 = 0 .25 .5 .75 1）,c mm,I0 cm4/m,表の最小の Z cm3/m,表の最大の t1 mm");
    add_line(text, "# 設計を出す前に、メーカーの表と照らし合わせてください。");
    for (const SteelSection& s : steel_sections()) {
        if (s.file != file) continue;
        const CorrosionColumns c = corrosion_columns(s);
        // A row that would not fit in the 160-byte buffer is cut short by snprintf.
        std::snprintf(line, sizeof line,
                      "%d,\"%s\",%.0f,%.2f,%.2f,%.2f,%.2f,%.2f,%.0f,%.0f,%.0f,%.2f", s.id, s.name,
                      s.z0, c.loss_per_mm[0], c.loss_per_mm[1], c.loss_per_mm[2], c.loss_per_mm[3],
                      c.loss_per_mm[4], c.depth_value, s.i0, c.smallest_z, c.largest_t1);
        add_line(text, line);
    }
    return text;
}

std::string concrete_catalogue_text(int file) {
    std::string text;
    char line[160];
    add_line(text, file == 1 ? "# ＰＣ矢板（塩害環境用）。値は壁 1 m あたり。"
                             : "# ＰＣ矢板（一般環境用）。値は壁 1 m あたり。");
    add_line(text, "# 理想化した中実の版で、メーカーの表ではありません。"
                   "設計に使う前に置き換えてください。");
    add_line(text, "# 1 行目: 番号,名前,Z0 cm3/m,常時の許容曲げモーメント kN m/m,断面積 cm2/m,");
    add_line(text,
             "#   有効プレストレス,許容曲げ引張応力度,コンクリートの設計基準強度 N/mm2,I0 cm4/m");
    add_line(text, "# 2 行目: 厚さ mm,矢板 1 枚の幅 mm  3 行目: 質量 kg/m2");
    for (const ConcreteSection& s : concrete_sections()) {
        if (s.file != file) continue;
        const ConcreteValues v = concrete_values(s);
        // Each concrete section takes three lines, as the heading says: the values, then the
        // thickness and width, then the mass.
        std::snprintf(line, sizeof line, "%d,\"%s\",%.0f,%.1f,%.0f,%.1f,%.1f,%.1f,%.0f", s.id,
                      s.name, v.z0, v.moment, v.area, s.prestress, s.tension, s.strength, v.i0);
        add_line(text, line);
        std::snprintf(line, sizeof line, "%.0f,%.0f", s.thickness, s.width);
        add_line(text, line);
        std::snprintf(line, sizeof line, "%.0f", v.mass);
        add_line(text, line);
    }
    return text;
}

std::string chart_table_text() {
    std::string text;
    char line[160];
    add_line(text, "# 腐食後の断面の図: 番号,名前,Z 軸の最小,最大,目盛の間隔,間隔ごとの線の数,");
    add_line(text, "#   t1 軸の最小,最大,目盛の間隔,間隔ごとの線の数,");
    add_line(text, "#   t2/t1 = 0 .25 .5 .75 1 の線が終わる t1（mm）");
    // The rows are grouped by file 1 to 4 and keep catalogue order within each file.
    for (int file = 1; file <= 4; ++file)
        for (const SteelSection& s : steel_sections()) {
            if (s.file != file) continue;
            const CorrosionColumns c = corrosion_columns(s);
            const ChartAxes a = chart_axes(s);
            std::snprintf(line, sizeof line,
                          "%d,\"%s\",%d,%d,%d,%d,%d,%d,%d,%d,%.2f,%.2f,%.2f,%.2f,%.2f", s.id,
                          s.name, a.z_min, a.z_max, a.z_interval, a.z_lines, a.t1_min, a.t1_max,
                          a.t1_interval, a.t1_lines, c.line_ends[0], c.line_ends[1], c.line_ends[2],
                          c.line_ends[3], c.line_ends[4]);
            add_line(text, line);
        }
    return text;
}

std::vector<GeneratedFile> pile_catalogue_files() {
    std::vector<GeneratedFile> files;
    for (int file = 1; file <= kSteelCatalogueCount; ++file)
        files.push_back({steel_catalogue_name(file), steel_catalogue_text(file)});
    for (int file = 1; file <= kPcCatalogueCount; ++file)
        files.push_back({pc_catalogue_name(file), concrete_catalogue_text(file)});
    files.push_back({"YAITA.FDM", chart_table_text()});
    return files;
}

} // namespace wtn::tools
