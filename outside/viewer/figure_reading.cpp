#include "figure_reading.h"

#include "figure_blanks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace wtn::viewer {

namespace {

// Two levels differ when they differ by more than this, metres (the texts
// print three decimals at most).
constexpr double kLevelTolerance = 0.0005;
// A text stands lower than another when its centre is lower by more than
// this part of the smaller ink height: texts side by side on one line, or
// nearly so, are in no order.
constexpr double kLowerShare = 0.5;
// A text's underline stands under its ink within kUnderlineDepthCells
// half-width cells, and its ends within this many of the ink's ends (the
// text may open and close with blanks).
constexpr double kUnderlineReachCells = 2.5;
// A leader is followed through at most this many pieces from the underline.
constexpr int kLeaderPieces = 8;
// An underline run straight on to a column's upright before its leader
// turns off is at most this many half-width cells long past the underline;
// a longer straight run is a line under the text drawn in pieces.
constexpr double kStraightRunCells = 16.0;
// A line runs along a text's writing when its ends stand this close to one
// line across it, body units.
constexpr double kSameLineTolerance = 0.01;
// A line meets another where its end lies this close to it, body units
// (a line ending on another's way is written to whole page units).
constexpr double kMeetUnits = 1.0;

// The text with its trailing blanks (half- and full-width) taken off.
std::string trimmed_end(const std::string& text) {
    std::string s = text;
    for (;;) {
        if (!s.empty() && s.back() == ' ') {
            s.pop_back();
        } else if (s.size() >= 3 && s.compare(s.size() - 3, 3, "\u3000") == 0) {
            s.resize(s.size() - 3);
        } else {
            return s;
        }
    }
}

bool is_signed_decimal(const std::string& token) {
    if (token.size() < 4 || (token[0] != '+' && token[0] != '-')) return false;
    std::size_t digits = 0;
    std::size_t points = 0;
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (token[i] == '.') {
            ++points;
            if (digits == 0) return false;
        } else if (token[i] >= '0' && token[i] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return points == 1 && token.back() != '.';
}

struct Level {
    const FigureText* text;
    double value;
};

// A direction on the page (a unit step along X or Y).
struct Axis {
    double x;
    double y;
};

// The directions a figure's depth may run on the page: down it first, as a
// figure is read, then up, right and left (a figure turned on its sheet).
constexpr Axis kDepthAxes[] = {{0.0, 1.0}, {0.0, -1.0}, {1.0, 0.0}, {-1.0, 0.0}};

// The text's centre along the axis, and the part of its ink across it.
double along(const FigureText& t, const Axis& d) {
    return 0.5 * ((t.left + t.right) * d.x + (t.top + t.bottom) * d.y);
}

double extent(const FigureText& t, const Axis& d) {
    return std::fabs((t.right - t.left) * d.x) + std::fabs((t.bottom - t.top) * d.y);
}

// The higher level's text stands deeper along the axis than the lower's.
bool deeper(const FigureText& high, const FigureText& low, const Axis& d) {
    const double share = kLowerShare * std::min(extent(high, d), extent(low, d));
    return along(high, d) - along(low, d) > share;
}

// The way the depth runs in the figure: the direction along which most
// pairs of its level texts stand in the order of their levels (its texts
// may be turned with the sheet, so their own direction does not tell).
Axis depth_axis(const std::vector<Level>& levels) {
    Axis best = kDepthAxes[0];
    int best_count = -1;
    for (const Axis& d : kDepthAxes) {
        int count = 0;
        for (const Level& high : levels)
            for (const Level& low : levels)
                if (high.value > low.value + kLevelTolerance && deeper(*low.text, *high.text, d))
                    ++count;
        if (count > best_count) {
            best = d;
            best_count = count;
        }
    }
    return best;
}

// A line along the depth standing between the two texts across it, at the
// depths between them: the wall, or another line that parts the sides.
bool parted(const FigureText& a, const FigureText& b, const Axis& d,
            const std::vector<FigureStroke>& strokes) {
    const Axis across{d.y, -d.x};
    const double c0 = std::min(along(a, across), along(b, across));
    const double c1 = std::max(along(a, across), along(b, across));
    const double l0 = std::min(along(a, d), along(b, d));
    const double l1 = std::max(along(a, d), along(b, d));
    for (const FigureStroke& s : strokes) {
        if (s.drawing != a.drawing) continue;
        const double ca = s.a.x * across.x + s.a.y * across.y;
        const double cb = s.b.x * across.x + s.b.y * across.y;
        if (ca != cb || ca <= c0 || ca >= c1) continue;
        const double la = s.a.x * d.x + s.a.y * d.y;
        const double lb = s.b.x * d.x + s.b.y * d.y;
        if (std::max(la, lb) < l0 || std::min(la, lb) > l1) continue;
        return true;
    }
    return false;
}

std::string where(const std::string& file, int line) {
    return file + ":" + std::to_string(line);
}

void add_level_order_problems(const std::vector<FigureText>& texts,
                              const std::vector<FigureStroke>& strokes, const std::string& head,
                              Problems& problems) {
    int last_drawing = -1;
    for (const FigureText& t : texts)
        last_drawing = std::max(last_drawing, t.drawing);
    for (int drawing = 0; drawing <= last_drawing; ++drawing) {
        std::vector<Level> levels;
        for (const FigureText& t : texts) {
            double value = 0.0;
            if (t.drawing == drawing && level_of_text(t.text, value)) levels.push_back({&t, value});
        }
        const Axis d = depth_axis(levels);
        for (const Level& high : levels) {
            for (const Level& low : levels) {
                const FigureText& a = *high.text;
                const FigureText& b = *low.text;
                if (high.value <= low.value + kLevelTolerance || !deeper(a, b, d)) continue;
                if (parted(a, b, d, strokes)) continue;
                problems.push_back({a.file, a.line, false,
                                    head + "\"" + a.text + "\" stands under \"" + b.text + "\" (" +
                                        where(b.file, b.line) +
                                        "), a lower level on its side of the figure"});
                break;
            }
        }
    }
}

bool same_point(const BodyPoint& p, const BodyPoint& q) {
    return p.x == q.x && p.y == q.y;
}

bool meets(const BodyPoint& p, const FigureStroke& s) {
    return distance_to_segment(p, s.a, s.b) <= kMeetUnits;
}

// The lines that meet at the point.
std::vector<std::size_t> lines_at(const BodyPoint& p, const std::vector<FigureStroke>& strokes,
                                  int drawing) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (strokes[i].drawing == drawing &&
            (same_point(strokes[i].a, p) || same_point(strokes[i].b, p)))
            at.push_back(i);
    return at;
}

// The two lines run alike (parallel, wherever they lie).
bool runs_along(const FigureStroke& p, const FigureStroke& q) {
    const double px = p.b.x - p.a.x, py = p.b.y - p.a.y;
    const double qx = q.b.x - q.a.x, qy = q.b.y - q.a.y;
    const double lengths = std::hypot(px, py) * std::hypot(qx, qy);
    return lengths > 0.0 && std::fabs(px * qy - py * qx) <= kSameLineTolerance * lengths;
}

// A leader turns off the line under a text at its end, to its level's
// point: one other line alone meets the end there and turns off it,
// however shallow (a leader to a level far along the figure slants
// little), leading no nearer the text along its writing (u, its axis), to
// where a line along the writing runs on from it away from the text
// (toward: +1 where the text stands on the side of u from the end, -1
// where on the other), or to a point on another line's way (the ground's
// profile, where a level's line is not drawn). A line of the figure that
// meets the end (a wall's foot under a level text on its line) leads to no
// such line: the wall's foot ends on nothing.
bool leader_turns_off(std::size_t under, const BodyPoint& end, const Axis& u, double toward,
                      const std::vector<FigureStroke>& strokes, int drawing) {
    auto run_along = [&](const BodyPoint& from, const BodyPoint& to) {
        return (to.x - from.x) * u.x + (to.y - from.y) * u.y;
    };
    const std::vector<std::size_t> at = lines_at(end, strokes, drawing);
    if (at.size() != 2) return false;
    const std::size_t leader = at[0] == under ? at[1] : at[0];
    const FigureStroke& next = strokes[leader];
    const BodyPoint& foot = same_point(next.a, end) ? next.b : next.a;
    if (runs_along(strokes[under], next) || run_along(end, foot) * toward > 0.0) return false;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const FigureStroke& s = strokes[i];
        if (i == leader || i == under || s.drawing != drawing || !meets(foot, s)) continue;
        if (!same_point(s.a, foot) && !same_point(s.b, foot)) return true;
        if (!runs_along(strokes[under], s)) continue;
        const BodyPoint& on = same_point(s.a, foot) ? s.b : s.a;
        if (run_along(foot, on) * toward < 0.0) return true;
    }
    return false;
}

