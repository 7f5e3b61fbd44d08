// The level texts of one side of the design-condition drawing placed as one
// column in the order of their levels. Levels closer than a text line apart
// (a sea of small tide range, thin layers) would print their texts over one
// another: the texts are stacked a line pitch apart, each as near its own
// line as its neighbours allow, and a text that left its line is tied to it
// by a leader. The leaders of a group of levels (those over the seabed,
// those under it) start on one upright beside the group's texts and end on
// their lines a fixed step further out; with the texts and their lines in
// the same order no two leaders cross. Texts printing the same level are
// joined into one ("H.H.W.L.=H.W.L. +1.50").
#pragma once

#include "figure_kit.h"
#include "figure_placement.h"

#include <optional>
#include <string>
#include <vector>

namespace wtn {

// A level text wanted on its line: name (empty for a bare level) and the
// printed value; with water_mark, the water-level mark stands before it.
// join marks the texts that may share one text with another of the same
// printed value.
struct WaveSideLevel {
    double level = 0.0;
    double line_y = 0.0;
    std::string name;
    std::string value;
    bool water_mark = false;
    bool join = false;
};

// Which edge of the window the side's texts stand at: the sea side's start
// at its left edge, the land side's end at its right edge.
enum class SideEdge { left, right };

// A band of the figure the texts of a group of levels keep to (page Y,
// downward, of the texts' feet). A group too tall for the band may rise to
// crowded_top, where it has one, rather than run past the bottom: over the
// bottom stands the group's lowest line, and a text pushed under it would
// stand in the ground's hatching among the levels below.
struct SideBand {
    double top = 0.0;
    double bottom = 0.0;
    std::optional<double> crowded_top;
};

// A placed text: its foot at (x, y); its mark's tip, when it has one, at
// (mark_x, y); the lines of its underline and leader when it left its line.
struct PlacedSideText {
    std::string text;
    double level = 0.0;
    double x = 0.0;
    double y = 0.0;
    double line_y = 0.0;
    bool water_mark = false;
    double mark_x = 0.0;
    LabelBox box;
    std::vector<InkLine> leader;
};

// The texts printing the same value among those marked join, from the
// highest level down, made one: the names joined by "=" in that order.
std::vector<WaveSideLevel> join_equal_wave_levels(std::vector<WaveSideLevel> levels);

// The side's texts placed: levels sorted by level, highest first, each
// group (levels within one band) stacked in its band a pitch apart. anchor_x
// is where the texts start (left edge) or end (right edge).
struct SideGroup {
    std::vector<WaveSideLevel> levels;
    SideBand band;
};
std::vector<PlacedSideText> place_side_texts(const FigureKit& kit, std::vector<SideGroup> groups,
                                             SideEdge edge, double anchor_x);

// Where the leaders of the side's texts under below_y (page Y) meet their
// lines, as tie_to_lines draws them: beyond the group's widest text by the
// upright's gap and the leaders' run. None where no text stands there.
std::optional<double> column_line_end(const FigureKit& kit,
                                      const std::vector<PlacedSideText>& texts, SideEdge edge,
                                      double below_y);

// The boxes of the placed texts and marks that a level line at line_y would
// strike or run along the head of: those of every text but the ones
// standing on that line. The figure's lines give way behind them.
std::vector<LabelBox> side_text_boxes(const std::vector<PlacedSideText>& texts, double line_y);

} // namespace wtn
