#include "leader_sight.h"

#include "figure_blanks.h"
#include "unprinted_levels.h"
#include "upright_figures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wtn::viewer {

namespace {

constexpr double kUnitsPerMm = 1.0 / blanks::kMmPerPageUnit;
// Steps along a leader at which its distance to another is measured, mm.
constexpr double kBundleStepMm = 0.1;
// Two texts state one level when their levels differ by less than this,
// metres (the texts print three decimals at most).
constexpr double kSameLevel = 0.0005;

// The level line (index into lines) a point stands on, -1 for none.
int level_line_at(const BodyPoint& p, int drawing, const std::vector<FigureStroke>& lines,
                  const SectionLines& section) {
    const double on = blanks::kSameStrokeMm * kUnitsPerMm;
    for (const std::size_t i : section.levels)
        if (lines[i].drawing == drawing && distance_to_segment(p, lines[i].a, lines[i].b) <= on)
            return static_cast<int>(i);
    return -1;
}

// Two level texts whose leaders end each on a level line, the higher level
// on the higher line (two texts of one level on one line): lines closer
// than the leader gap are two levels that close at the figure's scale, and
// each leader still ends on a line of its own. A number's leader, or a
// level's leader ending off its line or on another level's, is no such end.
bool end_on_their_own_lines(const LabelLeader& a, const LabelLeader& b,
                            const std::vector<FigureText>& texts,
                            const std::vector<FigureStroke>& lines, const SectionLines& section) {
    const FigureText& ta = texts[a.text];
    double va = 0.0;
    double vb = 0.0;
    if (a.underline < 0 || b.underline < 0 || !level_of_text(ta.text, va) ||
        !level_of_text(texts[b.text].text, vb))
        return false;
    const int la = level_line_at(a.tie, ta.drawing, lines, section);
    const int lb = level_line_at(b.tie, ta.drawing, lines, section);
    if (la < 0 || lb < 0) return false;
    const double same = blanks::kSameStrokeMm * kUnitsPerMm;
    const double ya = lines[static_cast<std::size_t>(la)].a.y;
    const double yb = lines[static_cast<std::size_t>(lb)].a.y;
    if (std::fabs(va - vb) < kSameLevel) return std::fabs(ya - yb) <= same;
    // Y runs down the sheet.
    return va > vb ? ya < yb - same : yb < ya - same;
}

// Two level texts' leaders that end side by side, closer than the leader
// gap but not in one point, and do not cross: a fan of a column's leaders
// on to levels that close at the figure's scale, each followed to its own
// end in the order of the column. A leader ending on another's way, in
// another's end point or across it stays a knot, and so does a number's.
bool fan_of_levels(const LabelLeader& a, const LabelLeader& b, const std::vector<FigureText>& texts,
                   const std::vector<FigureStroke>& lines) {
    double level = 0.0;
    if (a.underline < 0 || b.underline < 0 || !level_of_text(texts[a.text].text, level) ||
        !level_of_text(texts[b.text].text, level))
        return false;
    const double apart = std::hypot(a.tie.x - b.tie.x, a.tie.y - b.tie.y);
    if (apart <= blanks::kSameStrokeMm * kUnitsPerMm ||
        apart >= blanks::kLeaderToLeaderMm * kUnitsPerMm)
        return false;
    for (const std::size_t i : a.strokes)
        for (const std::size_t j : b.strokes)
            if (strictly_cross(lines[i], lines[j])) return false;
    return true;
}

// The heights of a drawing's levels at the wall: its level lines' and
// those of the lines running out from a wall however short (a level line
// cut round the bend of a column's leader at the wall leaves a stub).
struct LevelHeight {
    int drawing = -1;
    double y = 0.0;
};

std::vector<LevelHeight> level_heights(const std::vector<FigureStroke>& lines,
                                       const SectionLines& section) {
    const double on = blanks::kSameStrokeMm * kUnitsPerMm;
    std::vector<LevelHeight> heights;
    auto take = [&](const FigureStroke& s) {
        const bool known = std::any_of(heights.begin(), heights.end(), [&](const LevelHeight& h) {
            return h.drawing == s.drawing && h.y == s.a.y;
        });
        if (!known) heights.push_back({s.drawing, s.a.y});
    };
    for (const std::size_t i : section.levels)
        take(lines[i]);
    for (const FigureStroke& s : lines) {
        if (s.a.y != s.b.y || s.a.x == s.b.x) continue;
        const bool from_wall =
            std::any_of(section.walls.begin(), section.walls.end(), [&](std::size_t w) {
                const FigureStroke& wall = lines[w];
                return wall.drawing == s.drawing &&
                       (distance_to_segment(s.a, wall.a, wall.b) <= on ||
                        distance_to_segment(s.b, wall.a, wall.b) <= on);
            });
        if (from_wall) take(s);
    }
    return heights;
}

// The outermost level height of the text's drawing on the side where the
// text stands beyond every level (over the crown or under the foot of the
// section), none where it stands between two levels' heights.
std::optional<double> outermost_level_beyond(const FigureText& t,
                                             const std::vector<LevelHeight>& heights) {
    const double y = 0.5 * (t.top + t.bottom);
    double highest = 1e300;
    double lowest = -1e300;
    for (const LevelHeight& h : heights) {
        if (h.drawing != t.drawing) continue;
        highest = std::min(highest, h.y);
        lowest = std::max(lowest, h.y);
    }
    if (y < highest) return highest;
    if (y > lowest && lowest > -1e300) return lowest;
    return std::nullopt;
}

// The layer the tie stands in beyond the level height crossed is thinner
// than the number is high with a line's blank over and under it: the number
// cannot stand in it, and its leader crossing the layer's own line from the
// layer beside is its one way in.
bool too_thin_for(const FigureText& t, const BodyPoint& tie, double crossed,
                  const std::vector<LevelHeight>& heights) {
    const double down = tie.y > crossed ? 1.0 : -1.0;
    double beyond = 1e300;
    for (const LevelHeight& h : heights)
        if (h.drawing == t.drawing && (h.y - crossed) * down > 0.0)
            beyond = std::min(beyond, (h.y - crossed) * down);
    const double needed = (t.bottom - t.top) + 2.0 * blanks::kTextToLineMm * kUnitsPerMm;
    return beyond < needed;
}

// The ends of a leader's strokes that no other of its strokes shares: where
// it starts by its text and where it ties it, not its bends.
std::vector<std::pair<BodyPoint, double>> loose_ends(const LabelLeader& a,
                                                     const std::vector<FigureStroke>& lines) {
    std::vector<std::pair<BodyPoint, double>> ends;
    for (const std::size_t i : a.strokes)
        for (const BodyPoint& p : {lines[i].a, lines[i].b}) {
            const bool shared = std::any_of(a.strokes.begin(), a.strokes.end(), [&](std::size_t j) {
                return j != i && ((lines[j].a.x == p.x && lines[j].a.y == p.y) ||
                                  (lines[j].b.x == p.x && lines[j].b.y == p.y));
            });
            if (!shared) ends.emplace_back(p, lines[i].width);
        }
    return ends;
}

// The level line a's leader crosses into another layer, none where it
// crosses none so. Not so: a line crossed within the leader gap of where a
// leader ends on a level line (it ends where two lines lie that close, the
// knot check's); a line a loose end of the leader stands on, within the ink
// of the two pens (a dimension's tick drawn from the ground a unit over the
// ground top's level line starts on it); the outermost line alone, crossed
// by the leader of a text standing beyond it (over the crown, under the
// foot) into the layer it names: its one way in; and a thin layer's own
// line alone, crossed by the leader of the number of a layer too thin to
// hold it.
const FigureStroke* layer_crossed(const LabelLeader& a, const FigureText& ta,
                                  const std::vector<FigureStroke>& lines,
                                  const SectionLines& section,
                                  const std::vector<LevelHeight>& heights) {
    const double gap = blanks::kLeaderToLeaderMm * kUnitsPerMm;
    const bool ends_on_a_level = level_line_at(a.tie, ta.drawing, lines, section) >= 0;
    const std::vector<std::pair<BodyPoint, double>> ends = loose_ends(a, lines);
    std::vector<const FigureStroke*> crossed;
    for (const std::size_t j : section.levels) {
        const FigureStroke& level = lines[j];
        if (level.drawing != ta.drawing) continue;
        const bool crosses = std::any_of(a.strokes.begin(), a.strokes.end(), [&](std::size_t i) {
            return strictly_cross(lines[i], level);
        });
        if (!crosses) continue;
        if (ends_on_a_level && distance_to_segment(a.tie, level.a, level.b) < gap) continue;
        const bool ends_on_it = std::any_of(ends.begin(), ends.end(), [&](const auto& end) {
            return distance_to_segment(end.first, level.a, level.b) <=
                   0.5 * (end.second + level.width);
        });
        if (ends_on_it) continue;
        crossed.push_back(&level);
    }
    if (crossed.empty()) return nullptr;
    // The level heights the leader passes, whether it crosses their lines
    // or slips through where they are cut.
    double top = 1e300;
    double bottom = -1e300;
    for (const std::size_t i : a.strokes)
        for (const BodyPoint& p : {lines[i].a, lines[i].b}) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    std::set<double> passed;
    for (const LevelHeight& h : heights)
        if (h.drawing == ta.drawing && top < h.y && h.y < bottom) passed.insert(h.y);
    const std::optional<double> outermost = outermost_level_beyond(ta, heights);
    if (passed.size() == 1 && outermost && *outermost == *passed.begin()) return nullptr;
    if (passed.size() == 1 && is_whole_number(ta.text) &&
        too_thin_for(ta, a.tie, *passed.begin(), heights))
        return nullptr;
    return crossed.front();
}

// The length of a's leader that runs within the bundle gap of b's and not
// on the same stroke.
double bundled_length(const LabelLeader& a, const LabelLeader& b,
                      const std::vector<FigureStroke>& lines) {
    const double step = kBundleStepMm * kUnitsPerMm;
    const double gap = blanks::kLeaderToLeaderMm * kUnitsPerMm;
    const double same = blanks::kSameStrokeMm * kUnitsPerMm;
    double run = 0.0;
    for (const std::size_t i : a.strokes) {
        const FigureStroke& s = lines[i];
        const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
        const int steps = std::max(1, static_cast<int>(length / step));
        for (int k = 0; k < steps; ++k) {
            const double f = (k + 0.5) / steps;
            const BodyPoint p{s.a.x + f * (s.b.x - s.a.x), s.a.y + f * (s.b.y - s.a.y)};
            double nearest = 1e300;
            for (const std::size_t j : b.strokes)
                nearest = std::min(nearest, distance_to_segment(p, lines[j].a, lines[j].b));
            if (nearest > same && nearest < gap) run += length / steps;
        }
    }
    return run;
}

std::string named(const FigureText& t) {
    return "\"" + t.text + "\" (" + t.file + ":" + std::to_string(t.line) + ")";
}

// Leaders of two texts running closer than the leader gap over more than a
// text line: the eye follows them as one stroke. The pairs that do (indices
// into leaders) are returned.
std::set<std::pair<std::size_t, std::size_t>>
add_bundle_problems(const std::vector<FigureText>& texts, const std::vector<LabelLeader>& leaders,
                    const std::vector<FigureStroke>& lines, const std::string& head,
                    Problems& problems) {
    const double least_run = blanks::kBundleRunMm * kUnitsPerMm;
    std::set<std::pair<std::size_t, std::size_t>> bundled;
    // A text is named once, with the first of the later leaders its own runs along.
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        bool named_once = false;
        for (std::size_t j = i + 1; j < leaders.size(); ++j) {
            const FigureText& a = texts[leaders[i].text];
            const FigureText& b = texts[leaders[j].text];
            if (a.drawing != b.drawing) continue;
            const double run = bundled_length(leaders[i], leaders[j], lines);
            if (run < least_run) continue;
            bundled.insert({i, j});
            if (named_once) continue;
            named_once = true;
            problems.push_back({a.file, a.line, false,
                                head + "the leader of \"" + a.text +
                                    "\" runs in a bundle with that of " + named(b) +
                                    ", closer than " +
                                    millimetres(blanks::kLeaderToLeaderMm * kUnitsPerMm) +
                                    " over " + millimetres(run)});
        }
    }
    return bundled;
}

