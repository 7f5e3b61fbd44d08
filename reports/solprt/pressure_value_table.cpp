#include "pressure_value_table.h"

#include "figure_drawing.h"
#include "format_values.h"
#include "tied_labels.h"

#include <algorithm>

namespace wtn {

namespace {

// Lines stand this many text heights apart; the table keeps this many
// half-width cells from the ink beside it and this many text heights over
// and under it; its columns stand this many half-width cells apart.
constexpr double kTablePitchLines = 1.5;
constexpr double kTableAsideCells = 2.0;
constexpr double kTableApartLines = 0.75;
constexpr double kTableColumnGapCells = 4.0;
// The lines before the first row: the heading and the column captions.
constexpr std::size_t kTableHeadLines = 2;
// A table is set in at most this many columns side by side.
constexpr std::size_t kMostTableColumns = 3;

double line_foot(const FigureKit& kit, std::size_t line) {
    return static_cast<double>(line) * kTablePitchLines * kit.text_height;
}

// One column of the table: its rows [begin, end) of the lines, under the
// column captions, and its left edge from the table's.
struct TableColumn {
    std::size_t begin = 0;
    std::size_t end = 0;
    double left = 0.0;
};

// The table set in columns of equal length (the last one shorter), with
// the box of the whole: the heading's foot at 0, the near edge at 0.
struct TableLayout {
    std::vector<TableColumn> columns;
    LabelBox box;
};

TableLayout table_layout(const FigureKit& kit, const std::vector<std::string>& lines,
                         std::size_t columns) {
    const std::size_t rows = lines.size() - kTableHeadLines;
    const std::size_t per = (rows + columns - 1) / columns;
    const double gap = label_width(kit, 1) * kTableColumnGapCells;
    TableLayout layout;
    double left = 0.0;
    double right = printed_width(kit, lines[0]);
    for (std::size_t begin = kTableHeadLines; begin < lines.size(); begin += per) {
        const std::size_t end = std::min(begin + per, lines.size());
        double width = printed_width(kit, lines[1]);
        for (std::size_t i = begin; i < end; ++i)
            width = std::max(width, printed_width(kit, lines[i]));
        layout.columns.push_back({begin, end, left});
        right = std::max(right, left + width);
        left += width + gap;
    }
    layout.box = {0.0, right, line_foot(kit, 1 + per), -static_cast<double>(kit.text_height)};
    return layout;
}

void write_table(DrawingFile& file, const FigureKit& kit, const std::vector<std::string>& lines,
                 const TableLayout& layout, LabelShift at) {
    sheet_text(file, kit, at.dx, at.dy, lines[0]);
    for (const TableColumn& c : layout.columns) {
        sheet_text(file, kit, at.dx + c.left, at.dy + line_foot(kit, 1), lines[1]);
        for (std::size_t i = c.begin; i < c.end; ++i)
            sheet_text(file, kit, at.dx + c.left, at.dy + line_foot(kit, 2 + i - c.begin),
                       lines[i]);
    }
    note_box(kit, shifted(layout.box, at));
}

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

bool box_meets_strip(const LabelBox& box, const DiagramStrip& strip) {
    const InkLine& o = strip.outline;
    const double top = std::min(o.a.y, o.b.y);
    const double foot = std::max(o.a.y, o.b.y);
    const double from = std::max(top, box.upper);
    const double to = std::min(foot, box.lower);
    if (from > to) return false;
    // The outline is straight, so over the rows the box shares with the
    // strip the diagram reaches furthest at one of their ends; a level
    // outline reaches along its whole length.
    auto x_at = [&o](double y) { return o.a.x + (o.b.x - o.a.x) * (y - o.a.y) / (o.b.y - o.a.y); };
    const bool level = o.b.y == o.a.y;
    const double x_from = level ? o.a.x : x_at(from);
    const double x_to = level ? o.b.x : x_at(to);
    const double low = std::min({strip.axis_x, x_from, x_to});
    const double high = std::max({strip.axis_x, x_from, x_to});
    return box.left < high && low < box.right;
}

namespace {

LabelShift wanted_at(const FigureKit& kit, const PressureTableRoom& room, const LabelBox& box) {
    const double aside = label_width(kit, 1) * kTableAsideCells;
    const double left =
        room.side == LabelSide::right ? room.near.x + aside : room.near.x - aside - box.right;
    return LabelShift{left, room.near.y + kit.text_height};
}

} // namespace

bool place_pressure_value_table(DrawingFile& file, const FigureKit& kit,
                                const std::vector<std::string>& lines,
                                const PressureTableRoom& room, TableReach reach) {
    if (lines.size() <= kTableHeadLines) return true;
    const double aside = label_width(kit, 1) * kTableAsideCells;
    const double apart = kTableApartLines * kit.text_height;
    auto fits = [&](const LabelBox& b) {
        if (b.right > room.x_most) return false;
        if (reach == TableReach::own_side &&
            (room.side == LabelSide::right ? b.left < room.near.x : b.right > room.near.x))
            return false;
        return std::none_of(room.keep_out.begin(), room.keep_out.end(),
                            [&](const DiagramStrip& s) { return box_meets_strip(b, s); });
    };
    const std::size_t rows = lines.size() - kTableHeadLines;
    for (std::size_t columns = 1; columns <= std::min(kMostTableColumns, rows); ++columns) {
        const TableLayout layout = table_layout(kit, lines, columns);
        // Fewer rows than columns a column: the layout of fewer columns.
        if (layout.columns.size() < columns) continue;
        const LabelBox& box = layout.box;
        const LabelShift at = wanted_at(kit, room, box);
        const LabelBox padded = shifted(
            {box.left - aside, box.right + aside, box.lower + apart, box.upper - apart}, at);
        for (const LabelShift& s : clear_band_places(kit, padded)) {
            if (!fits(shifted(padded, s))) continue;
            write_table(file, kit, lines, layout, {at.dx + s.dx, at.dy + s.dy});
            return true;
        }
    }
    return false;
}

void draw_crowded_pressure_value_table(DrawingFile& file, const FigureKit& kit,
                                       const std::vector<std::string>& lines,
                                       const PressureTableRoom& room) {
    if (lines.size() <= kTableHeadLines) return;
    if (kit.ink != nullptr) ++kit.ink->crowded;
    const TableLayout whole = table_layout(kit, lines, 1);
    write_table(file, kit, lines, whole, wanted_at(kit, room, whole.box));
}

} // namespace wtn