// The underline of a text: a line along its writing just under its ink,
// as long as the ink give or take a few cells (a level line running on
// under a text is no underline), or one that ends by the ink's one end and
// runs on past its other end to where a leader turns off it (a column's
// underline drawn on from the upright its leaders leave, however far the
// column stands from it; a level's text alone). -1 for none.
int underline_of(const FigureText& t, const std::vector<FigureStroke>& strokes) {
    // An area's number is never underlined: a line under it is a side of
    // its area; nor a layer's, which stands in its band by a level line.
    if (is_whole_number(t.text) || is_layer_number(t.text)) return -1;
    const Axis u{t.along.x, t.along.y};
    const Axis v{-t.along.y, t.along.x}; // toward the foot of the glyphs
    auto at = [](const BodyPoint& p, const Axis& d) { return p.x * d.x + p.y * d.y; };
    double u0 = 1e300, u1 = -1e300, foot = -1e300;
    for (const BodyPoint& p : {BodyPoint{t.left, t.top}, BodyPoint{t.right, t.top},
                               BodyPoint{t.left, t.bottom}, BodyPoint{t.right, t.bottom}}) {
        u0 = std::min(u0, at(p, u));
        u1 = std::max(u1, at(p, u));
        foot = std::max(foot, at(p, v));
    }
    const double reach = kUnderlineReachCells * t.cell;
    // A line as long as the ink is the underline before one run on past it
    // (a line of the figure under the text may end by it too). Only a level's
    // text stands in a column tied to its level's line so: another text
    // beside the end of a level line is no column's.
    double level = 0.0;
    const bool states_level = level_of_text(t.text, level);
    int run_on = -1;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const FigureStroke& s = strokes[i];
        if (s.drawing != t.drawing) continue;
        const double va = at(s.a, v);
        if (std::fabs(va - at(s.b, v)) > kSameLineTolerance) continue;
        if (va < foot || va > foot + kUnderlineDepthCells * t.cell) continue;
        const bool a_low = at(s.a, u) <= at(s.b, u);
        const BodyPoint& low_end = a_low ? s.a : s.b;
        const BodyPoint& high_end = a_low ? s.b : s.a;
        const double low = at(low_end, u);
        const double high = at(high_end, u);
        const bool low_by = std::fabs(low - u0) <= reach;
        const bool high_by = std::fabs(high - u1) <= reach;
        if (low_by && high_by) return static_cast<int>(i);
        if (run_on < 0 && states_level &&
            ((high_by && low < u0 - reach &&
              leader_turns_off(i, low_end, u, 1.0, strokes, t.drawing)) ||
             (low_by && high > u1 + reach &&
              leader_turns_off(i, high_end, u, -1.0, strokes, t.drawing))))
            run_on = static_cast<int>(i);
    }
    return run_on;
}

