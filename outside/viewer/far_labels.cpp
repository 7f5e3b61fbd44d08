#include "far_labels.h"

#include "figure_blanks.h"
#include "printed_geometry.h"
#include "unprinted_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace wtn::viewer {

namespace {

constexpr double kUnitsPerMm = 1.0 / blanks::kMmPerPageUnit;
// A text is written upright when its direction's cosine to the page's X is
// at least this.
constexpr double kUpright = 0.999;
// A stroke lies on its figure's frame when both its ends stand this close
// (body units) to one side of it.
constexpr double kOnFrameUnits = 0.5;
// A level's text at its level's height reads as its line's while a line
// passing that height (within kAtLevelLines text lines) runs under it or
// ends within this many half-width cells of its ink: two characters and a
// mark's room beyond its line's end. Farther along it stands by nothing
// of its level and reads with what stands beside it.
constexpr double kAtLevelLines = 0.25;
constexpr double kAlongReachCells = 6.0;

double point_to_box(const BodyPoint& p, const FigureText& t) {
    return std::hypot(std::max({0.0, t.left - p.x, p.x - t.right}),
                      std::max({0.0, t.top - p.y, p.y - t.bottom}));
}

// The distance from a text's box to a segment: the nearest of its ends to
// the box and of the box's corners to it (none where it crosses the box).
double box_to_segment(const FigureText& t, const BodyPoint& a, const BodyPoint& b) {
    const BodyPoint corners[] = {
        {t.left, t.top}, {t.right, t.top}, {t.right, t.bottom}, {t.left, t.bottom}};
    double nearest = std::min(point_to_box(a, t), point_to_box(b, t));
    for (const BodyPoint& c : corners)
        nearest = std::min(nearest, distance_to_segment(c, a, b));
    // A segment across the box has its corners on both sides of it.
    auto side = [&](const BodyPoint& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const bool spans = std::min({a.x, b.x}) <= t.right && std::max({a.x, b.x}) >= t.left &&
                       std::min({a.y, b.y}) <= t.bottom && std::max({a.y, b.y}) >= t.top;
    const double s0 = side(corners[0]);
    const bool across = std::any_of(std::begin(corners) + 1, std::end(corners),
                                    [&](const BodyPoint& c) { return side(c) * s0 <= 0.0; });
    return spans && across ? 0.0 : nearest;
}

bool on_frame(const FigureStroke& s, const FigureFrame& f) {
    auto near = [](double u, double v) { return std::fabs(u - v) <= kOnFrameUnits; };
    for (const double x : {f.left, f.right})
        if (near(s.a.x, x) && near(s.b.x, x)) return true;
    for (const double y : {f.top, f.bottom})
        if (near(s.a.y, y) && near(s.b.y, y)) return true;
    return false;
}

// The stroke crosses the ray from p in the direction (dx, dy) (one of the
// four along the page's axes).
bool crosses_ray(const FigureStroke& s, const BodyPoint& p, int dx, int dy) {
    // Along: the ray's axis; across: the other one.
    const bool along_x = dy == 0;
    auto along = [&](const BodyPoint& q) { return along_x ? q.x : q.y; };
    auto across = [&](const BodyPoint& q) { return along_x ? q.y : q.x; };
    const double lo = std::min(across(s.a), across(s.b));
    const double hi = std::max(across(s.a), across(s.b));
    if (across(p) < lo || across(p) > hi) return false;
    const double at = across(s.a) == across(s.b)
                          ? std::min(along(s.a), along(s.b))
                          : along(s.a) + (across(p) - across(s.a)) * (along(s.b) - along(s.a)) /
                                             (across(s.b) - across(s.a));
    return (along_x ? dx : dy) > 0 ? at >= along(p) : at <= along(p);
}

// The run along the page from a text's ink to the nearest line that passes
// its level's height y (within tol): 0 for a line under or over it.
double along_from_level(const FigureText& t, const std::vector<FigureStroke>& lines, double y,
                        double tol) {
    double nearest = 1e300;
    for (const FigureStroke& s : lines) {
        if (s.drawing != t.drawing) continue;
        const double low = std::min(s.a.y, s.b.y);
        const double high = std::max(s.a.y, s.b.y);
        if (high < y - tol || low > y + tol) continue;
        // The part of the line within the band about y.
        double x0 = std::min(s.a.x, s.b.x);
        double x1 = std::max(s.a.x, s.b.x);
        if (high - low > 0.0) {
            auto x_at = [&](double at) {
                const double c = std::clamp(at, low, high);
                return s.a.x + (c - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
            };
            x0 = std::min(x_at(y - tol), x_at(y + tol));
            x1 = std::max(x_at(y - tol), x_at(y + tol));
        }
        nearest = std::min(nearest, std::max({0.0, x0 - t.right, t.left - x1}));
    }
    return nearest;
}

void add_far_level_text_problems(const std::vector<FigureText>& texts,
                                 const std::vector<FigureStroke>& lines,
                                 const std::vector<TiedLabel>& tied, const std::string& head,
                                 Problems& problems) {
    std::set<std::size_t> tied_texts;
    for (const TiedLabel& label : tied)
        tied_texts.insert(label.text);
    std::set<int> drawings;
    for (const FigureText& t : texts)
        drawings.insert(t.drawing);
    for (const int drawing : drawings) {
        const LevelScale scale = figure_level_scale(texts, lines, tied, drawing);
        if (!scale.found) continue;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const FigureText& t = texts[i];
            double level = 0.0;
            if (t.drawing != drawing || tied_texts.count(i) > 0 || t.along.x < kUpright ||
                !level_of_text(t.text, level))
                continue;
            const double y = scale.base + scale.step * level;
            const double off = std::max({0.0, t.top - y, y - t.bottom});
            const double line_height = t.cell / blanks::kLabelCellUnits * blanks::kLabelHeightUnits;
            if (off > blanks::kUntiedLevelLines * line_height) {
                problems.push_back({t.file, t.line, false,
                                    head + "\"" + t.text + "\" stands " + millimetres(off) +
                                        " from its level's line with no leader to it"});
                continue;
            }
            // At its level's height, it must stand by something drawn there
            // too: on its line, beyond its end or by the wall it runs from.
            // A text on a line of its own (one jogged aside from its level's
            // line, which it joins) stands by it too.
            const double along =
                std::min(along_from_level(t, lines, y, kAtLevelLines * line_height),
                         along_from_level(t, lines, t.bottom + 0.125 * t.cell, 0.375 * t.cell));
            if (along <= kAlongReachCells * t.cell) continue;
            problems.push_back({t.file, t.line, false,
                                head + "\"" + t.text + "\" at its level's height stands " +
                                    millimetres(along) +
                                    " from its level's line with no leader to it"});
        }
    }
}

void add_far_number_problems(const std::vector<FigureText>& texts,
                             const std::vector<FigureStroke>& lines,
                             const std::vector<FigureStroke>& strokes,
                             const std::vector<TiedLabel>& tied,
                             const std::vector<FigureFrame>& frames, const std::string& head,
                             Problems& problems) {
    const double near = blanks::kNearAnchorMm * kUnitsPerMm;
    std::set<std::size_t> with_leader;
    for (const LabelLeader& leader : number_leaders(texts, lines, tied))
        with_leader.insert(leader.text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FigureText& t = texts[i];
        if (t.inks.empty() || !is_whole_number(t.text) || with_leader.count(i) > 0) continue;
        const auto frame = std::find_if(frames.begin(), frames.end(), [&](const FigureFrame& f) {
            return f.drawing == t.drawing;
        });
        if (frame == frames.end()) continue;
        std::vector<const FigureStroke*> figure;
        for (const FigureStroke& s : strokes)
            if (s.drawing == t.drawing && !on_frame(s, *frame)) figure.push_back(&s);
        const BodyPoint centre{0.5 * (t.left + t.right), 0.5 * (t.top + t.bottom)};
        const int rays[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const bool enclosed = std::all_of(std::begin(rays), std::end(rays), [&](const int* d) {
            return std::any_of(figure.begin(), figure.end(), [&](const FigureStroke* s) {
                return crosses_ray(*s, centre, d[0], d[1]);
            });
        });
        if (enclosed) continue;
        double nearest = 1e300;
        for (const FigureStroke* s : figure)
            nearest = std::min(nearest, box_to_segment(t, s->a, s->b));
        if (nearest <= near) continue;
        problems.push_back({t.file, t.line, false,
                            head + "\"" + t.text + "\" stands " + millimetres(nearest) +
                                " from the nearest line, in no closed area and with no leader: "
                                "far from what it names"});
    }
}

} // namespace

Problems far_untied_label_problems(const std::vector<FigureText>& texts,
                                   const std::vector<FigureStroke>& lines,
                                   const std::vector<FigureStroke>& strokes,
                                   const std::vector<TiedLabel>& tied,
                                   const std::vector<FigureFrame>& frames,
                                   const std::string& head) {
    Problems problems;
    add_far_level_text_problems(texts, lines, tied, head, problems);
    add_far_number_problems(texts, lines, strokes, tied, frames, head, problems);
    return problems;
}

} // namespace wtn::viewer
