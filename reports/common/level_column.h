// A side's level texts stacked in one column in the order of their levels.
// Where a figure's levels lie closer than a text line apart (thin layers,
// tides of a small range), placing each text alone moves it wherever the
// figure is clear, and the texts end up out of order. Stacking them as one
// column keeps the order by construction: each text stands as near its own
// line as its neighbours allow, and a text that had to move is tied to its
// line by a leader. With the texts and their lines in the same order, and the
// leaders starting on one upright line beside the column, no two leaders
// cross.
#pragma once

#include "figure_kit.h"
#include "figure_placement.h"
#include "ink_index.h"
#include "level_order.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wtn {

// The depths (page Y, downward) of a column of texts wanted at the given
// depths, which the caller gives in the order of their levels, highest level
// first (so nondecreasing). Each text is at least pitch below the one before
// it; the sum of the squared moves from the wanted depths is the least such
// stacking allows (adjacent texts pushed apart move as one block about the
// mean of their wants). The column keeps within [top, bottom] where it fits
// (pitch times the gaps); where it does not, it starts at top and runs past
// bottom, and fits_band in the result says so.
struct LevelColumn {
    std::vector<double> depths;
    bool fits_band = true;
};
LevelColumn stack_level_column(const std::vector<double>& wanted, double pitch, double top,
                               double bottom);

// A leader of a column's text to its line, its foot yet to be found: it
// starts where the text's underline starts beside the column (start; the
// underline runs on to underline_to) and ends on its line (page Y line_y)
// at a foot from nearest (page X, the column's side) back to farthest. The
// line is drawn from line_from to the foot, or to line_to where it is drawn
// whole whatever the foot (a ground's run).
struct FanLeader {
    PagePoint start;
    double underline_to = 0.0;
    double line_y = 0.0;
    double nearest = 0.0;
    double farthest = 0.0;
    double line_from = 0.0;
    std::optional<double> line_to;
};

// The feet of a column's leaders, given in the order of the texts down
// the column. Where levels lie closer than the texts can stand, leaders
// ending at one foot run side by side from the column to their lines and
// meet in a knot there. Each foot is instead the nearest to the column
// from which its leader keeps gap from every other leader over its whole
// course and crosses no other leader's line or underline, no line of
// keep_off (the lines of the levels whose texts stand on them) and none
// that clear refuses: the leaders fan out over as deep a band as they
// need. A leader running down from its line passes the lines of the levels
// under it, which end short of it: the leaders of the texts moved down are
// laid from the column's top down, those of the texts moved up from its
// foot up, each further back than those before it wherever they meet. A
// leader with no such foot between nearest and farthest ends at nearest.
std::vector<double> fan_leader_feet(const std::vector<FanLeader>& leaders, double gap, double step,
                                    const std::vector<InkLine>& keep_off,
                                    const std::function<bool(const InkLine&)>& clear = {});

// The feet of fans laid before, by their leaders, gap, step and the lines
// kept off: a fan's feet hang on these alone, not on the figure's ink, so
// the figures of one case, which draw the same levels and try the same
// columns for them, lay each fan once.
class FanFeetMemo {
  public:
    std::vector<double> feet(const std::vector<FanLeader>& leaders, double gap, double step,
                             const std::vector<InkLine>& keep_off);

  private:
    std::map<std::vector<double>, std::vector<double>> laid_;
};

// A level drawn as a run of a line the figure holds already (a ground's
// step, an embankment's top): its text, the run's page Y and its ends'
// page X, the far end (where its text is wanted, two characters short of
// it) on the right.
struct RunLevel {
    std::string text;
    double level = 0.0;
    double y = 0.0;
    double left = 0.0;
    double right = 0.0;
};

// Where a run's level text stands: at its place on the run (no leader), or
// tied by a leader from its underline's end to a point of the run.
struct RunLevelPlace {
    double x = 0.0;
    double y = 0.0;
    LevelTextPlace tie;
};

// True when the leader, short of its ends, crosses a line of the index but
// those it may cross (none where may_cross is empty).
bool leader_crosses_lines(const InkIndex& index, const InkLine& leader,
                          const std::function<bool(const InkLine&)>& may_cross = {});

// The runs' texts placed through the placement engine into the index, each
// at its run: on the run's line from two characters short of its far end in
// to a character from its near end, or at its height two characters past
// either end; else at the nearest clear place within a few text lines over
// or under it and a few characters past its ends, tied to the run by a
// leader that crosses no line of the figure but those may_cross names (a
// surcharge block's over the run). Every place keeps the order of levels
// with the level texts placed (placed). allowed refuses the places the
// caller keeps clear (a surcharge block's band over the ground). A run none of whose places is
// clear has none: the caller prints its level otherwise or the figure says it drew a level it did
// not print.
std::vector<std::optional<RunLevelPlace>>
place_run_levels(const FigureKit& kit, InkIndex& index, const std::vector<RunLevel>& runs,
                 const std::vector<PlacedLevelText>& placed,
                 const std::function<bool(const LabelBox&, const std::optional<InkLine>&)>& allowed,
                 const std::function<bool(const InkLine&)>& may_cross = {});

} // namespace wtn