// The two lines lie along one straight line.
bool runs_straight_on(const FigureStroke& p, const FigureStroke& q) {
    const double dx = p.b.x - p.a.x;
    const double dy = p.b.y - p.a.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0.0) return false;
    auto off = [&](const BodyPoint& r) {
        return std::fabs(dx * (r.y - p.a.y) - dy * (r.x - p.a.x)) / length;
    };
    return off(q.a) <= kSameLineTolerance && off(q.b) <= kSameLineTolerance;
}

// The leader of a text: the lines that run on from an end of its underline,
// one into the next at joints where only the two of them meet, up to the
// point the leader ties it to (where the lines of a diagram meet) or its
// free end. tie: the end it reaches farthest from the text's middle.
// The command lines of the run of L commands written right after the
// text's characters: a label's own underline and leader, in as many pieces
// as it takes to reach its point.
std::vector<int> lines_written_after(const FigureText& t,
                                     const std::vector<FigureStroke>& strokes) {
    std::vector<int> run;
    for (int line = t.line + 1;; ++line) {
        const bool drawn = std::any_of(strokes.begin(), strokes.end(), [&](const FigureStroke& s) {
            return s.letter == 'L' && s.line == line && s.file == t.file;
        });
        if (!drawn) return run;
        run.push_back(line);
    }
}

std::vector<std::size_t> leader_of(const FigureText& t, std::size_t underline,
                                   const std::vector<FigureStroke>& strokes, BodyPoint& tie) {
    std::vector<std::size_t> leader;
    const std::vector<int> own = lines_written_after(t, strokes);
    auto written_with = [&](const FigureStroke& s) {
        return s.file == t.file && std::find(own.begin(), own.end(), s.line) != own.end();
    };
    const BodyPoint middle{0.5 * (t.left + t.right), 0.5 * (t.top + t.bottom)};
    double farthest = -1.0;
    for (const BodyPoint& end : {strokes[underline].a, strokes[underline].b}) {
        std::size_t from = underline;
        BodyPoint p = end;
        bool went = false;
        // A line running straight on from the underline is a longer line
        // under the text drawn in pieces (a ground or level line), not a
        // leader turning off to a point, unless it turns off at its end
        // (the underline run on to the upright of a column's leaders).
        // Where the run breaks off, the lines after it are no leader.
        bool straight_on = true;
        double straight_run = 0.0;
        int after_turn = 0;
        const std::size_t before = leader.size();
        for (int step = 0; step < kLeaderPieces; ++step) {
            const std::vector<std::size_t> at = lines_at(p, strokes, t.drawing);
            if (at.size() != 2) break;
            const std::size_t next = at[0] == from ? at[1] : at[0];
            if (next == underline || std::find(leader.begin(), leader.end(), next) != leader.end())
                break;
            if (straight_on && runs_straight_on(strokes[underline], strokes[next])) {
                const FigureStroke& run = strokes[next];
                straight_run += std::hypot(run.b.x - run.a.x, run.b.y - run.a.y);
                if (straight_run > kStraightRunCells * t.cell) break;
            } else {
                // Once turned off, a leader ends on a line along the text's
                // writing that is not its own (a level's line it meets at
                // its end): that line is the figure's, not the leader's.
                if (!straight_on && !written_with(strokes[next]) &&
                    runs_along(strokes[underline], strokes[next]))
                    break;
                straight_on = false;
                // The text's own commands may bend its leader more than once
                // on its way to its point (a stub on to a step).
                if (!written_with(strokes[next])) ++after_turn;
            }
            leader.push_back(next);
            p = same_point(strokes[next].a, p) ? strokes[next].b : strokes[next].a;
            from = next;
            went = true;
        }
        // A run on to an upright turns off once, to the leader's end: one
        // that runs on along more lines not written with the text is a line
        // of the figure (a diagram's outline) the underline meets.
        if (straight_on || (straight_run > 0.0 && after_turn > 1)) {
            leader.resize(before);
            went = false;
        }
        const double reach = std::hypot(p.x - middle.x, p.y - middle.y);
        if (went && reach > farthest) {
            farthest = reach;
            tie = p;
        }
    }
    return leader;
}

