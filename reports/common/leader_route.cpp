#include "leader_route.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace wtn {

namespace {

// A stroke keeps this part of a full-width cell and this many page units off
// every text, as a level text's leader does.
constexpr double kStrokeInset = 0.25;
constexpr double kStrokeClearance = 4.0;
// A level stroke this close to a level's line (page units) runs along it.
constexpr double kAlongLevel = 8.0;
// A bend costs as much as this many steps of the grid: a leader with fewer
// bends reads more easily than a shorter one.
constexpr int kBendSteps = 40;
constexpr int kUnreached = std::numeric_limits<int>::max();

bool upright(const InkLine& line) {
    return std::fabs(line.a.x - line.b.x) <= 1.0;
}

bool level(const InkLine& line) {
    return std::fabs(line.a.y - line.b.y) <= 1.0;
}

} // namespace

int LeaderRoutes::column(double x) const {
    return static_cast<int>(std::lround((x - x0_) / gx_));
}

int LeaderRoutes::row(double y) const {
    return static_cast<int>(std::lround((y - y0_) / gy_));
}

std::size_t LeaderRoutes::state(int i, int j, int up) const {
    return (static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) +
            static_cast<std::size_t>(i)) *
               2 +
           static_cast<std::size_t>(up);
}

LeaderRoutes::LeaderRoutes(const FigureKit& kit, const FigureInk& ink, double level_y,
                           double x_from, double x_to, double x_origin)
    : level_y_(level_y) {
    const LabelBox band = frame_bounds(ink);
    gx_ = 0.5 * label_width(kit, 1);
    gy_ = 0.25 * kit.text_height;
    if (band.right <= band.left || band.lower <= band.upper || gx_ <= 0.0 || gy_ <= 0.0) return;
    // Strokes stay half a cell inside the frame's sides, where they would be
    // lost.
    const double edge = 0.5 * kit.text_width;
    const double left = band.left + edge;
    const double right = band.right - edge;
    x0_ = x_origin - std::floor((x_origin - left) / gx_) * gx_;
    y0_ = level_y - std::floor((level_y - band.upper) / gy_) * gy_;
    nx_ = static_cast<int>(std::floor((right - x0_) / gx_)) + 1;
    ny_ = static_cast<int>(std::floor((band.lower - y0_) / gy_)) + 1;
    if (nx_ <= 0 || ny_ <= 0) return;
    const auto cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    // Nodes a stroke may pass: clear of every text (free), and where an
    // upright or a level stroke does not run along a line.
    std::vector<char> free(cells, 1);
    std::vector<char> up_ok(cells, 1);
    std::vector<char> level_ok(cells, 1);
    auto at = [&](int i, int j) {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) +
               static_cast<std::size_t>(i);
    };
    auto columns = [&](double from, double to, bool inclusive) {
        int a = static_cast<int>(std::ceil((from - x0_) / gx_));
        int b = static_cast<int>(std::floor((to - x0_) / gx_));
        if (!inclusive) {
            if (x0_ + a * gx_ <= from) ++a;
            if (x0_ + b * gx_ >= to) --b;
        }
        return std::make_pair(std::max(a, 0), std::min(b, nx_ - 1));
    };
    auto rows = [&](double from, double to) {
        const int a = static_cast<int>(std::ceil((from - y0_) / gy_));
        const int b = static_cast<int>(std::floor((to - y0_) / gy_));
        return std::make_pair(std::max(a, 0), std::min(b, ny_ - 1));
    };
    const double margin = kStrokeClearance + kStrokeInset * kit.text_width;
    for (const LabelBox& box : ink.boxes) {
        const auto [i1, i2] = columns(box.left - margin, box.right + margin, false);
        const auto [j1, j2] = rows(box.upper - margin, box.lower + margin);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i)
                free[at(i, j)] = 0;
    }
    for (const InkLine& line : ink.lines) {
        if (upright(line)) {
            const auto [i1, i2] = columns(line.a.x - edge, line.a.x + edge, false);
            const auto [j1, j2] = rows(std::min(line.a.y, line.b.y), std::max(line.a.y, line.b.y));
            for (int j = j1; j <= j2; ++j)
                for (int i = i1; i <= i2; ++i)
                    up_ok[at(i, j)] = 0;
        } else if (level(line)) {
            const auto [i1, i2] =
                columns(std::min(line.a.x, line.b.x), std::max(line.a.x, line.b.x), true);
            const auto [j1, j2] = rows(line.a.y - kAlongLevel, line.a.y + kAlongLevel);
            for (int j = j1; j <= j2; ++j)
                for (int i = i1; i <= i2; ++i)
                    level_ok[at(i, j)] = 0;
        }
    }
    // A level stroke never crosses the wall, the bound of the side.
    std::vector<InkLine> walls;
    for (const InkLine& line : ink.lines)
        if (upright(line) &&
            (std::fabs(line.a.x - x_from) < 1.0 || std::fabs(line.a.x - x_to) < 1.0))
            walls.push_back(line);
    auto crosses_wall = [&](int i, int j) {
        const double xa = x0_ + i * gx_;
        const double xb = xa + gx_;
        const double y = y0_ + j * gy_;
        for (const InkLine& w : walls)
            if (w.a.x > xa && w.a.x < xb && y > std::min(w.a.y, w.b.y) &&
                y < std::max(w.a.y, w.b.y))
                return true;
        return false;
    };

    cost_.assign(cells * 2, kUnreached);
    from_.assign(cells * 2, -1);
    // The states by cost in a ring of buckets, one per cost a step can add
    // (a step costs 1 to 1 + kBendSteps): each bucket taken in the order of
    // its states, as a priority queue of (cost, state) would give them, at
    // a constant cost a state instead of a logarithmic one.
    constexpr std::size_t kRing = kBendSteps + 2;
    std::vector<std::vector<std::size_t>> ring(kRing);
    std::size_t pending = 0;
    auto push = [&](int c, std::size_t s) {
        ring[static_cast<std::size_t>(c) % kRing].push_back(s);
        ++pending;
    };
    const int j0 = row(level_y);
    for (int i = 0; i < nx_; ++i) {
        const double x = x0_ + i * gx_;
        if (x < x_from || x > x_to || j0 < 0 || j0 >= ny_) continue;
        if (!free[at(i, j0)] || !up_ok[at(i, j0)]) continue;
        cost_[state(i, j0, 1)] = 0;
        push(0, state(i, j0, 1));
    }
    std::vector<std::size_t> bucket;
    for (int c = 0; pending > 0; ++c) {
        bucket.swap(ring[static_cast<std::size_t>(c) % kRing]);
        pending -= bucket.size();
        std::sort(bucket.begin(), bucket.end());
        bucket.erase(std::unique(bucket.begin(), bucket.end()), bucket.end());
        for (const std::size_t s : bucket) {
            if (c != cost_[s]) continue;
            const int up = static_cast<int>(s % 2);
            const auto cell = s / 2;
            const int i = static_cast<int>(cell % static_cast<std::size_t>(nx_));
            const int j = static_cast<int>(cell / static_cast<std::size_t>(nx_));
            auto relax = [&](int ni, int nj, int nup, int step) {
                if (ni < 0 || nj < 0 || ni >= nx_ || nj >= ny_) return;
                const std::size_t n = at(ni, nj);
                if (!free[n] || !(nup ? up_ok[n] : level_ok[n])) return;
                const std::size_t t = state(ni, nj, nup);
                if (c + step >= cost_[t]) return;
                cost_[t] = c + step;
                from_[t] = static_cast<int>(s);
                push(c + step, t);
            };
            const int bend = up ? 0 : kBendSteps;
            const int turn = up ? kBendSteps : 0;
            // Upright moves need the node upright-clear too; a turn happens on a
            // node both ways clear.
            if (up_ok[at(i, j)]) {
                relax(i, j - 1, 1, 1 + bend);
                relax(i, j + 1, 1, 1 + bend);
            }
            if (level_ok[at(i, j)]) {
                if (!crosses_wall(i, j)) relax(i + 1, j, 0, 1 + turn);
                if (i > 0 && !crosses_wall(i - 1, j)) relax(i - 1, j, 0, 1 + turn);
            }
        }
        bucket.clear();
    }
}

