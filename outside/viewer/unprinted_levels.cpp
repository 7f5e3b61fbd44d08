#include "unprinted_levels.h"

#include "upright_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace wtn::viewer {

namespace {

// A level text stands on its line when the line lies along its foot, from
// this many half-width cells over it to this many under it, and reaches
// within kOnLineReachCells of the text's ink (a text may stand beyond its
// line's end).
constexpr double kOnLineOverCells = 0.5;
constexpr double kOnLineUnderCells = 1.5;
constexpr double kOnLineReachCells = 3.0;
// A level line is at least this many half-width cells long and starts on
// an upright at least kWallCells long (the wall).
constexpr double kLevelLineCells = 2.0;
constexpr double kWallCells = 10.0;
// The figure's scale is read from at least this many level texts on their
// lines, each within kScaleFitUnits (body units) of the scale the others
// give; texts that do not agree (a text placed off its line) are left out
// while at least kScaleShare of the texts remain.
constexpr std::size_t kLeastScaleTexts = 3;
constexpr double kScaleFitUnits = 2.0;
constexpr double kScaleShare = 0.6;
// A scale is a figure's when a metre of level takes at least this many body
// units: texts of one level column standing at one height (a table of a
// diagram's rows) give none.
constexpr double kLeastUnitsPerMetre = 5.0;
// A printed level names a line when it differs from the line's level by at
// most the printing's rounding and this many body units of the drawing's.
constexpr double kPrintedRounding = 0.005;
constexpr double kLineUnits = 1.5;
// A text is written upright when its direction's cosine to the page's X is
// at least this.
constexpr double kUpright = 0.999;
// A line is level when its ends differ by no more than this, body units.
constexpr double kLevelTolerance = 0.01;
// Two strokes are joined end to end where their ends lie this close, body
// units.
constexpr double kJoinUnits = 0.01;

struct ScalePoint {
    double y = 0.0;
    double level = 0.0;
};

LevelScale fit(const std::vector<ScalePoint>& points) {
    LevelScale scale;
    const double n = static_cast<double>(points.size());
    double sl = 0.0, sy = 0.0, sll = 0.0, sly = 0.0;
    for (const ScalePoint& p : points) {
        sl += p.level;
        sy += p.y;
        sll += p.level * p.level;
        sly += p.level * p.y;
    }
    const double spread = n * sll - sl * sl;
    if (n < 2.0 || spread <= 1e-9) return scale;
    scale.step = (n * sly - sl * sy) / spread;
    scale.base = (sy - scale.step * sl) / n;
    // Levels fall down the figure: page Y grows as the level falls.
    scale.found = scale.step <= -kLeastUnitsPerMetre;
    return scale;
}

// The scale most of the points agree on: the worst point left out while
// the fit misses one by more than kScaleFitUnits.
LevelScale agreed_scale(std::vector<ScalePoint> points) {
    const std::size_t least = std::max(
        kLeastScaleTexts, static_cast<std::size_t>(std::ceil(kScaleShare * points.size())));
    while (points.size() >= least) {
        const LevelScale scale = fit(points);
        if (!scale.found) return scale;
        auto miss = [&](const ScalePoint& p) {
            return std::fabs(scale.base + scale.step * p.level - p.y);
        };
        const auto worst = std::max_element(
            points.begin(), points.end(),
            [&](const ScalePoint& a, const ScalePoint& b) { return miss(a) < miss(b); });
        if (miss(*worst) <= kScaleFitUnits) return scale;
        points.erase(worst);
    }
    return {};
}

bool is_level(const FigureStroke& s) {
    return std::fabs(s.a.y - s.b.y) <= kLevelTolerance && s.a.x != s.b.x;
}

// The page Y of the level line a line a text stands on runs on from: a
// line jogged aside to the text's place in a column joins its level line by
// a slanting stroke from its end to the level line's end, the two lines
// lying apart along the level on either side of the jog; any other line is
// its own.
double jogged_from(std::size_t piece, const std::vector<FigureStroke>& lines,
                   const std::set<std::size_t>& own, double cell) {
    auto meet = [](const BodyPoint& p, const BodyPoint& q) {
        return std::fabs(p.x - q.x) <= kJoinUnits && std::fabs(p.y - q.y) <= kJoinUnits;
    };
    const FigureStroke& s = lines[piece];
    const double s_left = std::min(s.a.x, s.b.x);
    const double s_right = std::max(s.a.x, s.b.x);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const FigureStroke& jog = lines[j];
        if (j == piece || own.count(j) > 0 || jog.drawing != s.drawing || is_level(jog) ||
            std::fabs(jog.a.x - jog.b.x) <= kJoinUnits)
            continue;
        for (const auto& [near, far] : {std::pair{jog.a, jog.b}, std::pair{jog.b, jog.a}}) {
            if (!meet(near, s.a) && !meet(near, s.b)) continue;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const FigureStroke& level = lines[k];
                if (k == piece || own.count(k) > 0 || level.drawing != s.drawing ||
                    !is_level(level) || std::fabs(level.b.x - level.a.x) < kLevelLineCells * cell)
                    continue;
                if (!meet(far, level.a) && !meet(far, level.b)) continue;
                const double l_left = std::min(level.a.x, level.b.x);
                const double l_right = std::max(level.a.x, level.b.x);
                const bool apart = far.x <= near.x ? l_right <= s_left : s_right <= l_left;
                if (apart) return level.a.y;
            }
        }
    }
    return s.a.y;
}

