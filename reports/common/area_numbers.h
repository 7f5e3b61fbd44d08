// The numbers of a diagram's areas (the force calculation's triangles of
// the external-force and wave-load figures), placed by the placement engine
// (placement_engine.h): each stands inside its area, near its centre, or is
// tied to the centre by a straight leader, a full blank clear of every
// other text on its line.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_points.h"

#include <string>
#include <string_view>
#include <vector>

namespace wtn {

// Every area number of a diagram (numbers[k] at centroids[k]) placed and
// drawn with its leader, and noted into the figure's ink. A number wants its
// centre; an area too thin for it has it outside, the diagram's open side
// (away_x +1 right, -1 left) first, tied back by a leader that crosses no
// other leader where a place allows. No number covers another area's
// centre, where that area's number or leader starts. A number with no clear
// place within a leader's reach takes the nearest clear place of the
// figure's band, tied by a leader that may bend once; with none, it stands
// at its centre and the figure counts crowded. The kit keeps the figure's
// ink (FigureInkScope).
void draw_area_numbers(DrawingFile& file, const FigureKit& kit,
                       const std::vector<FigurePoint>& centroids,
                       const std::vector<std::string>& numbers, double away_x);

// One number, the other areas' centres given (its own among them or not).
void draw_area_number(DrawingFile& file, const FigureKit& kit, FigurePoint centroid,
                      std::string_view number, double away_x,
                      const std::vector<FigurePoint>& centroids = {});

} // namespace wtn