// A leader ending closer than the leader gap to another text's leader (on
// it, at its end, or where several end in one point): the strokes meet in a
// knot, and neither end can be told to its text. Leaders in a bundle
// (bundled) are named as such.
void add_knot_problems(const std::vector<FigureText>& texts,
                       const std::vector<LabelLeader>& leaders,
                       const std::vector<FigureStroke>& lines, const SectionLines& section,
                       const std::set<std::pair<std::size_t, std::size_t>>& bundled,
                       const std::string& head, Problems& problems) {
    const double gap = blanks::kLeaderToLeaderMm * kUnitsPerMm;
    std::set<std::pair<std::size_t, std::size_t>> named_pairs = bundled;
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        const LabelLeader& a = leaders[i];
        for (std::size_t j = 0; j < leaders.size(); ++j) {
            const LabelLeader& b = leaders[j];
            const FigureText& ta = texts[a.text];
            const FigureText& tb = texts[b.text];
            if (a.text == b.text || ta.drawing != tb.drawing) continue;
            double nearest = 1e300;
            for (const std::size_t k : b.strokes)
                nearest = std::min(nearest, distance_to_segment(a.tie, lines[k].a, lines[k].b));
            if (nearest >= gap || end_on_their_own_lines(a, b, texts, lines, section) ||
                fan_of_levels(a, b, texts, lines))
                continue;
            if (!named_pairs.insert({std::min(i, j), std::max(i, j)}).second) continue;
            problems.push_back({ta.file, ta.line, false,
                                head + "the leader of \"" + ta.text +
                                    "\" ends in a knot with that of " + named(tb) + ", " +
                                    millimetres(nearest) + " from it"});
            break;
        }
    }
}