void add_crossing_leader_problems(const std::vector<FigureText>& texts,
                                  const std::vector<FigureStroke>& strokes, const std::string& head,
                                  Problems& problems) {
    // A label's lines: its leader, and its underline, which another's
    // leader may not cross either.
    struct LabelLine {
        std::size_t stroke;
        std::size_t text;
        bool leader;
    };
    std::vector<LabelLine> lines;
    for (const TiedLabel& label : tied_labels(texts, strokes)) {
        lines.push_back({label.underline, label.text, false});
        for (const std::size_t l : label.leader)
            lines.push_back({l, label.text, true});
    }
    // Each two texts are named once, however many of their lines cross.
    std::vector<std::pair<std::size_t, std::size_t>> named;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const LabelLine& p = lines[i];
            const LabelLine& q = lines[j];
            if (p.text == q.text || !(p.leader || q.leader)) continue;
            const FigureStroke& sp = strokes[p.stroke];
            const FigureStroke& sq = strokes[q.stroke];
            if (!strictly_cross(sp, sq)) continue;
            const std::pair<std::size_t, std::size_t> pair{std::min(p.text, q.text),
                                                           std::max(p.text, q.text)};
            if (std::find(named.begin(), named.end(), pair) != named.end()) continue;
            named.push_back(pair);
            const FigureText& a = texts[p.text];
            const FigureText& b = texts[q.text];
            problems.push_back({sp.file, sp.line, false,
                                head + "the leader of \"" + a.text + "\" crosses that of \"" +
                                    b.text + "\" (" + where(sq.file, sq.line) + ")"});
        }
    }
}

// The distance from a point to the text's ink box (none inside it).
double point_to_ink(const FigureText& t, const BodyPoint& p) {
    return std::hypot(std::max({t.left - p.x, 0.0, p.x - t.right}),
                      std::max({t.top - p.y, 0.0, p.y - t.bottom}));
}

