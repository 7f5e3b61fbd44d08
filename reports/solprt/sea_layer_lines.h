// The sea side's layer lines of the design-condition figure as drawn: a
// layer boundary is ground, and runs only under the design seabed. Where the
// seabed slopes down away from the wall it falls through the boundaries
// under it at the wall, and each of those ends where it meets the seabed's
// line; the water stands over the seabed, with no layer line in it.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"

#include <array>
#include <optional>

namespace wtn {

// Page X where the sea-side line, running out from the wall level at its
// page Y, meets the design seabed's line drawn from the wall at the seabed's
// angle; none where it runs under the seabed to its far end.
std::optional<int> seabed_meets_line(const EarthPressureReport& report, const FigureLine& line);

// The sea side's mapped lines, each ended where it meets the seabed's line.
std::array<FigureLine, kBoundaryLineRoom> sea_lines_under_seabed(const EarthPressureReport& report);

// The level of each sea-side line the seabed cuts short, by the end it has
// under the seabed: on its line, under it in the layer below with a leader
// up to it (so long as the line holds the leader's foot and the layer the
// text: the leader crosses no other line), or beside the line's end out
// over the seabed on its level; the place nearest two characters in from
// where the line meets the seabed that is clear of the figure (the side's
// column noted before). None whose level the soil table prints; a level
// with no clear place stands on its line and counts the figure crowded.
// drawn: the side's lines as drawn (each ends at the seabed or, where the
// side's column cuts it short, nearer the wall).
void draw_levels_cut_by_seabed(DrawingFile& file, const EarthPressureReport& report,
                               const std::array<FigureLine, kBoundaryLineRoom>& drawn);

} // namespace wtn
