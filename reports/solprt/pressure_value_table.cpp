#include "pressure_value_table.h"

#include "figure_drawing.h"
#include "figure_placement.h"
#include "format_values.h"
#include "tied_labels.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace wtn {

namespace {

// Lines stand this many text heights apart; the table keeps this many
// half-width cells from the ink beside it and this many text heights over
// and under it.
constexpr double kTablePitchLines = 1.5;
constexpr double kTableAsideCells = 2.0;
constexpr double kTableApartLines = 0.75;
// The lines before the first row: the heading and the column captions.
constexpr std::size_t kTableHeadLines = 2;

double line_foot(const FigureKit& kit, std::size_t line) {
    return static_cast<double>(line) * kTablePitchLines * kit.text_height;
}

// The box of lines [begin, end) of the table (the head lines always), with
// the first line's foot at 0 and its near edge at 0.
LabelBox block_box(const FigureKit& kit, const std::vector<std::string>& lines, std::size_t begin,
                   std::size_t end) {
    LabelBox box{0.0, 0.0, 0.0, -static_cast<double>(kit.text_height)};
    std::size_t at = 0;
    auto take = [&](std::size_t i) {
        box.right = std::max(box.right, printed_width(kit, lines[i]));
        box.lower = line_foot(kit, at++);
    };
    for (std::size_t i = 0; i < std::min(kTableHeadLines, lines.size()); ++i)
        take(i);
    for (std::size_t i = std::max(begin, kTableHeadLines); i < end; ++i)
        take(i);
    return box;
}

struct PlacedBlock {
    std::size_t begin = 0;
    std::size_t end = 0;
    LabelShift at;
};

} // namespace

std::vector<std::string> pressure_table_lines(const char* heading, const char* symbol,
                                              const std::vector<PressureTableRow>& rows) {
    std::vector<std::string> lines{format_text("%s（kN/m\\U2）", heading),
                                   format_text(" 標高(m)  %s（上側／下側）", symbol)};
    for (const PressureTableRow& r : rows) {
        if (r.above == r.below)
            lines.push_back(format_text("%+8.3lf  %8.3lf", r.level, r.above));
        else
            lines.push_back(format_text("%+8.3lf  %8.3lf／%8.3lf", r.level, r.above, r.below));
    }
    return lines;
}

void draw_pressure_value_table(DrawingFile& file, const FigureKit& kit,
                               const std::vector<std::string>& lines,
                               const PressureTableRoom& room) {
    if (lines.size() <= kTableHeadLines) return;
    const double h = kit.text_height;
    const double aside = label_width(kit, 1) * kTableAsideCells;
    const double apart = kTableApartLines * h;
    std::vector<PlacedBlock> blocks;
    std::vector<LabelBox> placed;
    auto wanted_at = [&](const LabelBox& box) {
        const double left =
            room.side == LabelSide::right ? room.near.x + aside : room.near.x - aside - box.right;
        return LabelShift{left, room.near.y + h};
    };
    auto fits = [&](const LabelBox& b) {
        if (b.right > room.x_most) return false;
        auto meets = [&](const LabelBox& k) { return boxes_overlap(b, k); };
        return std::none_of(room.keep_out.begin(), room.keep_out.end(), meets) &&
               std::none_of(placed.begin(), placed.end(), meets);
    };
    std::function<void(std::size_t, std::size_t)> place = [&](std::size_t begin, std::size_t end) {
        const LabelBox box = block_box(kit, lines, begin, end);
        const LabelShift at = wanted_at(box);
        const LabelBox padded = shifted(
            {box.left - aside, box.right + aside, box.lower + apart, box.upper - apart}, at);
        std::optional<LabelShift> found;
        for (const LabelShift& s : clear_band_places(kit, padded)) {
            if (!fits(shifted(padded, s))) continue;
            found = s;
            break;
        }
        if (found) {
            blocks.push_back({begin, end, {at.dx + found->dx, at.dy + found->dy}});
            placed.push_back(shifted(box, blocks.back().at));
            note_box(kit, placed.back());
            return;
        }
        if (end - begin > 1) {
            const std::size_t middle = begin + (end - begin) / 2;
            place(begin, middle);
            place(middle, end);
            return;
        }
        // No clear place even for one row: told crowded, drawn where wanted.
        if (kit.ink != nullptr) ++kit.ink->crowded;
        blocks.push_back({begin, end, at});
        placed.push_back(shifted(box, at));
        note_box(kit, placed.back());
    };
    place(kTableHeadLines, lines.size());
    for (const PlacedBlock& b : blocks) {
        std::size_t at = 0;
        auto write = [&](std::size_t i) {
            sheet_text(file, kit, b.at.dx, b.at.dy + line_foot(kit, at++), lines[i]);
        };
        for (std::size_t i = 0; i < kTableHeadLines; ++i)
            write(i);
        for (std::size_t i = b.begin; i < b.end; ++i)
            write(i);
    }
}

} // namespace wtn