// The distance from the segment from p to q to the text's ink box: none
// where it runs into the box, else the nearest of its ends to the box and
// of the box's corners to it.
double segment_to_ink(const FigureText& t, const BodyPoint& p, const BodyPoint& q) {
    // The part of the segment inside the box, clipped edge by edge.
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double from[2] = {p.x, p.y};
    const double low[2] = {t.left, t.top};
    const double high[2] = {t.right, t.bottom};
    bool inside = true;
    for (int k = 0; k < 2 && inside; ++k) {
        if (d[k] == 0.0) {
            inside = from[k] >= low[k] && from[k] <= high[k];
            continue;
        }
        double a = (low[k] - from[k]) / d[k];
        double b = (high[k] - from[k]) / d[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        inside = t0 <= t1;
    }
    if (inside) return 0.0;
    double nearest = std::min(point_to_ink(t, p), point_to_ink(t, q));
    for (const BodyPoint& c : {BodyPoint{t.left, t.top}, BodyPoint{t.right, t.top},
                               BodyPoint{t.right, t.bottom}, BodyPoint{t.left, t.bottom}})
        nearest = std::min(nearest, distance_to_segment(c, p, q));
    return nearest;
}

// A line a label writes with it ends by its ink: within this many text
// lines of it (the figures stop a leader a leader's blank short of its text).
constexpr double kLeaderEndLines = 1.0;
constexpr double kLineCells = blanks::kLabelHeightUnits / blanks::kLabelCellUnits;
// A text's K command stands on the line before its characters.
constexpr int kCommandBeforeText = 2;
// A text written right after another: its characters two lines on.
constexpr int kNextTextLines = 2;

// The L commands of the figures by file and line.
using CommandLines = std::map<std::pair<std::string, int>, std::size_t>;

bool joined(const FigureStroke& p, const FigureStroke& q) {
    return meets(p.a, q) || meets(p.b, q) || meets(q.a, p) || meets(q.b, p);
}

// The L commands of the file written from the line on, one after another
// on the given side (-1 back toward the file's head, +1 on), each joined to
// the one written next to it (a line drawn in one piece or bent); past: the
// line of the file right past the run.
std::vector<std::size_t> written_from(const std::string& file, int line, int side,
                                      const std::vector<FigureStroke>& strokes,
                                      const CommandLines& by_command, int& past) {
    std::vector<std::size_t> run;
    for (;; line += side) {
        const auto found = by_command.find({file, line});
        if (found == by_command.end()) break;
        if (!run.empty() && !joined(strokes[run.back()], strokes[found->second])) break;
        run.push_back(found->second);
    }
    past = line;
    return run;
}

// The L commands written right next to the text on the given side (-1
// before its K command, +1 after its characters).
std::vector<std::size_t> written_next_to(const FigureText& text, int side,
                                         const std::vector<FigureStroke>& strokes,
                                         const CommandLines& by_command, int& past) {
    const int line = side < 0 ? text.line - kCommandBeforeText : text.line + 1;
    return written_from(text.file, line, side, strokes, by_command, past);
}

// A loose end of a line: one that no other line meets, as a leader stops a
// blank short of its text and starts on nothing there. A joint of two lines
// (a leader's bend, the corner of a block's outline) and an end on another
// line (a block's side standing on the ground) are none.
bool loose(std::size_t own, const BodyPoint& p, const std::vector<FigureStroke>& strokes) {
    for (std::size_t j = 0; j < strokes.size(); ++j)
        if (j != own && strokes[j].drawing == strokes[own].drawing && meets(p, strokes[j]))
            return false;
    return true;
}

// How a run of lines reads as the leader of a text: the least distance of
// a loose end to the text's ink, within a text line, and how far the line
// through that end, run on a text line past it, passes the ink (a figure
// draws a leader toward its text's nearest point); ends_by false where no
// loose end stands by the text.
struct LeaderReading {
    bool ends_by = false;
    double miss = 1e300;
    double off = 1e300;

    bool nearer_than(const LeaderReading& o) const {
        return ends_by && (!o.ends_by || miss < o.miss || (miss == o.miss && off < o.off));
    }
};

LeaderReading read_as_leader(const std::vector<std::size_t>& run, const FigureText& text,
                             const std::vector<FigureStroke>& strokes) {
    LeaderReading r;
    const double reach = kLeaderEndLines * kLineCells * text.cell;
    for (const std::size_t i : run) {
        const FigureStroke& s = strokes[i];
        if (s.drawing != text.drawing) continue;
        for (const bool at_b : {false, true}) {
            const BodyPoint& end = at_b ? s.b : s.a;
            const BodyPoint& from = at_b ? s.a : s.b;
            const double off = point_to_ink(text, end);
            if (off > reach || !loose(i, end, strokes)) continue;
            const double length = std::hypot(end.x - from.x, end.y - from.y);
            double miss = off;
            if (length > 0.0) {
                const BodyPoint on{end.x + (end.x - from.x) / length * reach,
                                   end.y + (end.y - from.y) / length * reach};
                miss = segment_to_ink(text, end, on);
            }
            const LeaderReading here{true, miss, off};
            if (here.nearer_than(r)) r = here;
        }
    }
    return r;
}

// The point of the lines farthest from the text's middle: where a leader
// ties its text.
BodyPoint farthest_from(const FigureText& text, const std::vector<std::size_t>& lines,
                        const std::vector<FigureStroke>& strokes) {
    const BodyPoint middle{0.5 * (text.left + text.right), 0.5 * (text.top + text.bottom)};
    double farthest = -1.0;
    BodyPoint tie;
    for (const std::size_t i : lines) {
        for (const BodyPoint& p : {strokes[i].a, strokes[i].b}) {
            const double reach = std::hypot(p.x - middle.x, p.y - middle.y);
            if (reach > farthest) {
                farthest = reach;
                tie = p;
            }
        }
    }
    return tie;
}

// The L commands by their file and line, but for the tied labels' own
// (their underlines and leaders), which read as no other text's leader.
CommandLines lines_not_tied_labels(const std::vector<TiedLabel>& tied,
                                   const std::vector<FigureStroke>& strokes) {
    std::vector<bool> own(strokes.size(), false);
    for (const TiedLabel& label : tied) {
        own[label.underline] = true;
        for (const std::size_t i : label.leader)
            own[i] = true;
    }
    CommandLines by_command;
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (strokes[i].letter == 'L' && !own[i])
            by_command.emplace(std::pair{strokes[i].file, strokes[i].line}, i);
    return by_command;
}

// A line runs along a text's writing, as its underline does, when the
// cosine of the angle between them is at least this (about six degrees).
constexpr double kUnderlineAlong = 0.995;
// A line under this part of a text's length or more reads as its underline.
constexpr double kUnderTextShare = 0.5;

} // namespace

