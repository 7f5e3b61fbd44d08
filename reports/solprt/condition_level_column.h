// The level texts of one side of the design-condition figure as one column.
// A side prints its layer boundaries, its soil bottom and its water and
// seabed levels; on a detailed section these lie closer than a text line.
// The side's texts are collected with their levels, a level printed twice is
// printed once ("H.W.L.=L.W.L. +1.50"), and the texts are stacked in the
// order of their levels. Where every text stands on its own line clear of
// the figure, the side looks as a plain section always did; otherwise the
// side's lines are cut short and the column stands beyond their ends, each
// text tied to its line's end by a leader from one upright beside the
// column. With the texts and their lines in the same order, no two leaders
// cross. The placement sorts once and stacks once: no search.
#pragma once

#include "figure_kit.h"
#include "figure_placement.h"
#include "figure_points.h"

#include <limits>
#include <string>
#include <vector>

namespace wtn {

// One level a side prints: a named level ("R.W.L.", "H.W.L.", "D.L.") or a
// layer boundary (no name); the page Y of its line; where its text stands
// on its line in a plain figure; and, for a water level, where its mark
// stands on its line there. A boundary in_table has its level printed by
// the side's soil table, as the range of a layer's row.
struct SideLevel {
    std::string name;
    double level = 0.0;
    double line_y = 0.0;
    double plain_x = 0.0;
    bool water = false;
    double plain_mark_x = 0.0;
    bool in_table = false;
    // Where a line that ends short of the side's other lines ends (page X):
    // a ground's step ending before the figure's edge. NaN: the line runs
    // out with the others.
    double line_far = std::numeric_limits<double>::quiet_NaN();
    // Where such a line starts (page X), nearer the wall.
    double line_near = std::numeric_limits<double>::quiet_NaN();
};

// A point of the ground surface as drawn: its level and its page point.
struct GroundVertex {
    double level = 0.0;
    double x = 0.0;
    double y = 0.0;
};

// The levels of the ground's steps and an embankment's top: every run of
// the ground surface (its points from the wall out) between two points
// drawn at one level (one page Y) at least a full-width cell apart, save those at a level printed
// already (printed: the ground top's own mark at the wall). Each text stands on its run two
// characters short of its far end (text_width and the width of each text by printed).
std::vector<SideLevel> ground_step_levels(const FigureKit& kit,
                                          const std::vector<GroundVertex>& ground,
                                          const std::vector<double>& printed);

// The levels a side's column prints where its texts cannot stand on their
// lines: the named levels, and the layer boundaries the soil table does not
// print. Where layers too thin for their numbers crowd the wall their lines
// lie closer than a leader can be told from the next one; their levels are
// read from their rows' ranges in the table instead.
std::vector<SideLevel> levels_off_the_table(const std::vector<SideLevel>& levels);

// One text of a side: the levels that print the same value joined, the
// highest first (the caller's order among equal levels).
struct ColumnText {
    std::string text;
    double level = 0.0;
    double line_y = 0.0;
    double plain_x = 0.0;
    bool water = false;
    double plain_mark_x = 0.0;
    double line_far = std::numeric_limits<double>::quiet_NaN();
};

// The side's texts in the order of their levels, highest first.
std::vector<ColumnText> join_equal_levels(std::vector<SideLevel> levels);

// Which way a side's lines run out from the wall: the column stands beyond
// their ends on that side.
enum class LinesRun { right, left };

// A text of the side placed: its start and baseline, the water mark on its
// line (water levels), and its underline and leader when it stands off its
// line or beyond its line's end. A raised text stands above the column's
// parting line for want of room under it, its leader running down across
// the parting line to its line; under_parting marks the texts stacked under
// that line (their places hang on the line alone).
struct ColumnPlace {
    std::string text;
    double level = 0.0;
    double line_y = 0.0;
    double x = 0.0;
    double y = 0.0;
    bool water = false;
    double mark_x = 0.0;
    LevelTextPlace tie;
    bool raised = false;
    bool under_parting = false;
    // A ground's step's text at its own run (on it, or tied to it by a
    // leader), no text of the column.
    bool at_run = false;
};

// A side's placed texts and, when they stand as a column beyond the lines,
// the X its lines are cut at.
struct SideColumn {
    std::vector<ColumnPlace> texts;
    bool beyond_lines = false;
    double line_end = 0.0;
};

// The texts on their own lines at their plain places, when their lines lie
// at least a column's pitch apart (else none).
bool levels_stand_apart(const FigureKit& kit, const std::vector<ColumnText>& texts);
SideColumn plain_side_column(const std::vector<ColumnText>& texts);
// The room of a column's baselines (page Y): [top, bottom]. Where parted,
// a line across the column (the ground surface) runs between page Y
// part_top and part_bottom there: the texts of lines above it stand above
// it, the others under it.
struct ColumnRoom {
    double top = 0.0;
    double bottom = 0.0;
    bool parted = false;
    double part_top = 0.0;
    double part_bottom = 0.0;
};

// The column beyond the lines, which end at line_end: stacked within its
// room, each text as near its line's depth as its neighbours allow.
SideColumn stacked_side_column(const FigureKit& kit, const std::vector<ColumnText>& texts,
                               double line_end, LinesRun run, const ColumnRoom& room);
// A column's leaders all end at the lines' cut end, each on its own line:
// where two lines lie closer than two leaders keep apart, their ends meet
// in a knot and neither can be followed to its text. The leaders' ends are
// placed together instead, as one set of texts in the placement engine:
// each may end anywhere along its line within half its run from the cut
// end (a short line's leader only further in), in steps of the leader
// gap, the nearer the better; no end comes within that gap of another
// leader, no leader crosses another's nor an underline of the column, nor
// runs through a text of it, and where leaders would cross, the engine's
// repairs trade their ends. The arrangement is then read as drawn: a leader
// that crosses another line of the side as it stands (run on overrun past
// its own tie), or a line that so crosses a leader, gives up that end (the
// one moved further from the cut end) and the set is placed again. A text
// left with no end ends at the cut end. lines: the side's lines from the
// wall; those with no text in the column end short of the leaders.
SideColumn untie_leader_ends(const FigureKit& kit, SideColumn column,
                             const std::vector<FigureLine>& lines, LinesRun run, double overrun);

// The width of the column's widest text.
double column_width(const FigureKit& kit, const std::vector<ColumnText>& texts);

// The least distance between two texts of a column: a text line and a little.
double column_pitch(const FigureKit& kit);

// The room of a column's baselines in the figure's band: a text line under
// its head, half a text height above its foot.
ColumnRoom column_band(const FigureKit& kit);

} // namespace wtn
