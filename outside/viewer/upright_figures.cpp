#include "upright_figures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace wtn::viewer {

namespace {

// A text is written along an axis of the page when its direction's cosine
// to it is at least this.
constexpr double kUpright = 0.999;

// A point of a figure turned on its sheet read in the figure's own frame:
// its level texts running along page X, its levels falling down page Y.
BodyPoint turned(const BodyPoint& p, const BodyPoint& along) {
    return {p.x * along.x + p.y * along.y, p.y * along.x - p.x * along.y};
}

} // namespace

UprightFigures upright_figures(const std::vector<FigureText>& texts,
                               const std::vector<FigureStroke>& lines,
                               const std::vector<TiedLabel>& tied) {
    // Each drawing's turn: the direction most of its level texts run.
    std::map<int, std::map<std::pair<int, int>, int>> runs;
    for (const FigureText& t : texts) {
        double level = 0.0;
        if (!level_of_text(t.text, level)) continue;
        const std::pair<int, int> run{static_cast<int>(std::lround(t.along.x)),
                                      static_cast<int>(std::lround(t.along.y))};
        if (std::fabs(std::hypot(t.along.x, t.along.y) - 1.0) < 1e-6 &&
            (std::fabs(t.along.x) >= kUpright || std::fabs(t.along.y) >= kUpright))
            ++runs[t.drawing][run];
    }
    std::map<int, BodyPoint> turns;
    for (const auto& [drawing, counts] : runs) {
        const auto most =
            std::max_element(counts.begin(), counts.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        if (most->first != std::pair<int, int>{1, 0})
            turns[drawing] = {static_cast<double>(most->first.first),
                              static_cast<double>(most->first.second)};
    }
    UprightFigures up{texts, lines, tied};
    if (turns.empty()) return up;
    for (FigureText& t : up.texts) {
        const auto turn = turns.find(t.drawing);
        if (turn == turns.end()) continue;
        const BodyPoint along = turn->second;
        std::vector<BodyPoint> corners;
        for (auto& ink : t.inks)
            for (BodyPoint& p : ink) {
                p = turned(p, along);
                corners.push_back(p);
            }
        if (corners.empty())
            corners = {turned({t.left, t.top}, along), turned({t.right, t.bottom}, along)};
        t.left = t.right = corners.front().x;
        t.top = t.bottom = corners.front().y;
        for (const BodyPoint& p : corners) {
            t.left = std::min(t.left, p.x);
            t.right = std::max(t.right, p.x);
            t.top = std::min(t.top, p.y);
            t.bottom = std::max(t.bottom, p.y);
        }
        t.along = turned(t.along, along);
    }
    for (FigureStroke& s : up.lines) {
        const auto turn = turns.find(s.drawing);
        if (turn == turns.end()) continue;
        s.a = turned(s.a, turn->second);
        s.b = turned(s.b, turn->second);
    }
    // Its labels read again as tied in its own frame: a tied text stands on
    // its underline, which runs along its foot.
    up.tied = tied_labels(up.texts, up.lines);
    return up;
}

} // namespace wtn::viewer
