#include "figure_sight.h"

#include "entries_read_as_one.h"
#include "far_labels.h"
#include "leader_sight.h"
#include "printed_geometry.h"
#include "unprinted_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wtn::viewer {

namespace {

constexpr double kUnitsPerMm = 1.0 / blanks::kMmPerPageUnit;
// A text's inks shrink by the strike check's margin on every side before a
// line through them counts as striking it: such a line is that check's to
// report.
constexpr double kStruckMargin = blanks::kStrikeUnits;
// Two texts are written the same way when their directions differ by less
// than this cosine.
constexpr double kParallel = 0.999;
// A ▽ mark's tip stands under its top side's middle within this part of
// the side.
constexpr double kMarkTipShare = 0.15;
// A line runs along a text's writing when the cosine of the angle between
// them is at least this (about 20 degrees off at most): ending at the text
// so, it reads as a dash or a sign of it.
constexpr double kAlongWriting = 0.94;

// A box in a text's own directions: u along its writing, v across toward
// the foot of its glyphs.
struct Box {
    double u0 = 1e300;
    double u1 = -1e300;
    double v0 = 1e300;
    double v1 = -1e300;

    void take(double u, double v) {
        u0 = std::min(u0, u);
        u1 = std::max(u1, u);
        v0 = std::min(v0, v);
        v1 = std::max(v1, v);
    }
    Box grown(double along, double across) const {
        return {u0 - along, u1 + along, v0 - across, v1 + across};
    }
};

struct Axes {
    BodyPoint u;
    BodyPoint v;