// The page Y of the level line the untied text stands on (on it, or
// beyond its end at its height), if one does.
bool line_under(const FigureText& t, const std::vector<FigureStroke>& lines,
                const std::set<std::size_t>& own, double& y,
                std::set<std::size_t>* pieces = nullptr) {
    bool found = false;
    double nearest = 1e300;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FigureStroke& s = lines[i];
        if (s.drawing != t.drawing || own.count(i) > 0 || !is_level(s)) continue;
        if (s.a.y < t.bottom - kOnLineOverCells * t.cell ||
            s.a.y > t.bottom + kOnLineUnderCells * t.cell)
            continue;
        const double gap =
            std::max({0.0, std::min(s.a.x, s.b.x) - t.right, t.left - std::max(s.a.x, s.b.x)});
        if (gap > kOnLineReachCells * t.cell) continue;
        const double off = std::fabs(s.a.y - t.bottom);
        if (pieces != nullptr && found && off == nearest) pieces->insert(i);
        if (off < nearest) {
            nearest = off;
            y = jogged_from(i, lines, own, t.cell);
            if (pieces != nullptr) *pieces = {i};
            found = true;
        }
    }
    return found;
}

// Every signed decimal a text prints ("-8.20", "R.W.L. +1.50",
// "-8.20～-19.00"), a level of zero written "±0.00" among them.
std::vector<double> printed_levels(const std::string& text) {
    static const std::string kPlusMinus = "\u00b1";
    std::vector<double> levels;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t digits = i + 1;
        if (text.compare(i, kPlusMinus.size(), kPlusMinus) == 0)
            digits = i + kPlusMinus.size();
        else if (text[i] != '+' && text[i] != '-')
            continue;
        std::size_t end = digits;
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
            ++end;
        if (end == digits || text.find('.', digits) >= end) continue;
        const double value = std::strtod(text.substr(digits, end - digits).c_str(), nullptr);
        levels.push_back(text[i] == '-' ? -value : value);
        i = end - 1;
    }
    return levels;
}

// The upright of the drawing at least kWallCells long on which the line
// starts or ends, within its length; the uprights of labels' own leaders
// (own) are no wall. -1 for none.
int wall_of(const FigureStroke& s, const std::vector<FigureStroke>& lines,
            const std::set<std::size_t>& own, double cell) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FigureStroke& w = lines[i];
        if (own.count(i) > 0 || w.drawing != s.drawing || w.a.x != w.b.x ||
            std::fabs(w.b.y - w.a.y) < kWallCells * cell)
            continue;
        const double top = std::min(w.a.y, w.b.y);
        const double foot = std::max(w.a.y, w.b.y);
        if ((s.a.x == w.a.x || s.b.x == w.a.x) && s.a.y >= top && s.a.y <= foot)
            return static_cast<int>(i);
    }
    return -1;
}

std::string level_words(double level) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f", level);
    return text;
}

std::set<std::size_t> tied_lines(const std::vector<TiedLabel>& tied) {
    std::set<std::size_t> own;
    for (const TiedLabel& label : tied) {
        own.insert(label.underline);
        own.insert(label.leader.begin(), label.leader.end());
    }
    return own;
}

