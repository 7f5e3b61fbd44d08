// Leaders bent round the texts of a crowded figure: where no straight stroke
// reaches a level from any free room (texts above and below it on every
// column of its side), a leader of upright and level strokes does, through
// the gaps between the texts. The strokes keep clear of every text, never
// run along another line (an upright one along an upright line, a level one
// along a level's line), never cross the wall and bend as seldom as they
// can.
#pragma once

#include "figure_placement.h"

#include <vector>

namespace wtn {

class LeaderRoutes {
  public:
    // All routes from the level at level_y, from any point of it whose X lies
    // between x_from and x_to, on a grid of half a half-width cell across
    // through x_origin and a quarter text height down through level_y.
    LeaderRoutes(const FigureKit& kit, const FigureInk& ink, double level_y, double x_from,
                 double x_to, double x_origin);

    // The strokes from (x, y), reached upright, down or up to the level, in
    // that order; false when no route reaches the grid point of x (on the
    // grid) nearest to y.
    bool route_to(double x, double y, std::vector<InkLine>& strokes) const;

  private:
    int column(double x) const;
    int row(double y) const;
    std::size_t state(int i, int j, int upright) const;

    double level_y_ = 0.0;
    double x0_ = 0.0;
    double y0_ = 0.0;
    double gx_ = 1.0;
    double gy_ = 1.0;
    int nx_ = 0;
    int ny_ = 0;
    std::vector<int> cost_;
    std::vector<int> from_;
};

} // namespace wtn