    BodyPoint to(const BodyPoint& p) const {
        return {p.x * u.x + p.y * u.y, p.x * v.x + p.y * v.y};
    }
};

Axes axes_of(const FigureText& t) {
    return {t.along, {-t.along.y, t.along.x}};
}

std::vector<Box> glyph_boxes(const FigureText& t, const Axes& ax) {
    std::vector<Box> boxes;
    for (const auto& quad : t.inks) {
        Box b;
        for (const BodyPoint& p : quad) {
            const BodyPoint q = ax.to(p);
            b.take(q.x, q.y);
        }
        boxes.push_back(b);
    }
    return boxes;
}

Box whole_box(const std::vector<Box>& glyphs) {
    Box whole;
    for (const Box& g : glyphs) {
        whole.take(g.u0, g.v0);
        whole.take(g.u1, g.v1);
    }
    return whole;
}

// The segment from a to b meets the box (Liang-Barsky clipping).
bool segment_meets(const BodyPoint& a, const BodyPoint& b, const Box& box) {
    if (box.u0 > box.u1 || box.v0 > box.v1) return false;
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.u0, box.u1 - a.x, a.y - box.v0, box.v1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

bool boxes_meet(const Box& a, const Box& b) {
    return a.u0 <= b.u1 && b.u0 <= a.u1 && a.v0 <= b.v1 && b.v0 <= a.v1;
}

bool same_point(const BodyPoint& p, const BodyPoint& q) {
    return std::fabs(p.x - q.x) < 0.01 && std::fabs(p.y - q.y) < 0.01;
}

// The triangle a, b, c stands on one level side with its third corner under
// the side's middle: a ▽ (page Y runs down).
bool points_down(const BodyPoint& a, const BodyPoint& b, const BodyPoint& c) {
    const BodyPoint corners[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const BodyPoint& p = corners[i];
        const BodyPoint& q = corners[(i + 1) % 3];
        const BodyPoint& tip = corners[(i + 2) % 3];
        const double side = std::fabs(q.x - p.x);
        if (std::fabs(q.y - p.y) > 0.5 || side <= 0.0) continue;
        if (tip.y > p.y && std::fabs(tip.x - 0.5 * (p.x + q.x)) < kMarkTipShare * side) return true;
    }
    return false;
}

// The stroke is a side of a small closed triangle of lines pointing down (a
// water level's ▽ mark), no side longer than reach.
bool side_of_mark(std::size_t i, const std::vector<FigureStroke>& strokes, double reach) {
    const FigureStroke& s = strokes[i];
    auto length = [](const FigureStroke& l) { return std::hypot(l.b.x - l.a.x, l.b.y - l.a.y); };
    if (s.letter != 'L' || length(s) > reach) return false;
    auto other_end = [](const FigureStroke& l, const BodyPoint& p) {
        return same_point(l.a, p) ? l.b : l.a;
    };
    for (std::size_t j = 0; j < strokes.size(); ++j) {
        const FigureStroke& f = strokes[j];
        if (j == i || f.drawing != s.drawing || f.letter != 'L' || length(f) > reach) continue;
        if (!same_point(f.a, s.a) && !same_point(f.b, s.a)) continue;
        const BodyPoint third = other_end(f, s.a);
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            const FigureStroke& g = strokes[k];
            if (k == i || k == j || g.drawing != s.drawing || g.letter != 'L') continue;
            if ((same_point(g.a, s.b) && same_point(g.b, third)) ||
                (same_point(g.b, s.b) && same_point(g.a, third)))
                return points_down(s.a, s.b, third);
        }
    }
    return false;
}

// Two water marks (▽) printed on each other or closer than the blank between
// two texts: a mark is read as a character of its level, and two of them
// that close read as one (the H.W.L. mark on the L.W.L. mark).
void add_mark_on_mark_problems(const std::vector<FigureStroke>& strokes, const std::string& head,
                               Problems& problems) {
    // A mark's sides are at most this long: four half-width cells of the
    // figures' labels.
    const double reach = 4.0 * blanks::kLabelCellUnits;
    const double gap = blanks::kTextToTextMm * kUnitsPerMm;
    struct Mark {
        std::size_t first;
        Box box;
    };
    std::vector<Mark> marks;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!side_of_mark(i, strokes, reach)) continue;
        const FigureStroke& s = strokes[i];
        // A side meeting the first side found of a mark is of that mark
        // (each side of a triangle meets the other two).
        const auto joined = std::find_if(marks.begin(), marks.end(), [&](const Mark& m) {
            const FigureStroke& f = strokes[m.first];
            return f.drawing == s.drawing && (same_point(f.a, s.a) || same_point(f.a, s.b) ||
                                              same_point(f.b, s.a) || same_point(f.b, s.b));
        });
        Mark& m = joined != marks.end() ? *joined : marks.emplace_back(Mark{i, Box{}});
        m.box.take(s.a.x, s.a.y);
        m.box.take(s.b.x, s.b.y);
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            const FigureStroke& a = strokes[marks[i].first];
            const FigureStroke& b = strokes[marks[j].first];
            if (a.drawing != b.drawing || !boxes_meet(marks[i].box.grown(gap, gap), marks[j].box))
                continue;
            problems.push_back({a.file, a.line, false,
                                head + "the water mark (" + stroke_name(a) +
                                    ") stands on the water mark (" + stroke_name(b) +
                                    "), less than a blank from it"});
            break;
        }
    }
}

// The L strokes alone, as the label reading takes them, and where each came
// from among all strokes.
struct LeaderLines {
    std::vector<FigureStroke> lines;
    std::vector<std::size_t> origin;
};

LeaderLines l_strokes(const std::vector<FigureStroke>& strokes) {
    LeaderLines l;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i].letter != 'L') continue;
        l.lines.push_back(strokes[i]);
        l.origin.push_back(i);
    }
    return l;
}