bool runs_under(const FigureText& text, const FigureStroke& line) {
    if (text.inks.empty()) return false;
    // The ink in the text's own axes: u along its writing, v toward its foot.
    const BodyPoint u = text.along;
    const BodyPoint v{-u.y, u.x};
    auto at = [](const BodyPoint& p, const BodyPoint& d) { return p.x * d.x + p.y * d.y; };
    double u0 = 1e300, u1 = -1e300, foot = -1e300;
    for (const auto& quad : text.inks)
        for (const BodyPoint& p : quad) {
            u0 = std::min(u0, at(p, u));
            u1 = std::max(u1, at(p, u));
            foot = std::max(foot, at(p, v));
        }
    const double ua = at(line.a, u);
    const double ub = at(line.b, u);
    const double length = std::hypot(line.b.x - line.a.x, line.b.y - line.a.y);
    if (length <= 0.0 || std::fabs(ub - ua) < kUnderlineAlong * length) return false;
    const double c0 = std::max(u0, std::min(ua, ub));
    const double c1 = std::min(u1, std::max(ua, ub));
    if (c1 - c0 < kUnderTextShare * (u1 - u0)) return false;
    // The line's depth under the foot where it passes the ink.
    auto depth_at = [&](double uc) {
        const double f = (uc - ua) / (ub - ua);
        return at(line.a, v) + f * (at(line.b, v) - at(line.a, v)) - foot;
    };
    const double d0 = depth_at(c0);
    const double d1 = depth_at(c1);
    return std::min(d0, d1) >= -blanks::kStrikeUnits &&
           std::max(d0, d1) <= kUnderlineDepthCells * text.cell;
}

bool strictly_cross(const FigureStroke& p, const FigureStroke& q) {
    auto side_of = [](const BodyPoint& o, const BodyPoint& a, const BodyPoint& r) {
        return (a.x - o.x) * (r.y - o.y) - (a.y - o.y) * (r.x - o.x);
    };
    const double d1 = side_of(q.a, q.b, p.a);
    const double d2 = side_of(q.a, q.b, p.b);
    const double d3 = side_of(p.a, p.b, q.a);
    const double d4 = side_of(p.a, p.b, q.b);
    return ((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) &&
           ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0));
}

std::vector<TiedLabel> tied_labels(const std::vector<FigureText>& texts,
                                   const std::vector<FigureStroke>& strokes) {
    std::vector<TiedLabel> labels;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const int underline = underline_of(texts[t], strokes);
        if (underline < 0) continue;
        TiedLabel label;
        label.text = t;
        label.underline = static_cast<std::size_t>(underline);
        label.leader = leader_of(texts[t], label.underline, strokes, label.tie);
        if (!label.leader.empty()) labels.push_back(std::move(label));
    }
    return labels;
}

std::vector<LabelLeader> number_leaders(const std::vector<FigureText>& texts,
                                        const std::vector<FigureStroke>& strokes,
                                        const std::vector<TiedLabel>& tied) {
    const CommandLines by_command = lines_not_tied_labels(tied, strokes);
    std::map<std::pair<std::string, int>, std::size_t> numbers_by_line;
    for (std::size_t t = 0; t < texts.size(); ++t)
        if (is_whole_number(texts[t].text))
            numbers_by_line.emplace(std::pair{texts[t].file, texts[t].line}, t);
    // The run of L commands written next to the number on the given side,
    // and the number written on the run's other side, if any.
    struct Run {
        std::vector<std::size_t> strokes;
        std::size_t other;
    };
    auto run_next_to = [&](const FigureText& text, int side) {
        int past = 0;
        Run run{written_next_to(text, side, strokes, by_command, past), texts.size()};
        // Before the run the other number's characters, after it its K
        // command and then its characters.
        const auto other = numbers_by_line.find({text.file, side < 0 ? past : past + 1});
        if (other != numbers_by_line.end()) run.other = other->second;
        return run;
    };
    std::vector<LabelLeader> leaders;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const FigureText& text = texts[t];
        if (!is_whole_number(text.text)) continue;
        LabelLeader leader{t, {}, {}};
        for (const int side : {-1, 1}) {
            const Run run = run_next_to(text, side);
            if (run.strokes.empty()) continue;
            // A run written between two numbers is the one's it points at,
            // the one its end stands nearer where it points at both.
            const LeaderReading own = read_as_leader(run.strokes, text, strokes);
            if (!own.ends_by) continue;
            if (run.other < texts.size() &&
                read_as_leader(run.strokes, texts[run.other], strokes).nearer_than(own))
                continue;
            leader.strokes.insert(leader.strokes.end(), run.strokes.begin(), run.strokes.end());
        }
        if (leader.strokes.empty()) continue;
        leader.tie = farthest_from(text, leader.strokes, strokes);
        leaders.push_back(std::move(leader));
    }
    return leaders;
}

