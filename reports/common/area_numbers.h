// The numbers of a diagram's areas (the force calculation's triangles of
// the external-force and wave-load figures), each placed about its area's
// centre and tied to it by a leader where it stands outside the area.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_placement.h"
#include "figure_points.h"

#include <string_view>
#include <vector>

namespace wtn {

// An area's number, centred on its centroid: a thin area's sides (or a
// dashed diagonal) would strike it, so it moves the least that clears it, up
// or down first, then toward the diagram's open side (away_x +1 right, -1
// left). The number that finds no clear place stays centred. centroids, the
// centres of all the diagram's areas, keep each area's centre free of the
// other areas' numbers. number_leaders, when given, holds the leaders of the
// numbers placed before it: its own leader crosses none of them, nor another
// leader of the figure, where a legible place allows, and is added to them.
void draw_area_number(DrawingFile& file, const FigureKit& kit, FigurePoint centroid,
                      std::string_view number, double away_x,
                      const std::vector<FigurePoint>& centroids = {},
                      std::vector<InkLine>* number_leaders = nullptr);

} // namespace wtn