// A leader crossing the wall or a level line on its way (it reads as tied
// to the other side or to the other layer), or another text's leader or
// underline where one of the two is a number's (two tied labels' leaders
// crossing are the label reading's, figure_reading.h).
void add_leader_crossing_problems(const std::vector<FigureText>& texts,
                                  const std::vector<LabelLeader>& leaders,
                                  const std::vector<FigureStroke>& lines,
                                  const SectionLines& section, const std::string& head,
                                  Problems& problems) {
    const std::vector<LevelHeight> heights = level_heights(lines, section);
    std::set<std::pair<std::size_t, std::size_t>> named_pairs;
    for (const LabelLeader& a : leaders) {
        const FigureText& ta = texts[a.text];
        auto crosses = [&](const std::vector<std::size_t>& others) -> const FigureStroke* {
            for (const std::size_t i : a.strokes)
                for (const std::size_t j : others)
                    if (lines[j].drawing == ta.drawing && strictly_cross(lines[i], lines[j]))
                        return &lines[j];
            return nullptr;
        };
        if (const FigureStroke* wall = crosses(section.walls)) {
            problems.push_back({ta.file, ta.line, false,
                                head + "the leader of \"" + ta.text + "\" crosses the wall (" +
                                    stroke_name(*wall) + ")"});
        } else if (const FigureStroke* level = layer_crossed(a, ta, lines, section, heights)) {
            problems.push_back({ta.file, ta.line, false,
                                head + "the leader of \"" + ta.text +
                                    "\" crosses the level line (" + stroke_name(*level) + ")"});
        }
        if (a.underline >= 0) continue;
        for (const LabelLeader& b : leaders) {
            if (b.text == a.text) continue;
            std::vector<std::size_t> other = b.strokes;
            if (b.underline >= 0) other.push_back(static_cast<std::size_t>(b.underline));
            if (crosses(other) == nullptr) continue;
            if (!named_pairs.insert({std::min(a.text, b.text), std::max(a.text, b.text)}).second)
                continue;
            problems.push_back({ta.file, ta.line, false,
                                head + "the leader of \"" + ta.text + "\" crosses that of " +
                                    named(texts[b.text])});
        }
    }
}