// A line of the text's own (lines_drawn_with) that reads as part of it, not as a
// line against it: its underline (along its writing, under its foot, the
// length of the text), or its leader, at least as long as the text is high,
// coming from outside it to end at it, but not along its writing at its height, where it runs on
// into the text as a dash or a minus sign ("——-9.40"). a and b are the line's ends in the text's
// axes, whole its ink, near its ink grown by the blanks.
bool reads_as_own_line(const FigureText& text, const BodyPoint& a, const BodyPoint& b,
                       const Box& whole, const Box& near) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0.0) return false;
    const double along = std::fabs(b.x - a.x) / length;
    const double half_cell = 0.5 * text.cell;
    if (along >= kParallel) {
        const bool under_foot = std::min(a.y, b.y) >= whole.v1 - kStruckMargin;
        const bool whole_length = std::min(a.x, b.x) <= whole.u0 + half_cell &&
                                  std::max(a.x, b.x) >= whole.u1 - half_cell;
        if (under_foot && whole_length) return true;
    }
    auto inside = [](const Box& box, const BodyPoint& p) {
        return p.x >= box.u0 && p.x <= box.u1 && p.y >= box.v0 && p.y <= box.v1;
    };
    const bool a_ends = inside(near, a) && !inside(near, b);
    const bool b_ends = inside(near, b) && !inside(near, a);
    if (!a_ends && !b_ends) return false;
    // A stub shorter than the text is high reads as a mark in it (a comma
    // under "9.00 kN"), not as a line to something else.
    if (length < whole.v1 - whole.v0) return false;
    const BodyPoint end = a_ends ? a : b;
    const bool runs_on = along >= kAlongWriting && end.y >= whole.v0 && end.y <= whole.v1;
    return !runs_on;
}

// A line that stops on a text or passes within a blank of it (not through
// its glyphs: that strikes it, which the strike check reports). A text's own
// underline and leader are part of it: those of a tied label, and a line
// drawn with the text (or its leader written after its row, leader_lines)
// that reads as its underline or leader.
void add_touching_problems(const std::vector<FigureText>& texts,
                           const std::vector<FigureStroke>& strokes,
                           const std::vector<FigureFrame>& frames,
                           const std::map<std::size_t, std::set<std::size_t>>& own_lines,
                           const std::map<std::size_t, std::set<std::size_t>>& leader_lines,
                           const std::string& head, Problems& problems) {
    const double across = blanks::kLineAcrossTextMm * kUnitsPerMm;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const FigureText& text = texts[t];
        if (text.inks.empty()) continue;
        const Axes ax = axes_of(text);
        const std::vector<Box> glyphs = glyph_boxes(text, ax);
        const Box whole = whole_box(glyphs);
        const auto own = own_lines.find(t);
        const std::vector<std::size_t> with = lines_drawn_with(text, strokes);
        std::set<std::size_t> drawn_with(with.begin(), with.end());
        if (const auto leader = leader_lines.find(t); leader != leader_lines.end())
            drawn_with.insert(leader->second.begin(), leader->second.end());
        // A text across its frame runs out of it, which the frame check names.
        const bool inside_frame =
            std::any_of(frames.begin(), frames.end(), [&](const FigureFrame& f) {
                return f.drawing == text.drawing && f.left <= text.left && text.right <= f.right &&
                       f.top <= text.top && text.bottom <= f.bottom;
            });
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const FigureStroke& s = strokes[i];
            if (s.drawing != text.drawing) continue;
            if (own != own_lines.end() && own->second.count(i) > 0) continue;
            if (s.letter == 'Q' && !inside_frame) continue;
            const BodyPoint a = ax.to(s.a);
            const BodyPoint b = ax.to(s.b);
            const double half_pen = s.width / 2.0;
            const Box near =
                whole.grown(blanks::kLineAlongTextCells * text.cell + half_pen, across + half_pen);
            if (!segment_meets(a, b, near)) continue;
            if (drawn_with.count(i) > 0 && reads_as_own_line(text, a, b, whole, near)) continue;
            const bool struck = std::any_of(glyphs.begin(), glyphs.end(), [&](const Box& g) {
                return segment_meets(a, b, g.grown(-kStruckMargin, -kStruckMargin));
            });
            if (struck) continue;
            const std::string what = side_of_mark(i, strokes, 4.0 * text.cell)
                                         ? "the water mark (" + stroke_name(s) + ")"
                                         : "the " + stroke_name(s);
            problems.push_back({text.file, text.line, false,
                                head + "\"" + text.text + "\" is touched by " + what +
                                    ", which stops less than a blank from it"});
            break;
        }
    }
}