bool LeaderRoutes::route_to(double x, double y, std::vector<InkLine>& strokes) const {
    strokes.clear();
    if (nx_ <= 0 || ny_ <= 0) return false;
    const int i = column(x);
    const int j = row(y);
    if (i < 0 || j < 0 || i >= nx_ || j >= ny_ || std::fabs(x0_ + i * gx_ - x) > 0.5) return false;
    std::size_t s = state(i, j, 1);
    if (cost_[s] == kUnreached) return false;
    // The nodes from (x, y) back to the level, corners only: a node where
    // the move into it and the move out of it differ.
    auto node_of = [&](std::size_t t) {
        const auto cell = t / 2;
        return PagePoint{x0_ + static_cast<double>(cell % static_cast<std::size_t>(nx_)) * gx_,
                         y0_ + static_cast<double>(cell / static_cast<std::size_t>(nx_)) * gy_};
    };
    std::vector<PagePoint> corners{{x, y}};
    while (from_[s] >= 0) {
        const auto p = static_cast<std::size_t>(from_[s]);
        if (p % 2 != s % 2) corners.push_back(node_of(p));
        s = p;
    }
    corners.push_back({node_of(s).x, level_y_});
    for (std::size_t k = 0; k + 1 < corners.size(); ++k)
        if (corners[k].x != corners[k + 1].x || corners[k].y != corners[k + 1].y)
            strokes.push_back({corners[k], corners[k + 1]});
    return !strokes.empty();
}

} // namespace wtn