// The strokes of the numbers' leaders (figure_reading.h, number_leaders):
// a leader bent level off an upright stroke of its own is no level line,
// and its upright no wall.
std::set<std::size_t> number_leader_lines(const std::vector<FigureText>& texts,
                                          const std::vector<FigureStroke>& lines,
                                          const std::vector<TiedLabel>& tied) {
    std::set<std::size_t> own;
    for (const LabelLeader& leader : number_leaders(texts, lines, tied))
        own.insert(leader.strokes.begin(), leader.strokes.end());
    return own;
}

// The largest half-width cell of the drawing's level texts.
double level_text_cell(const std::vector<FigureText>& texts, int drawing) {
    double cell = 0.0;
    double level = 0.0;
    for (const FigureText& text : texts)
        if (text.drawing == drawing && text.along.x >= kUpright && level_of_text(text.text, level))
            cell = std::max(cell, text.cell);
    return cell;
}

// The drawing's strokes of its section: its walls and every stroke of the
// section joined to a wall end to end, a stroke at a time: the ground's
// steps and an embankment's top, a sloping seabed's level end. A stroke
// of another pen than its wall's (a surcharge's block standing on the
// ground, a hatching) is no part of the section.
std::set<std::size_t> section_strokes(const std::vector<FigureStroke>& lines,
                                      const std::set<std::size_t>& own, int drawing, double cell) {
    auto meet = [](const BodyPoint& p, const BodyPoint& q) {
        return std::fabs(p.x - q.x) <= kJoinUnits && std::fabs(p.y - q.y) <= kJoinUnits;
    };
    std::set<std::size_t> joined;
    std::vector<std::size_t> reach;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FigureStroke& w = lines[i];
        if (own.count(i) > 0 || w.drawing != drawing || w.a.x != w.b.x ||
            std::fabs(w.b.y - w.a.y) < kWallCells * cell)
            continue;
        joined.insert(i);
        reach.push_back(i);
    }
    // And every stroke of the wall's pen starting on a wall.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (joined.count(i) > 0 || own.count(i) > 0 || lines[i].drawing != drawing) continue;
        const int wall = wall_of(lines[i], lines, own, cell);
        if (wall < 0 || lines[static_cast<std::size_t>(wall)].width != lines[i].width) continue;
        joined.insert(i);
        reach.push_back(i);
    }
    while (!reach.empty()) {
        const FigureStroke& from = lines[reach.back()];
        reach.pop_back();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const FigureStroke& s = lines[i];
            if (joined.count(i) > 0 || own.count(i) > 0 || s.drawing != drawing ||
                s.width != from.width)
                continue;
            if (!meet(s.a, from.a) && !meet(s.a, from.b) && !meet(s.b, from.a) &&
                !meet(s.b, from.b))
                continue;
            joined.insert(i);
            reach.push_back(i);
        }
    }
    return joined;
}

} // namespace

LevelScale figure_level_scale(const std::vector<FigureText>& texts,
                              const std::vector<FigureStroke>& lines,
                              const std::vector<TiedLabel>& tied, int drawing) {
    const std::set<std::size_t> own = tied_lines(tied);
    std::vector<ScalePoint> points;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const FigureText& text = texts[t];
        double level = 0.0;
        // Upright texts alone: a figure turned on its sheet runs its depth
        // across the page, which this reading does not follow.
        if (text.drawing != drawing || text.along.x < kUpright || !level_of_text(text.text, level))
            continue;
        const auto label =
            std::find_if(tied.begin(), tied.end(), [&](const TiedLabel& l) { return l.text == t; });
        double y = 0.0;
        if (label != tied.end())
            points.push_back({label->tie.y, level});
        else if (line_under(text, lines, own, y))
            points.push_back({y, level});
    }
    return agreed_scale(points);
}