// A line of a figure drawn past its frame (the frame itself aside).
void add_past_frame_problems(const std::vector<FigureStroke>& strokes,
                             const std::vector<FigureFrame>& frames, const std::string& head,
                             Problems& problems) {
    const double tolerance = blanks::kPastFrameMm * kUnitsPerMm;
    std::set<std::pair<std::string, int>> named;
    for (const FigureStroke& s : strokes) {
        const auto frame = std::find_if(frames.begin(), frames.end(), [&](const FigureFrame& f) {
            return f.drawing == s.drawing;
        });
        if (frame == frames.end()) continue;
        double out = 0.0;
        for (const BodyPoint& p : {s.a, s.b})
            out = std::max({out, frame->left - p.x, p.x - frame->right, frame->top - p.y,
                            p.y - frame->bottom});
        if (out <= tolerance || !named.insert({s.file, s.line}).second) continue;
        problems.push_back({s.file, s.line, false,
                            head + "the " + stroke_name(s) + " runs " + millimetres(out) +
                                " past " + frame->name});
    }
}

// A label whose leader (any label's: a tied label's, a number's, another
// text's) ties it to a point farther than the eye follows at a glance.
void add_far_label_problems(const std::vector<FigureText>& texts,
                            const std::vector<LabelLeader>& leaders, const std::string& head,
                            Problems& problems) {
    for (const LabelLeader& label : leaders) {
        const FigureText& t = texts[label.text];
        const double dx = std::max({t.left - label.tie.x, 0.0, label.tie.x - t.right});
        const double dy = std::max({t.top - label.tie.y, 0.0, label.tie.y - t.bottom});
        const double far = std::hypot(dx, dy);
        if (far <= blanks::kFarLabelMm * kUnitsPerMm) continue;
        problems.push_back({t.file, t.line, false,
                            head + "\"" + t.text + "\" stands " + millimetres(far) +
                                " from the point its leader ties it to"});
    }
}

// Two texts written the same way, one over the other along their length,
// closer than the row gap without their glyphs meeting (that prints them
// over each other, which the overlap check reports).
void add_touching_rows_problems(const std::vector<FigureText>& texts, const std::string& head,
                                Problems& problems) {
    const double gap = blanks::kRowGapMm * kUnitsPerMm;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FigureText& a = texts[i];
        if (a.inks.empty()) continue;
        const Axes ax = axes_of(a);
        const std::vector<Box> ga = glyph_boxes(a, ax);
        const Box wa = whole_box(ga);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const FigureText& b = texts[j];
            if (b.drawing != a.drawing || b.inks.empty()) continue;
            if (a.along.x * b.along.x + a.along.y * b.along.y < kParallel) continue;
            const std::vector<Box> gb = glyph_boxes(b, ax);
            const Box wb = whole_box(gb);
            if (std::min(wa.u1, wb.u1) <= std::max(wa.u0, wb.u0)) continue;
            const double shared = std::min(wa.v1, wb.v1) - std::max(wa.v0, wb.v0);
            const double lower = std::min(wa.v1 - wa.v0, wb.v1 - wb.v0);
            if (shared >= blanks::kSameLineShare * lower) continue;
            if (std::max(wb.v0 - wa.v1, wa.v0 - wb.v1) >= gap) continue;
            bool meet = false;
            bool near = false;
            for (const Box& p : ga) {
                for (const Box& q : gb) {
                    meet = meet || boxes_meet(p, q);
                    near = near || boxes_meet(p.grown(0.0, gap), q);
                }
            }
            if (meet || !near) continue;
            problems.push_back({a.file, a.line, false,
                                head + "\"" + a.text + "\" and \"" + b.text + "\" (" + b.file +
                                    ":" + std::to_string(b.line) + ") touch, row on row"});
        }
    }
}