namespace {

// An arrow ends on the line along its way, short of its ends: the line is
// a dimension's end tick.
bool arrow_ends_on(const FigureStroke& line, const std::vector<FigureStroke>& arrows) {
    return std::any_of(arrows.begin(), arrows.end(), [&](const FigureStroke& arrow) {
        if (arrow.drawing != line.drawing) return false;
        for (const BodyPoint& p : {arrow.a, arrow.b}) {
            if (!meets(p, line)) continue;
            const double to_a = std::hypot(p.x - line.a.x, p.y - line.a.y);
            const double to_b = std::hypot(p.x - line.b.x, p.y - line.b.y);
            if (to_a > kMeetUnits && to_b > kMeetUnits) return true;
        }
        return false;
    });
}

} // namespace

std::vector<LabelLeader> text_leaders(const std::vector<FigureText>& texts,
                                      const std::vector<FigureStroke>& strokes,
                                      const std::vector<TiedLabel>& tied,
                                      const std::vector<FigureStroke>& arrows) {
    const CommandLines by_command = lines_not_tied_labels(tied, strokes);
    std::map<std::pair<std::string, int>, std::size_t> text_at;
    for (std::size_t t = 0; t < texts.size(); ++t)
        text_at.emplace(std::pair{texts[t].file, texts[t].line}, t);
    std::vector<bool> is_tied(texts.size(), false);
    for (const TiedLabel& label : tied)
        is_tied[label.text] = true;
    // Each run read by the rows on its two sides goes to the text it reads
    // nearest as the leader of (a run written between two rows, after the
    // one and before the other, is the one's it points at), or to the text
    // it ends by and runs under: the line that text stands on, its own.
    struct Claim {
        std::size_t text;
        LeaderReading reading;
        std::vector<std::size_t> run;
    };
    std::map<std::pair<std::string, int>, Claim> claims;
    std::vector<bool> in_row_read(texts.size(), false);
    for (std::size_t t = 0; t < texts.size(); ++t) {
        if (in_row_read[t]) continue;
        // The row: the texts written one right after another about this one.
        const std::string& file = texts[t].file;
        int first = texts[t].line;
        while (text_at.count({file, first - kNextTextLines}) > 0)
            first -= kNextTextLines;
        std::vector<std::size_t> row;
        for (int line = first;; line += kNextTextLines) {
            const auto found = text_at.find({file, line});
            if (found == text_at.end()) break;
            row.push_back(found->second);
            in_row_read[found->second] = true;
        }
        // On each side of the row, run after run, each to the row's text it
        // reads as the leader of, up to the first run that ends by none of
        // them or one that a text stands on (past it, lines of the figure).
        for (const int side : {-1, 1}) {
            const FigureText& end_text = texts[side < 0 ? row.front() : row.back()];
            int line = side < 0 ? end_text.line - kCommandBeforeText : end_text.line + 1;
            for (;;) {
                int past = 0;
                const std::vector<std::size_t> run =
                    written_from(file, line, side, strokes, by_command, past);
                // A run of more pieces than a leader bends in is a line of the
                // figure (the ground's profile) that ends by the text.
                if (run.empty() || run.size() > kLeaderPieces) break;
                std::size_t best = texts.size();
                LeaderReading best_reading;
                for (const std::size_t m : row) {
                    LeaderReading r = read_as_leader(run, texts[m], strokes);
                    if (r.ends_by && std::any_of(run.begin(), run.end(), [&](std::size_t i) {
                            return runs_under(texts[m], strokes[i]);
                        }))
                        r = {true, -1.0, -1.0};
                    if (r.nearer_than(best_reading)) {
                        best = m;
                        best_reading = r;
                    }
                }
                if (best == texts.size()) break;
                const std::pair<std::string, int> key{file,
                                                      *std::min_element(run.begin(), run.end())};
                const auto claimed = claims.find(key);
                if (claimed == claims.end())
                    claims.emplace(key, Claim{best, best_reading, run});
                else if (best_reading.nearer_than(claimed->second.reading))
                    claimed->second = {best, best_reading, run};
                // Past the line a text stands on, the lines are the figure's.
                if (best_reading.miss < 0.0) break;
                line = past;
            }
        }
    }
    std::vector<std::vector<std::size_t>> own(texts.size());
    for (const auto& [key, claim] : claims) {
        // The line its text stands on is no leader of it, nor a dimension's
        // tick.
        if (claim.reading.miss < 0.0) continue;
        if (std::any_of(claim.run.begin(), claim.run.end(),
                        [&](std::size_t i) { return arrow_ends_on(strokes[i], arrows); }))
            continue;
        own[claim.text].insert(own[claim.text].end(), claim.run.begin(), claim.run.end());
    }
    std::vector<LabelLeader> leaders;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const FigureText& text = texts[t];
        if (own[t].empty() || is_tied[t] || is_whole_number(text.text) ||
            is_layer_number(text.text))
            continue;
        // Lines that stay within a text line of the ink are its underline or
        // a mark of it, not a leader to a point elsewhere.
        const BodyPoint tie = farthest_from(text, own[t], strokes);
        if (point_to_ink(text, tie) <= kLeaderEndLines * kLineCells * text.cell) continue;
        // A leader ties its text to a point of the figure: its far end stands
        // on a line not its own (a block's top, the ground). Short lines loose
        // at both ends beside a text (the dashes of a water mark under its
        // level), or a line and its stub, tie it to nothing.
        bool ties = false;
        for (std::size_t j = 0; j < strokes.size() && !ties; ++j)
            ties = strokes[j].drawing == text.drawing && meets(tie, strokes[j]) &&
                   std::find(own[t].begin(), own[t].end(), j) == own[t].end();
        if (!ties) continue;
        leaders.push_back({t, own[t], tie, -1});
    }
    return leaders;
}

