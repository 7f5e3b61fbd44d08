// A series of value labels down a diagram placed as one column in the order
// of their points. Each label placed alone where its own spot is clear ends
// up under a later point's label or with a leader across a neighbour's
// where the points crowd (thin layers, a dense pressure diagram). Here the
// labels stack a line pitch apart in the order of their points, each as near
// its point's depth as its neighbours allow, and each leader runs level from
// its point out to one upright, slants from there to the column's near edge
// at its label's depth and ends in the label's underline. The slants all
// span the same strip between the upright and the column, in the order of
// their points at both ends, so no two leaders cross.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_labels.h"

#include <string>
#include <vector>

namespace wtn {

// Labels of one line stand this many text heights apart; a label's second
// line takes this many more.
inline constexpr double kValueLabelPitchLines = 1.5;
inline constexpr double kValueSecondLineLines = 1.25;

// A label of the column: its point, its text and, when it differs, a second
// line under the underline.
struct ColumnValueLabel {
    PagePoint anchor;
    std::string text1;
    std::string text2;
    bool two_lines() const { return text1 != text2; }
};

// The depths (page Y of the underlines) of the labels, given in the order of
// their points from the top down, stacked a line apart (a two-line label
// takes its second line's room too) within [top, bottom] where they fit.
std::vector<double> value_column_depths(const FigureKit& kit,
                                        const std::vector<ColumnValueLabel>& labels, double top,
                                        double bottom);

// Where a column's leaders bend: upright_x, where the level part from each
// point ends, and edge_x, the column's near edge, where every slant ends;
// the label's underline starts at x (its near end, edge_x or beyond).
struct ColumnLeader {
    double upright_x = 0.0;
    double edge_x = 0.0;
};

// The length of leader a (page units) that runs closer to leader b than
// two leaders keep apart (blanks::kLeaderToLeaderMm) yet not on one stroke
// with it; where two leaders of a column run so over blanks::kBundleRunMm
// or more, they read as one stroke and neither can be followed to its point.
double bundled_run(const InkLine& a, const InkLine& b);
// The same of two leaders of several strokes each (a level part and a
// slant): the length of a's strokes closer to b's nearest stroke than the
// leader gap (grown by slack), yet not on one stroke with it.
double bundled_run(const std::vector<InkLine>& a, const std::vector<InkLine>& b,
                   double slack = 0.0);

// True when the leader runs in a bundle with one of leaders: closer than
// two leaders keep apart over blanks::kBundleRunMm or more, where the two
// read as one stroke.
bool runs_in_bundle(const std::vector<InkLine>& leaders, const InkLine& leader);

// Whether a leader whose free end is tie ends in a knot with the strokes of
// another: closer to them than two leaders keep apart, so that neither end
// can be told to its text.
bool ends_in_knot(PagePoint tie, const std::vector<InkLine>& other);

// Where a column's leaders start, each on its level (page Y levels[i], in
// the column's order) and running straight to its label's end ends[i].
// Leaders of levels closer than two leaders keep apart, all starting at
// from, end in a knot: each starts instead at the nearest place along its
// level from from, in steps of that gap (out toward its label first, then as
// far back), where it ends in a knot with no leader before it nor one
// before it with it, within half the way to its end either way; where none
// is clear it starts at from.
std::vector<double> leader_starts(const std::vector<double>& levels,
                                  const std::vector<PagePoint>& ends, double from);

// The label's texts, its underline at depth and its leader from its point;
// the leader's level part gives way behind the boxes of gaps (labels of
// another column that it passes).
void draw_column_value_label(DrawingFile& file, const FigureKit& kit, const ColumnValueLabel& label,
                             const ColumnLeader& leader, double x, double depth, LabelSide side,
                             const std::vector<LabelBox>& gaps = {});

} // namespace wtn