// An area's number and another text on its line less than a full blank
// apart (texts whose inks meet print over each other: that check's).
void add_number_apart_problems(const std::vector<FigureText>& texts, const std::string& head,
                               Problems& problems) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FigureText& a = texts[i];
        if (a.inks.empty() || !is_whole_number(a.text)) continue;
        const Axes ax = axes_of(a);
        const Box wa = whole_box(glyph_boxes(a, ax));
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const FigureText& b = texts[j];
            if (j == i || b.drawing != a.drawing || b.inks.empty()) continue;
            if (a.along.x * b.along.x + a.along.y * b.along.y < kParallel) continue;
            const Box wb = whole_box(glyph_boxes(b, ax));
            const double shared = std::min(wa.v1, wb.v1) - std::max(wa.v0, wb.v0);
            const double lower = std::min(wa.v1 - wa.v0, wb.v1 - wb.v0);
            if (shared < blanks::kSameLineShare * lower) continue;
            const double gap = std::max(wb.u0 - wa.u1, wa.u0 - wb.u1);
            const double cell = std::max(a.cell, b.cell);
            if (gap < 0.0 || gap >= blanks::kNumberToTextCells * cell) continue;
            problems.push_back({a.file, a.line, false,
                                head + "\"" + a.text + "\" stands less than a full blank from \"" +
                                    b.text + "\" (" + b.file + ":" + std::to_string(b.line) +
                                    ") on its line"});
            break;
        }
    }
}

} // namespace

Problems figure_sight_problems(const std::vector<FigureText>& all_texts,
                               const std::vector<FigureStroke>& all_strokes,
                               const std::vector<FigureFrame>& frames, const std::string& head) {
    Problems problems;
    // Only the figures: a chart, a sketch of a formula or a drawing without
    // a frame keeps its texts where its template set them.
    std::vector<FigureText> texts;
    std::vector<FigureStroke> strokes;
    auto framed = [&frames](int drawing) {
        return std::any_of(frames.begin(), frames.end(),
                           [drawing](const FigureFrame& f) { return f.drawing == drawing; });
    };
    std::copy_if(all_texts.begin(), all_texts.end(), std::back_inserter(texts),
                 [&](const FigureText& t) { return framed(t.drawing); });
    std::copy_if(all_strokes.begin(), all_strokes.end(), std::back_inserter(strokes),
                 [&](const FigureStroke& s) { return framed(s.drawing); });
    const LeaderLines l = l_strokes(strokes);
    std::vector<FigureStroke> arrows;
    std::copy_if(strokes.begin(), strokes.end(), std::back_inserter(arrows),
                 [](const FigureStroke& s) { return s.letter == 'Y'; });
    const std::vector<TiedLabel> tied = tied_labels(texts, l.lines);
    std::map<std::size_t, std::set<std::size_t>> own_lines;
    for (const TiedLabel& label : tied) {
        std::set<std::size_t>& own = own_lines[label.text];
        own.insert(l.origin[label.underline]);
        for (const std::size_t i : label.leader)
            own.insert(l.origin[i]);
    }
    // The leaders of the other texts, written with them or after their row,
    // read as their own where they read so (reads_as_own_line).
    std::map<std::size_t, std::set<std::size_t>> leader_lines;
    for (const LabelLeader& leader : text_leaders(texts, l.lines, tied, arrows))
        for (const std::size_t i : leader.strokes)
            leader_lines[leader.text].insert(l.origin[i]);
    add_touching_problems(texts, strokes, frames, own_lines, leader_lines, head, problems);
    add_past_frame_problems(strokes, frames, head, problems);
    add_mark_on_mark_problems(strokes, head, problems);
    const Problems leaders = leader_sight_problems(texts, l.lines, tied, arrows, head);
    problems.insert(problems.end(), leaders.begin(), leaders.end());
    add_far_label_problems(texts, label_leaders(texts, l.lines, tied, arrows), head, problems);
    add_touching_rows_problems(texts, head, problems);
    add_number_apart_problems(texts, head, problems);
    const Problems unprinted = unprinted_level_problems(texts, l.lines, tied, head);
    problems.insert(problems.end(), unprinted.begin(), unprinted.end());
    const Problems far = far_untied_label_problems(texts, l.lines, strokes, tied, frames, head);
    problems.insert(problems.end(), far.begin(), far.end());
    const Problems as_one = entries_read_as_one_problems(texts, head);
    problems.insert(problems.end(), as_one.begin(), as_one.end());
    return problems;
}

} // namespace wtn::viewer