SectionLines section_lines(const std::vector<FigureText>& texts,
                           const std::vector<FigureStroke>& lines,
                           const std::vector<TiedLabel>& tied) {
    std::set<std::size_t> own = tied_lines(tied);
    const std::set<std::size_t> numbers = number_leader_lines(texts, lines, tied);
    own.insert(numbers.begin(), numbers.end());
    std::set<std::size_t> walls;
    std::set<std::size_t> levels;
    std::map<int, double> cells;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FigureStroke& s = lines[i];
        if (own.count(i) > 0 || !is_level(s)) continue;
        auto cell = cells.find(s.drawing);
        if (cell == cells.end())
            cell = cells.emplace(s.drawing, level_text_cell(texts, s.drawing)).first;
        if (cell->second <= 0.0 || std::fabs(s.b.x - s.a.x) < kLevelLineCells * cell->second)
            continue;
        const int wall = wall_of(s, lines, own, cell->second);
        if (wall < 0) continue;
        walls.insert(static_cast<std::size_t>(wall));
        levels.insert(i);
    }
    // The pieces of a level line cut round the texts on it stand at its height.
    std::set<std::pair<int, double>> heights;
    for (const std::size_t i : levels)
        heights.insert({lines[i].drawing, lines[i].a.y});
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (own.count(i) == 0 && is_level(lines[i]) &&
            heights.count({lines[i].drawing, lines[i].a.y}) > 0)
            levels.insert(i);
    return {{walls.begin(), walls.end()}, {levels.begin(), levels.end()}};
}

Problems unprinted_level_problems(const std::vector<FigureText>& page_texts,
                                  const std::vector<FigureStroke>& page_lines,
                                  const std::vector<TiedLabel>& page_tied,
                                  const std::string& head) {
    const UprightFigures up = upright_figures(page_texts, page_lines, page_tied);
    const std::vector<FigureText>& texts = up.texts;
    const std::vector<FigureStroke>& lines = up.lines;
    const std::vector<TiedLabel>& tied = up.tied;
    Problems problems;
    std::set<int> drawings;
    for (const FigureText& t : texts)
        drawings.insert(t.drawing);
    std::set<std::size_t> own = tied_lines(tied);
    const std::set<std::size_t> numbers = number_leader_lines(texts, lines, tied);
    own.insert(numbers.begin(), numbers.end());
    for (const int drawing : drawings) {
        std::vector<double> printed;
        for (const FigureText& text : texts) {
            if (text.drawing != drawing) continue;
            const std::vector<double> values = printed_levels(text.text);
            printed.insert(printed.end(), values.begin(), values.end());
        }
        const double cell = level_text_cell(texts, drawing);
        const LevelScale scale = figure_level_scale(texts, lines, tied, drawing);
        if (!scale.found) continue;
        const double tolerance = kPrintedRounding + kLineUnits / -scale.step;
        std::vector<double> named;
        const std::set<std::size_t> section = section_strokes(lines, own, drawing, cell);
        // The lines level texts stand on print their levels there: a text
        // on its line, or on a piece of it jogged aside to a column or run
        // on under the text.
        // Any other text's line is its underline.
        std::set<std::size_t> carrying;
        std::set<std::size_t> underlines;
        for (const FigureText& text : texts) {
            double level = 0.0;
            double y = 0.0;
            std::set<std::size_t> pieces;
            if (text.drawing != drawing || text.along.x < kUpright ||
                !line_under(text, lines, own, y, &pieces))
                continue;
            std::set<std::size_t>& named_by =
                level_of_text(text.text, level) ? carrying : underlines;
            named_by.insert(pieces.begin(), pieces.end());
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const FigureStroke& s = lines[i];
            if (s.drawing != drawing || own.count(i) > 0 || !is_level(s)) continue;
            if (std::fabs(s.b.x - s.a.x) < kLevelLineCells * cell) continue;
            if (carrying.count(i) > 0) continue;
            if (section.count(i) == 0 && wall_of(s, lines, own, cell) < 0) continue;
            // A line joined to the section but not from the wall that another
            // text stands on is that text's underline (a value's, its leader
            // bent level into it), no level of the section.
            if (wall_of(s, lines, own, cell) < 0 && underlines.count(i) > 0) continue;
            const double level = (s.a.y - scale.base) / scale.step;
            auto near = [&](double v) { return std::fabs(v - level) <= tolerance; };
            if (std::any_of(printed.begin(), printed.end(), near) ||
                std::any_of(named.begin(), named.end(), near))
                continue;
            named.push_back(level);
            problems.push_back({s.file, s.line, false,
                                head + "the line at level " + level_words(level) +
                                    " (L command of " + s.file + ":" + std::to_string(s.line) +
                                    ") is drawn, but its level is printed nowhere in the figure"});
        }
    }
    return problems;
}

} // namespace wtn::viewer
