#include "sea_layer_lines.h"

#include "condition_parts.h"
#include "condition_soil_labels.h"
#include "figure_blanks.h"
#include "figure_drawing.h"
#include "figure_placement.h"
#include "ink_index.h"
#include "placement_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace wtn {

std::optional<int> seabed_meets_line(const EarthPressureReport& report, const FigureLine& line) {
    const FigureLine& seabed = report.figures.condition.seabed;
    const double slope = std::tan(seabed_page_angle(report.kit, report.input.joken.seabed_angle));
    // A seabed level or rising away from the wall stays over every line
    // under it at the wall.
    if (slope <= 0.0 || line.y1 <= seabed.y1) return std::nullopt;
    // Page Y grows downward and the sea side runs out to smaller X.
    const double meets = seabed.x1 - (line.y1 - seabed.y1) / slope;
    if (meets <= line.x2) return std::nullopt;
    return static_cast<int>(std::lround(meets));
}

std::array<FigureLine, kBoundaryLineRoom>
sea_lines_under_seabed(const EarthPressureReport& report) {
    const ConditionFigure& f = report.figures.condition;
    std::array<FigureLine, kBoundaryLineRoom> lines = f.sea;
    for (int i = f.first_sea + 1; i <= report.input.sea_layer_count; ++i) {
        FigureLine& line = lines[static_cast<std::size_t>(i)];
        if (const std::optional<int> meets = seabed_meets_line(report, line)) line.x2 = *meets;
    }
    return lines;
}

namespace {

// How far the level's text goes down into the layer under its line, in
// text lines, and along the line, in half-width cells; how far out past the
// line's end it goes, in full-width cells.
constexpr int kMostLinesDown = 6;
constexpr double kAlongStepCells = 1.0;
constexpr int kMostCellsBeside = 6;

} // namespace

void draw_levels_cut_by_seabed(DrawingFile& file, const EarthPressureReport& report,
                               const std::array<FigureLine, kBoundaryLineRoom>& drawn) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const int m = input.sea_layer_count;
    const std::vector<double> tabled = levels_in_soil_table_ranges(report, SoilSide::sea);
    const double wall_x = std::min(f.wall.x1, f.wall.x2);
    const double slope = std::tan(seabed_page_angle(kit, input.joken.seabed_angle));
    const double blank = line_text_blank(kit);
    auto under_seabed = [&](double x, double y) {
        return y >= f.seabed.y1 + slope * (f.seabed.x1 - x) + blank;
    };
    const double cell = 0.5 * kit.text_width;
    // The leader's foot keeps a quarter cell off the text's end.
    const double foot = 0.25 * cell;
    const FigureInk none;
    for (int i = f.first_sea + 1; i <= m; ++i) {
        const FigureLine& line = f.sea[static_cast<std::size_t>(i)];
        const std::optional<int> meets = seabed_meets_line(report, line);
        if (!meets) continue;
        // Where the line ends as drawn: at the seabed, or nearer the wall
        // where the side's column cuts its lines short of its leaders.
        const int end = std::max(*meets, drawn[static_cast<std::size_t>(i)].x2);
        const double level =
            i < m ? input.sea_layers[static_cast<std::size_t>(i)].top : input.joken.soil_bottom;
        const std::string text = level_text(level);
        if (std::any_of(tabled.begin(), tabled.end(),
                        [&](double t) { return level_text(t) == text; }))
            continue;
        const double width = printed_width(kit, text);
        const double y = line.y2;
        // The layer under the line ends at the next line down (the soil
        // bottom's line has none under it in the section).
        const double floor =
            i < m ? f.sea[static_cast<std::size_t>(i) + 1].y2 : std::numeric_limits<double>::max();
        const double wanted_x = end + 2.0 * kit.text_width;
        TextToPlace place;
        // A full blank from another level's text on its line, and half a
        // line over or under one beside it: nearer, the two read as one
        // entry, a range ("-4.50 -5.70").
        place.blanks.to_text = label_width(kit, blanks::kNumberToTextCells);
        place.blanks.over_text = blanks::kNumberOverTextLines * kit.text_height;
        for (int down = 0; down <= kMostLinesDown; ++down) {
            // On its line the text stands on it; under it, its head half a
            // line under the line, on an underline of its own, inside the
            // layer: its leader up to the line crosses no other line.
            const double lower = down == 0 ? y : y + down * kit.text_height + 0.5 * kit.text_height;
            if (down > 0 && lower + blank > floor) break;
            // The leader stands at the text's near end or, where the line
            // is too short to hold the text beside its foot, at its far end
            // (the text out under the seabed, the leader up to the line).
            for (const bool foot_after : {false, true}) {
                if (foot_after && down == 0) continue;
                for (double tie = end + cell; tie <= wall_x - cell; tie += kAlongStepCells * cell) {
                    const double x = foot_after ? tie - foot - width : tie + foot;
                    if (!foot_after && x + width > wall_x - cell) break;
                    const LabelBox box = text_box(kit, x, lower, text);
                    if (!under_seabed(box.left, box.upper) || !under_seabed(box.right, box.upper))
                        continue;
                    PlaceCandidate c;
                    c.box = box;
                    if (down > 0) c.leader = InkLine{{tie, y}, {tie, box.lower}};
                    c.cost = std::hypot(x - wanted_x, lower - y);
                    place.candidates.push_back(c);
                }
            }
        }
        // Beside the line's end, out in the water over the seabed on the
        // line's own level: the level reads at the end of its line where
        // the layer under it is too thin to hold the text.
        for (int out = 1; out <= kMostCellsBeside; ++out) {
            const double x = end - out * kit.text_width - width;
            const LabelBox box = text_box(kit, x, y, text);
            PlaceCandidate c;
            c.box = box;
            c.cost = std::hypot(x - wanted_x, 0.0);
            place.candidates.push_back(c);
        }
        InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
        PlacementEngine engine(index);
        const Placement placed =
            place.candidates.empty() ? Placement{std::nullopt} : engine.place({place}, 0);
        if (!placed[0]) {
            if (kit.ink != nullptr) ++kit.ink->crowded;
            sheet_text(file, kit, std::min(wanted_x, wall_x - cell - width), y, text);
            continue;
        }
        const PlaceCandidate& c = place.candidates[*placed[0]];
        if (c.leader) {
            // Drawn as a column's leader: the text on its underline, the
            // leader from the underline's end up beside the text to the line.
            const double tie = c.leader->a.x;
            LevelTextPlace tied;
            tied.has_leader = true;
            tied.underline = tie < c.box.left
                                 ? InkLine{{tie, c.box.lower}, {c.box.right, c.box.lower}}
                                 : InkLine{{c.box.left, c.box.lower}, {tie, c.box.lower}};
            tied.leader = {{tie, c.box.lower}, {tie, y}};
            draw_level_leader(file, kit, tied);
        }
        sheet_text(file, kit, c.box.left, c.box.lower, text);
    }
}

} // namespace wtn
