// The numbers of a diagram's areas (the force calculation's triangles of
// the external-force and wave-load figures), each placed about its area's
// centre and tied to it by a leader where it stands outside the area.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_placement.h"
#include "figure_points.h"

#include <string>
#include <string_view>
#include <vector>

namespace wtn {

// Where an area's number stands: its text's place and, where it stands
// outside its area, its leader from the area's centre, as searched (leader)
// and as drawn (drawn: stopped short of the number and of the texts over
// the centre). tied: placed in the figure's band by place_tied_label. reads
// is false for the number that found no legible place and stands where a
// line or a text beside it strikes it; stray is true for one that stands
// farther off its centre than its own moves reach, with no leader (the path
// to it slipped through a gap in the diagram's lines, a row line broken
// behind a level's text): nothing tells which area it numbers.
struct AreaNumberPlace {
    double x = 0.0;
    double y = 0.0;
    bool tied = false;
    std::vector<InkLine> leader;
    std::vector<InkLine> drawn;
    bool reads = true;
    bool stray = false;
};

// How a number's leader stands to the leaders of the numbers before it:
// free to cross them; kept off them where a legible place allows, else
// crossing; or kept off them only, the search that may cross not made (a
// number placed again to mend a crossing, which only an uncrossed place
// mends).
enum class NumberLeaders { may_cross, kept_apart, apart_only };

// An area's number, centred on its centroid: a thin area's sides (or a
// dashed diagonal) would strike it, so it moves the least that clears it, up
// or down first, then toward the diagram's open side (away_x +1 right, -1
// left). The number that finds no clear place stays centred. centroids, the
// centres of all the diagram's areas, keep each area's centre free of the
// other areas' numbers. number_leaders, when given, holds the leaders of the
// numbers placed before it, which its own leader crosses or keeps off as
// leaders says, as it does every other leader of the figure. Nothing is
// written nor noted into the ink.
AreaNumberPlace place_area_number(const FigureKit& kit, FigurePoint centroid,
                                  std::string_view number, double away_x,
                                  const std::vector<FigurePoint>& centroids,
                                  const std::vector<InkLine>* number_leaders,
                                  NumberLeaders leaders);

// The number drawn at its place, with its leader, and noted into the ink.
void draw_placed_area_number(DrawingFile& file, const FigureKit& kit, const AreaNumberPlace& place,
                             std::string_view number);

// One number placed and drawn, keeping its leader off number_leaders, to
// which it is added.
void draw_area_number(DrawingFile& file, const FigureKit& kit, FigurePoint centroid,
                      std::string_view number, double away_x,
                      const std::vector<FigurePoint>& centroids = {},
                      std::vector<InkLine>* number_leaders = nullptr);

// Every area number of a diagram (numbers[k] at centroids[k]), placed in
// order, each keeping its leader off the leaders before it. Where that
// leaves a number with no legible place (the earlier numbers took the
// places it had), the figure's numbers are placed again with leaders that
// may cross, and that arrangement is drawn when it leaves fewer numbers
// struck: a crossing can still be followed, a struck number cannot be read.
void draw_area_numbers(DrawingFile& file, const FigureKit& kit,
                       const std::vector<FigurePoint>& centroids,
                       const std::vector<std::string>& numbers, double away_x);

} // namespace wtn
