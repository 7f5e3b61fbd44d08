#include "page_overlaps.h"

#include "figure_blanks.h"
#include "figure_reading.h"
#include "figure_sight.h"
#include "number_ends.h"
#include "printed_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wtn::viewer {

namespace {

// The blanks are the figures' own (figure_blanks.h). A line strikes a
// text when it passes through a glyph's ink box shrunk by kStrikeUnits on
// every side: a line that only grazes the box corner of a round glyph
// leaves it legible. Two texts print over each other when their glyphs' ink
// boxes, each shrunk by kOverprintUnits, still meet. Two texts on one line
// (sharing kSameLineShare of the lower one's ink across it, two numbers of
// digits alone kDigitsSameLineShare: the second, half a line off, reads as
// raised or lowered digits) read as one number when the gap between their
// inks is less than kRunOnCells half-width cells of the larger text: a
// blank between them leaves a gap of more than a whole cell.
constexpr double kStrikeMargin = blanks::kStrikeUnits;
constexpr double kOverlapMargin = blanks::kOverprintUnits;

using Quad = std::array<BodyPoint, 4>;

struct Bounds {
    bool empty = true;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    void take(const BodyPoint& p) {
        if (empty) {
            left = right = p.x;
            top = bottom = p.y;
            empty = false;
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    bool meets(const Bounds& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

struct Where {
    std::string file;
    int line = 0;
};

struct PrintedText {
    Where where;
    std::string text; // UTF-8
    std::vector<Glyph> glyphs;
    std::vector<Quad> inks;
    Bounds bounds;
    int row = -1; // index of the page row it stands on; -1 for a drawing's text
    Shift shift = Shift::normal;
    int frame = -1;            // index of its drawing's frame; -1 for a page text
    BodyPoint along{1.0, 0.0}; // unit vector of its writing direction
    double cell = 0.0;         // advance of a half-width glyph of normal size, body units
};

// What a drawing's texts must stand inside: the frame a figure opens with,
// or else the drawing's box on the page, beyond which a text runs over the
// page's own text or off the paper.
struct TextFrame {
    std::string name; // how a message names it
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

struct DrawnLine {
    Where where;
    char letter = 'L';
    BodyPoint a;
    BodyPoint b;
    Bounds bounds;
    int drawing = -1;   // index of the drawing on its page
    double width = 0.0; // the pen's, body units
};

std::string where_text(const Where& w) {
    return w.file + ":" + std::to_string(w.line);
}

// The glyph's ink box shrunk by margin body units, through its frame. A
// box thinner than twice the margin keeps its middle line.
Quad ink_quad(const InkBox& ink, const GlyphFrame& f, double margin) {
    const double unit_u = std::hypot(f.xx, f.yx);
    const double unit_v = std::hypot(f.xy, f.yy);
    const double du = unit_u > 0.0 ? margin / unit_u : 0.0;
    const double dv = unit_v > 0.0 ? margin / unit_v : 0.0;
    double left = ink.left + du;
    double right = ink.right - du;
    double top = ink.top + dv;
    double bottom = ink.bottom - dv;
    if (left > right) left = right = (ink.left + ink.right) / 2.0;
    if (top > bottom) top = bottom = (ink.top + ink.bottom) / 2.0;
    auto at = [&f](double u, double v) {
        return BodyPoint{f.x0 + f.xx * u + f.xy * v, f.y0 + f.yx * u + f.yy * v};
    };
    return {at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
}

void add_glyph(PrintedText& text, const Glyph& glyph, const GlyphFrame& frame, const GlyphInk& ink,
               double margin) {
    text.glyphs.push_back(glyph);
    const double length = std::hypot(frame.xx, frame.yx);
    if (length > 0.0) text.along = {frame.xx / length, frame.yx / length};
    const std::optional<InkBox> box = ink(glyph);
    if (!box) return;
    text.inks.push_back(ink_quad(*box, frame, margin));
    for (const BodyPoint& p : text.inks.back())
        text.bounds.take(p);
}

double cross(const BodyPoint& o, const BodyPoint& a, const BodyPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool inside(const Quad& q, const BodyPoint& p) {
    bool negative = false;
    bool positive = false;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const double c = cross(q[i], q[(i + 1) % q.size()], p);
        negative = negative || c < 0.0;
        positive = positive || c > 0.0;
    }
    return !(negative && positive);
}

bool on_segment(const BodyPoint& a, const BodyPoint& b, const BodyPoint& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segments_meet(const BodyPoint& a, const BodyPoint& b, const BodyPoint& c, const BodyPoint& d) {
    const double d1 = cross(c, d, a);
    const double d2 = cross(c, d, b);
    const double d3 = cross(a, b, c);
    const double d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && on_segment(c, d, a)) || (d2 == 0 && on_segment(c, d, b)) ||
           (d3 == 0 && on_segment(a, b, c)) || (d4 == 0 && on_segment(a, b, d));
}

bool line_strikes(const DrawnLine& line, const Quad& q) {
    if (inside(q, line.a) || inside(q, line.b)) return true;
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (segments_meet(line.a, line.b, q[i], q[(i + 1) % q.size()])) return true;
    }
    return false;
}

// Two convex quads meet unless an edge normal of one of them separates them.
bool quads_meet(const Quad& p, const Quad& q) {
    for (const Quad* side : {&p, &q}) {
        for (std::size_t i = 0; i < side->size(); ++i) {
            const BodyPoint& a = (*side)[i];
            const BodyPoint& b = (*side)[(i + 1) % side->size()];
            const double nx = -(b.y - a.y);
            const double ny = b.x - a.x;
            if (nx == 0.0 && ny == 0.0) continue;
            double p_min = 1e300, p_max = -1e300, q_min = 1e300, q_max = -1e300;
            for (const BodyPoint& v : p) {
                p_min = std::min(p_min, nx * v.x + ny * v.y);
                p_max = std::max(p_max, nx * v.x + ny * v.y);
            }
            for (const BodyPoint& v : q) {
                q_min = std::min(q_min, nx * v.x + ny * v.y);
                q_max = std::max(q_max, nx * v.x + ny * v.y);
            }
            if (p_max < q_min || q_max < p_min) return false;
        }
    }
    return true;
}

bool texts_meet(const PrintedText& a, const PrintedText& b) {
    for (const Quad& p : a.inks) {
        for (const Quad& q : b.inks) {
            if (quads_meet(p, q)) return true;
        }
    }
    return false;
}

// The texts of a page row: runs of adjacent glyphs of one shift and one
// source, as the painter draws them.
void add_row_texts(const TextRow& row, int row_index, const std::string& page_file,
                   const GlyphInk& ink, double margin, std::vector<PrintedText>& texts) {
    const std::vector<PlacedGlyph>& glyphs = row.glyphs;
    for (std::size_t i = 0; i < glyphs.size();) {
        const PlacedGlyph& first = glyphs[i];
        std::size_t j = i;
        int next_cell = first.cell;
        PrintedText text;
        text.where = first.value_line > 0 ? Where{page_file, first.value_line}
                                          : Where{row.source, row.source_line};
        text.row = row_index;
        text.shift = first.glyph.shift;
        text.cell = kUnitsPerCell;
        for (; j < glyphs.size(); ++j) {
            const PlacedGlyph& g = glyphs[j];
            if (g.cell != next_cell || g.glyph.shift != first.glyph.shift ||
                g.value_line != first.value_line)
                break;
            text.text += g.glyph.text;
            add_glyph(text, g.glyph, page_glyph_frame(row.line, g.cell, g.glyph.shift), ink,
                      margin);
            next_cell += g.glyph.cells;
        }
        i = j;
        if (!text.inks.empty()) texts.push_back(std::move(text));
    }
}

void add_line(const Where& where, char letter, BodyPoint a, BodyPoint b,
              std::vector<DrawnLine>& lines, int drawing, int pen) {
    DrawnLine line{where, letter, a, b, {}, drawing, pen_width(pen)};
    line.bounds.take(a);
    line.bounds.take(b);
    lines.push_back(line);
}

// A figure opens with its frame (Q) and the title band across it (a line
// from one side of the frame to the opposite one). A chart's frame has no
// band: its scale and captions stand outside it, within the drawing's box.
bool opens_with_figure_frame(const Drawing& drawing) {
    const std::vector<DrawCommand>& c = drawing.commands;
    if (c.size() < 2 || c[0].letter != 'Q' || c[1].letter != 'L') return false;
    const std::vector<int>& q = c[0].numbers;
    const std::vector<int>& band = c[1].numbers;
    const int left = std::min(q[0], q[2]);
    const int right = std::max(q[0], q[2]);
    const int top = std::min(q[1], q[3]);
    const int bottom = std::max(q[1], q[3]);
    const bool across = band[1] == band[3] && top < band[1] && band[1] < bottom &&
                        std::min(band[0], band[2]) == left && std::max(band[0], band[2]) == right;
    const bool down = band[0] == band[2] && left < band[0] && band[0] < right &&
                      std::min(band[1], band[3]) == top && std::max(band[1], band[3]) == bottom;
    return across || down;
}

// Where a drawing's texts must stand: a figure's title anywhere in its
// frame, its other texts in the figure's band, the frame less the title band
// (the narrower side of the band line); a drawing without a figure frame
// keeps all its texts in its box.
struct DrawingFrames {
    TextFrame title;
    TextFrame figure;
};

DrawingFrames drawing_frames(const DrawingBox& box, double ox, double oy) {
    const Drawing& drawing = *box.drawing;
    if (!opens_with_figure_frame(drawing)) {
        const TextFrame whole{"the box of " + drawing.name, 0.0, oy,
                              double(kBodyCells * kUnitsPerCell),
                              oy + drawing.lines * kUnitsPerLine};
        return {whole, whole};
    }
    const DrawCommand& q = drawing.commands[0];
    const DrawCommand& band = drawing.commands[1];
    const TextFrame frame{
        "the frame of " + drawing.name + " (Q command of " + drawing.name + ":" +
            std::to_string(q.line) + ")",
        ox + std::min(q.numbers[0], q.numbers[2]), oy + std::min(q.numbers[1], q.numbers[3]),
        ox + std::max(q.numbers[0], q.numbers[2]), oy + std::max(q.numbers[1], q.numbers[3])};
    TextFrame figure = frame;
    figure.name = "the figure band of " + drawing.name +
                  " (its frame less the title band, L command of " + drawing.name + ":" +
                  std::to_string(band.line) + ")";
    if (band.numbers[1] == band.numbers[3]) {
        const double y = oy + band.numbers[1];
        if (y - frame.top < frame.bottom - y)
            figure.top = y;
        else
            figure.bottom = y;
    } else {
        const double x = ox + band.numbers[0];
        if (x - frame.left < frame.right - x)
            figure.left = x;
        else
            figure.right = x;
    }
    return {frame, figure};
}

// The frames the figures of the page open with, by the index of the drawing
// on the page (its index among the page's found drawings).
std::vector<FigureFrame> figure_frames(const LaidPage& page) {
    std::vector<FigureFrame> frames;
    int index = 0;
    for (const DrawingBox& box : page.drawings) {
        if (!box.drawing) continue;
        if (opens_with_figure_frame(*box.drawing)) {
            const DrawingFrames own =
                drawing_frames(box, kDrawingOffsetX, box.line * kUnitsPerLine);
            frames.push_back({index, own.title.left, own.title.top, own.title.right,
                              own.title.bottom, own.title.name});
        }
        ++index;
    }
    return frames;
}

// The texts and lines of a drawing laid out at box, its texts tied to the
// frame they must stand inside.
void add_drawing(const DrawingBox& box, const GlyphInk& ink, double margin,
                 std::vector<PrintedText>& texts, std::vector<DrawnLine>& lines,
                 std::vector<TextFrame>& frames) {
    const double ox = kDrawingOffsetX;
    const double oy = box.line * kUnitsPerLine;
    const DrawingFrames own = drawing_frames(box, ox, oy);
    frames.push_back(own.title);
    frames.push_back(own.figure);
    const int title_frame = static_cast<int>(frames.size()) - 2;
    const int drawing = title_frame / 2;
    // The first text after a figure's frame and band line is its title.
    const bool titled = opens_with_figure_frame(*box.drawing) && box.drawing->commands.size() > 2 &&
                        box.drawing->commands[2].letter == 'K';
    for (const DrawCommand& c : box.drawing->commands) {
        auto at = [&](int i) {
            return BodyPoint{ox + c.numbers[2 * i], oy + c.numbers[2 * i + 1]};
        };
        const Where where{box.drawing->name, c.line};
        switch (c.letter) {
        case 'L':
            add_line(where, c.letter, at(0), at(1), lines, drawing, c.numbers[5]);
            break;
        case 'Q': {
            const BodyPoint a = at(0);
            const BodyPoint b = at(1);
            const int pen = c.numbers[5];
            add_line(where, c.letter, a, {b.x, a.y}, lines, drawing, pen);
            add_line(where, c.letter, {b.x, a.y}, b, lines, drawing, pen);
            add_line(where, c.letter, b, {a.x, b.y}, lines, drawing, pen);
            add_line(where, c.letter, {a.x, b.y}, a, lines, drawing, pen);
            break;
        }
        case 'Y': {
            add_line(where, c.letter, at(0), at(1), lines, drawing, c.numbers[6]);
            const std::optional<std::array<BodyPoint, 3>> head =
                arrow_head(at(0), at(1), c.numbers[4], c.numbers[5]);
            if (!head) break;
            for (std::size_t i = 0; i < head->size(); ++i)
                add_line(where, c.letter, (*head)[i], (*head)[(i + 1) % head->size()], lines,
                         drawing, c.numbers[6]);
            break;
        }
        case 'P': {
            const std::vector<BodyPoint> arc = angle_mark_arc(at(0), at(1), at(2));
            for (std::size_t i = 1; i < arc.size(); ++i)
                add_line(where, c.letter, arc[i - 1], arc[i], lines, drawing, c.numbers[6]);
            break;
        }
        case 'K': {
            const MarkedText decoded = decode_drawing_text(c.text);
            PrintedText text;
            text.where = {box.drawing->name, c.line + 1};
            const bool title = titled && &c == &box.drawing->commands[2];
            text.frame = title ? title_frame : title_frame + 1;
            text.cell = std::max(1, c.numbers[3]) / 2.0;
            const std::vector<GlyphFrame> frames = drawing_glyph_frames(c, decoded.glyphs, ox, oy);
            for (std::size_t i = 0; i < decoded.glyphs.size(); ++i) {
                text.text += decoded.glyphs[i].text;
                add_glyph(text, decoded.glyphs[i], frames[i], ink, margin);
            }
            if (!text.inks.empty()) texts.push_back(std::move(text));
            break;
        }
        default:
            break;
        }
    }
}

struct PageContent {
    std::vector<PrintedText> texts;
    std::vector<DrawnLine> lines;
    std::vector<TextFrame> frames;
};

PageContent page_content(const LaidPage& page, const std::string& page_file, const GlyphInk& ink,
                         double margin) {
    PageContent content;
    for (std::size_t r = 0; r < page.rows.size(); ++r)
        add_row_texts(page.rows[r], static_cast<int>(r), page_file, ink, margin, content.texts);
    for (const DrawingBox& box : page.drawings) {
        if (box.drawing)
            add_drawing(box, ink, margin, content.texts, content.lines, content.frames);
    }
    return content;
}

// The drawings' texts and L lines, as the reading of a figure takes them.
std::vector<FigureText> figure_texts(const PageContent& content) {
    std::vector<FigureText> texts;
    for (const PrintedText& t : content.texts) {
        if (t.frame < 0 || t.bounds.empty) continue;
        texts.push_back({t.text, t.inks, t.bounds.left, t.bounds.top, t.bounds.right,
                         t.bounds.bottom, t.cell, t.along, t.frame / 2, t.where.file,
                         t.where.line});
    }
    return texts;
}

// The drawings' lines: the L lines alone (the lines a label's underline
// and leader are drawn with) or every command's.
std::vector<FigureStroke> figure_strokes(const PageContent& content, bool l_only) {
    std::vector<FigureStroke> strokes;
    for (const DrawnLine& l : content.lines)
        if (!l_only || l.letter == 'L')
            strokes.push_back({l.a, l.b, l.drawing, l.where.file, l.where.line, l.letter, l.width});
    return strokes;
}

std::string page_text(int number, const std::string& page_file) {
    return "page " + std::to_string(number) + " (" + page_file + "): ";
}

// How a drawing's text stands to its frame: inside, partly or wholly out.
enum class FrameFit { inside, partly_out, out };

FrameFit frame_fit(const PrintedText& text, const TextFrame& frame) {
    const Bounds& b = text.bounds;
    if (b.right < frame.left || b.left > frame.right || b.bottom < frame.top ||
        b.top > frame.bottom)
        return FrameFit::out;
    if (b.left < frame.left || b.right > frame.right || b.top < frame.top ||
        b.bottom > frame.bottom)
        return FrameFit::partly_out;
    return FrameFit::inside;
}

// Runs of one row and one size stand side by side as the font spaces them.
bool side_by_side(const PrintedText& a, const PrintedText& b) {
    return a.row >= 0 && a.row == b.row && a.shift == b.shift;
}

struct Extent {
    double low = 1e300;
    double high = -1e300;
};

// The extents of a text's ink along a direction and across it.
std::array<Extent, 2> ink_extents(const PrintedText& text, const BodyPoint& along) {
    std::array<Extent, 2> e;
    for (const Quad& q : text.inks) {
        for (const BodyPoint& p : q) {
            const double u = p.x * along.x + p.y * along.y;
            const double v = -p.x * along.y + p.y * along.x;
            e[0] = {std::min(e[0].low, u), std::max(e[0].high, u)};
            e[1] = {std::min(e[1].low, v), std::max(e[1].high, v)};
        }
    }
    return e;
}

// When a and b stand on one line, written the same way, with less than
// kRunOnCells of a cell between them and the first ending in a digit where
// the second begins as a number, the two of them in reading order.
std::optional<std::pair<const PrintedText*, const PrintedText*>>
run_into_one_number(const PrintedText& a, const PrintedText& b) {
    if (a.along.x * b.along.x + a.along.y * b.along.y < 0.999) return std::nullopt;
    const double reach = blanks::kRunOnCells * std::max(a.cell, b.cell);
    Bounds near = a.bounds;
    near.left -= reach;
    near.top -= reach;
    near.right += reach;
    near.bottom += reach;
    if (!near.meets(b.bounds)) return std::nullopt;
    const std::array<Extent, 2> ea = ink_extents(a, a.along);
    const std::array<Extent, 2> eb = ink_extents(b, a.along);
    const double across = std::min(ea[1].high, eb[1].high) - std::max(ea[1].low, eb[1].low);
    const double lower = std::min(ea[1].high - ea[1].low, eb[1].high - eb[1].low);
    const bool digits = is_whole_number(a.text) && is_whole_number(b.text);
    if (across < (digits ? blanks::kDigitsSameLineShare : blanks::kSameLineShare) * lower)
        return std::nullopt;
    const bool a_first = ea[0].low + ea[0].high <= eb[0].low + eb[0].high;
    const PrintedText& first = a_first ? a : b;
    const PrintedText& second = a_first ? b : a;
    const double gap = a_first ? eb[0].low - ea[0].high : ea[0].low - eb[0].high;
    if (gap >= reach) return std::nullopt;
    // A figure's value read on past its unit too: "3.5000m5.0000m".
    const bool value_ends =
        ends_in_digit(first.glyphs) || (first.frame >= 0 && holds_digit(first.glyphs));
    if (!value_ends || !begins_as_number(second.glyphs)) return std::nullopt;
    return std::make_pair(&first, &second);
}

} // namespace

Problems overlap_problems(const Report& report, const GlyphInk& ink, FigureReading figures) {
    Problems problems;
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        const LaidPage& page = report.pages[p];
        const std::string& page_file = report.chapters.at(page.chapter).file_name;
        const std::string head = page_text(static_cast<int>(p) + 1, page_file);
        const PageContent struck = page_content(page, page_file, ink, kStrikeMargin);
        for (const PrintedText& text : struck.texts) {
            for (const DrawnLine& line : struck.lines) {
                if (!text.bounds.meets(line.bounds)) continue;
                const bool hit = std::any_of(text.inks.begin(), text.inks.end(),
                                             [&](const Quad& q) { return line_strikes(line, q); });
                if (!hit) continue;
                problems.push_back({text.where.file, text.where.line, false,
                                    head + "\"" + text.text + "\" is struck through by the " +
                                        std::string(1, line.letter) + " command of " +
                                        where_text(line.where)});
                break;
            }
        }
        for (const PrintedText& text : struck.texts) {
            if (text.frame < 0) continue;
            const TextFrame& frame = struck.frames[static_cast<std::size_t>(text.frame)];
            const FrameFit fit = frame_fit(text, frame);
            if (fit == FrameFit::inside) continue;
            problems.push_back({text.where.file, text.where.line, false,
                                head + "\"" + text.text + "\" " +
                                    (fit == FrameFit::out ? "stands outside " : "runs out of ") +
                                    frame.name});
        }
        const PageContent over = page_content(page, page_file, ink, kOverlapMargin);
        const Problems legible =
            figure_reading_problems(figure_texts(over), figure_strokes(over, true), head);
        problems.insert(problems.end(), legible.begin(), legible.end());
        if (figures == FigureReading::at_a_glance) {
            const Problems sight = figure_sight_problems(
                figure_texts(over), figure_strokes(over, false), figure_frames(page), head);
            problems.insert(problems.end(), sight.begin(), sight.end());
        }
        for (std::size_t i = 0; i < over.texts.size(); ++i) {
            for (std::size_t j = i + 1; j < over.texts.size(); ++j) {
                const PrintedText& a = over.texts[i];
                const PrintedText& b = over.texts[j];
                const bool apart = side_by_side(a, b) || !a.bounds.meets(b.bounds);
                if (!apart && texts_meet(a, b)) {
                    problems.push_back({a.where.file, a.where.line, false,
                                        head + "\"" + a.text + "\" and \"" + b.text + "\" (" +
                                            where_text(b.where) + ") print over each other"});
                    continue;
                }
                const auto run_on = run_into_one_number(a, b);
                if (!run_on) continue;
                const PrintedText& first = *run_on->first;
                const PrintedText& second = *run_on->second;
                problems.push_back({first.where.file, first.where.line, false,
                                    head + "\"" + first.text + "\" and \"" + second.text + "\" (" +
                                        where_text(second.where) + ") run into one number"});
            }
        }
    }
    return problems;
}

} // namespace wtn::viewer