std::vector<LabelLeader> label_leaders(const std::vector<FigureText>& texts,
                                       const std::vector<FigureStroke>& strokes,
                                       const std::vector<TiedLabel>& tied,
                                       const std::vector<FigureStroke>& arrows) {
    std::vector<LabelLeader> leaders;
    for (const TiedLabel& label : tied)
        leaders.push_back({label.text, label.leader, label.tie, static_cast<int>(label.underline)});
    const std::vector<LabelLeader> numbers = number_leaders(texts, strokes, tied);
    leaders.insert(leaders.end(), numbers.begin(), numbers.end());
    const std::vector<LabelLeader> others = text_leaders(texts, strokes, tied, arrows);
    leaders.insert(leaders.end(), others.begin(), others.end());
    return leaders;
}

bool is_whole_number(const std::string& text) {
    bool digits = false;
    for (const char c : text) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return false;
        digits = true;
    }
    return digits;
}

bool is_layer_number(const std::string& text) {
    // The circled figures one to twenty: U+2460 to U+2473 (E2 91 A0 to E2 91 B3).
    return text.size() == 3 && static_cast<unsigned char>(text[0]) == 0xE2 &&
           static_cast<unsigned char>(text[1]) == 0x91 &&
           static_cast<unsigned char>(text[2]) >= 0xA0 &&
           static_cast<unsigned char>(text[2]) <= 0xB3;
}

std::string millimetres(double units) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f mm", units * blanks::kMmPerPageUnit);
    return text;
}

std::string stroke_name(const FigureStroke& s) {
    return std::string(1, s.letter) + " command of " + s.file + ":" + std::to_string(s.line);
}

std::vector<std::size_t> lines_drawn_with(const FigureText& text,
                                          const std::vector<FigureStroke>& strokes) {
    CommandLines by_command;
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (strokes[i].letter == 'L' && strokes[i].file == text.file)
            by_command.emplace(std::pair{strokes[i].file, strokes[i].line}, i);
    const double reach = kLeaderEndLines * kLineCells * text.cell;
    std::vector<std::size_t> own;
    for (const int side : {-1, 1}) {
        int past = 0;
        const std::vector<std::size_t> run = written_next_to(text, side, strokes, by_command, past);
        const bool ends_by = std::any_of(run.begin(), run.end(), [&](std::size_t i) {
            const FigureStroke& s = strokes[i];
            for (const BodyPoint& end : {s.a, s.b})
                if (point_to_ink(text, end) <= reach && loose(i, end, strokes)) return true;
            return false;
        });
        if (ends_by) own.insert(own.end(), run.begin(), run.end());
    }
    return own;
}

bool level_of_text(const std::string& text, double& level) {
    const std::string s = trimmed_end(text);
    std::size_t start = s.size();
    while (start > 0 && s[start - 1] != ' ' &&
           !(start >= 3 && s.compare(start - 3, 3, "\u3000") == 0))
        --start;
    const std::string token = s.substr(start);
    if (!is_signed_decimal(token)) return false;
    level = std::strtod(token.c_str(), nullptr);
    return true;
}

Problems figure_reading_problems(const std::vector<FigureText>& texts,
                                 const std::vector<FigureStroke>& strokes,
                                 const std::string& head) {
    Problems problems;
    add_level_order_problems(texts, strokes, head, problems);
    add_crossing_leader_problems(texts, strokes, head, problems);
    return problems;
}

} // namespace wtn::viewer