// A number's or another untied text's leader running under another text
// where that text's underline would stand (runs_under): the eye reads it as
// that text's underline and the text as the one tied to its far end (a zone
// label's leader passing under the next label on its way to a label far
// over the sea). A number, never underlined, and a layer's number are no
// such text.
void add_leader_under_text_problems(const std::vector<FigureText>& texts,
                                    const std::vector<LabelLeader>& leaders,
                                    const std::vector<FigureStroke>& lines, const std::string& head,
                                    Problems& problems) {
    for (const LabelLeader& a : leaders) {
        // A tied label's leader is read on from its underline along the
        // figure's lines, which may run on to a line another text stands on;
        // a number's and another text's are the lines written with them.
        if (a.underline >= 0) continue;
        const FigureText& ta = texts[a.text];
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const FigureText& tb = texts[k];
            if (k == a.text || tb.drawing != ta.drawing || tb.inks.empty() ||
                is_whole_number(tb.text) || is_layer_number(tb.text))
                continue;
            const bool under = std::any_of(a.strokes.begin(), a.strokes.end(),
                                           [&](std::size_t i) { return runs_under(tb, lines[i]); });
            if (!under) continue;
            problems.push_back({ta.file, ta.line, false,
                                head + "the leader of \"" + ta.text + "\" runs under " + named(tb) +
                                    " where its underline would stand"});
            break;
        }
    }
}

} // namespace

Problems leader_sight_problems(const std::vector<FigureText>& page_texts,
                               const std::vector<FigureStroke>& page_lines,
                               const std::vector<TiedLabel>& page_tied,
                               const std::vector<FigureStroke>& page_arrows,
                               const std::string& head) {
    // Levels are followed down page Y: a figure turned on its sheet is read
    // turned back, its level lines across its leaders as on an upright one.
    const UprightFigures up = upright_figures(page_texts, page_lines, page_tied);
    const std::vector<FigureText>& texts = up.texts;
    const std::vector<FigureStroke>& lines = up.lines;
    const std::vector<TiedLabel>& tied = up.tied;
    const std::vector<FigureStroke> arrows = upright_figures(page_texts, page_arrows, {}).lines;
    Problems problems;
    const std::vector<LabelLeader> leaders = label_leaders(texts, lines, tied, arrows);
    const SectionLines section = section_lines(texts, lines, tied);
    const auto bundled = add_bundle_problems(texts, leaders, lines, head, problems);
    add_knot_problems(texts, leaders, lines, section, bundled, head, problems);
    add_leader_crossing_problems(texts, leaders, lines, section, head, problems);
    add_leader_under_text_problems(texts, leaders, lines, head, problems);
    return problems;
}

} // namespace wtn::viewer
