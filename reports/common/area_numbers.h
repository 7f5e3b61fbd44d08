// The numbers of a diagram's areas (the force calculation's triangles of
// the external-force and wave-load figures), placed by the placement engine
// (placement_engine.h): each stands inside its area, near its centre, or is
// tied to the centre by a straight leader, a full blank clear of every
// other text on its line.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_points.h"

#include <optional>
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

// The numbers of areas too thin to hold them (a strip of thin layers),
// each standing on its area's band: level with its area's centre, its box
// as near the centre as the room between from_x and the band's end
// (band_ends[k]) allows, two blank cells clear of the texts given and of the
// numbers before it that share its line or stand half a line over or under
// it: past those that share its line, so that numbers along a band read in
// their order from the wall outward, and in the first room between those
// half a line off it. Where that costs no number its place, each keeps the
// lines' cut blank either side further off, so that its band's lines run
// on between it and the text beside it rather than as a colon's strokes. The figure's lines give
// way about them (they are the gaps of its lines), as about a level's text, so that no leader is
// needed and none can cross. An area whose band ends before from_x is not thin; a number with no
// room short of its band's end has no place here (nullopt) and is left to the placement about its
// centre.
struct BandNumber {
    double x = 0.0; // where its text starts
    double y = 0.0; // its text's foot
    LabelBox box;
};
std::vector<std::optional<BandNumber>>
band_number_places(const FigureKit& kit, const std::vector<FigurePoint>& centroids,
                   const std::vector<std::string>& numbers, const std::vector<double>& band_ends,
                   double from_x, const std::vector<LabelBox>& texts);

// The numbers about their centres as draw_area_numbers places them, with
// the centres of all the figure's areas to keep off (others).
void draw_area_numbers_among(DrawingFile& file, const FigureKit& kit,
                             const std::vector<FigurePoint>& centroids,
                             const std::vector<std::string>& numbers, double away_x,
                             const std::vector<FigurePoint>& others);

// One number, the other areas' centres given (its own among them or not).
void draw_area_number(DrawingFile& file, const FigureKit& kit, FigurePoint centroid,
                      std::string_view number, double away_x,
                      const std::vector<FigurePoint>& centroids = {});

} // namespace wtn
