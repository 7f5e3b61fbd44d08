/*
 * Writes each figure mark through the kit's sheet stage, then records it in the figure's ink in
 * the figure's own coordinates. Lines, arrows and rectangles note their sides; texts note their
 * boxes only when written along the sheet. Captions first search the ink for a clear shift, then
 * are written shifted and noted, so each caption clears what was drawn before it and the ink
 * depends on drawing order.
 */
#include "figure_drawing.h"

#include "figure_placement.h"
#include "format_values.h"

#include <cmath>

namespace wtn {

namespace {

// How far a caption may move to stay inside the frame and clear: along its
// line, in half-width cells of its size, and down or up, in its lines.
constexpr double kCaptionAlongCells = 16.0;
// For size 70 a caption may move 560 units along its line (16 × 70 × 0.5) and 140 down or up, in
// steps of 17.5.
constexpr double kCaptionFreeLines = 2.0;

} // namespace

// The ink gets the figure coordinates, not the sheet's, so a landscape figure's ink stays in its
// unturned frame.
void sheet_line(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2, double y2,
                int type, int pen) {
    const PagePoint a = to_sheet(kit, x1, y1);
    const PagePoint b = to_sheet(kit, x2, y2);
    file.line(a.x, a.y, b.x, b.y, type, pen);
    note_line(kit, x1, y1, x2, y2);
}

void sheet_line(DrawingFile& file, const FigureKit& kit, const FigureLine& line, int type,
                int pen) {
    sheet_line(file, kit, line.x1, line.y1, line.x2, line.y2, type, pen);
}

void sheet_arrow(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                 double y2, int pen) {
    const PagePoint a = to_sheet(kit, x1, y1);
    const PagePoint b = to_sheet(kit, x2, y2);
    file.arrow(a.x, a.y, b.x, b.y, pen);
    note_line(kit, x1, y1, x2, y2);
}

void sheet_load_arrow(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                      double y2, int pen) {
    sheet_arrow(file, kit, x1, y1, x2, y2, pen);
    const double length = std::hypot(x2 - x1, y2 - y1);
    // A zero-length arrow has no direction to build a head from, so only the shaft noted by
    // sheet_arrow is kept.
    if (length <= 0.0) return;
    // The head as the viewer fills it: its base kArrowHeadLength back from
    // the tip, kArrowHeadWidth across.
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    const double half = kArrowHeadWidth / 2.0;
    const double bx = x2 - ux * kArrowHeadLength;
    const double by = y2 - uy * kArrowHeadLength;
    // The corners lie half the width either side of the base, across the direction: an arrow from
    // (0,0) to (0,100) gets corners at x = ±half.
    const double lx = bx - uy * half, ly = by + ux * half;
    const double rx = bx + uy * half, ry = by - ux * half;
    note_line(kit, x2, y2, lx, ly);
    note_line(kit, lx, ly, rx, ry);
    note_line(kit, rx, ry, x2, y2);
}

void sheet_text_at_angle(DrawingFile& file, const FigureKit& kit, double x, double y, int angle,
                         std::string_view text, int pen) {
    const PagePoint p = to_sheet(kit, x, y);
    file.text(p.x, p.y, kit.text_height, kit.text_width, angle, AngleField::padded, pen, text);
    // A text along a slope is left out of the figure's ink.
    if (angle == static_cast<int>(kit.sheet_angle)) note_box(kit, text_box(kit, x, y, text));
}

void sheet_text(DrawingFile& file, const FigureKit& kit, double x, double y, std::string_view text,
                int pen) {
    sheet_text_at_angle(file, kit, x, y, static_cast<int>(kit.sheet_angle), text, pen);
}

void sheet_text_sized(DrawingFile& file, const FigureKit& kit, double x, double y, TextSize size,
                      int angle, AngleField form, int pen, std::string_view text) {
    const PagePoint p = to_sheet(kit, x, y);
    file.text(p.x, p.y, size.height, size.width, angle, form, pen, text);
    // The box runs right from the anchor by half the width per cell and up by the height: three
    // cells at width 60 give 90 units.
    if (angle == static_cast<int>(kit.sheet_angle))
        note_box(kit, {x, x + label_cells(text) * size.width * 0.5, y, y - size.height});
}

void sheet_rectangle(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                     double y2) {
    const PagePoint a = to_sheet(kit, x1, y1);
    const PagePoint b = to_sheet(kit, x2, y2);
    file.rectangle(a.x, a.y, b.x, b.y);
    note_line(kit, x1, y1, x2, y1);
    note_line(kit, x2, y1, x2, y2);
    note_line(kit, x2, y2, x1, y2);
    note_line(kit, x1, y2, x1, y1);
}

FigureKit page_kit() {
    FigureKit kit;
    set_sheet_stage(kit, false);
    return kit;
}

LabelShift caption_shift(const FigureInk& ink, const LabelBox& wanted, int size,
                         const CaptionTest& also_clear) {
    LabelMoves moves;
    moves.along_reach = kCaptionAlongCells * size * 0.5;
    moves.free_reach = kCaptionFreeLines * size;
    moves.step = 0.25 * size;
    // Along its line either way, else down, else up: the least move that
    // leaves it clear and passes the test; found false (and the last move
    // tried) where none within reach does.
    struct Found {
        LabelShift shift;
        bool found = false;
    };
    // Tries the unmoved box, then clear_label_shift with the free move toward +Y (down the page)
    // and then -Y; each result is tested again, since clear_label_shift may return its last try
    // rather than a clear one.
    auto search = [&](const std::function<bool(const LabelShift&)>& test) {
        auto passes = [&](const LabelShift& s) {
            return box_is_clear(ink, shifted(wanted, s)) && (!test || test(s));
        };
        Found f;
        if (passes(f.shift)) return Found{f.shift, true};
        for (const double side : {1.0, -1.0}) {
            moves.free_side = {0.0, side};
            f.shift = clear_label_shift(ink, wanted, moves, test);
            if (passes(f.shift)) return Found{f.shift, true};
        }
        return f;
    };
    // The search with also_clear runs first; only when it finds nothing is the caption placed by
    // the ink alone (an empty test makes passes skip it), and if that fails too the last shift
    // tried is used.
    if (also_clear) {
        const Found f = search([&](const LabelShift& s) { return also_clear(shifted(wanted, s)); });
        if (f.found) return f.shift;
    }
    return search({}).shift;
}

void sheet_caption(DrawingFile& file, const FigureKit& kit, double x, double y, int size,
                   std::string_view text, int pen, const CaptionTest& also_clear) {
    const LabelBox wanted{x, x + label_cells(text) * size * 0.5, y, y - size};
    // Without ink there is nothing to clear, so the caption stays at (x, y).
    const LabelShift shift =
        kit.ink != nullptr ? caption_shift(*kit.ink, wanted, size, also_clear) : LabelShift{};
    const PagePoint p = to_sheet(kit, x + shift.dx, y + shift.dy);
    file.text(p.x, p.y, size, size, static_cast<int>(kit.sheet_angle), AngleField::padded, pen,
              text);
    // The shifted box enters the ink so later captions and labels keep clear of this one.
    note_box(kit, shifted(wanted, shift));
}

void draw_level_leader(DrawingFile& file, const FigureKit& kit, const LevelTextPlace& place) {
    // Both strokes enter the ink through sheet_line and also the leaders, which later leaders
    // avoid; nothing is drawn when the text stayed on its line.
    if (!place.has_leader) return;
    sheet_line(file, kit, place.underline.a.x, place.underline.a.y, place.underline.b.x,
               place.underline.b.y);
    sheet_line(file, kit, place.leader.a.x, place.leader.a.y, place.leader.b.x, place.leader.b.y);
    note_leader_stroke(kit, place.underline);
    note_leader_stroke(kit, place.leader);
}

void draw_leader_strokes(DrawingFile& file, const FigureKit& kit,
                         const std::vector<InkLine>& strokes) {
    for (const InkLine& stroke : strokes) {
        sheet_line(file, kit, stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y);
        note_leader_stroke(kit, stroke);
    }
}

// For example 3.5 gives "+3.50" and -2.4 gives "-2.40".
std::string level_text(double level) {
    return format_text("%+1.2lf", level);
}

} // namespace wtn
