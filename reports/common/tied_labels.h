// The last place of a figure's text that its own moves (along its line, to
// its free side) could not clear: anywhere in the figure's band, the clear
// place nearest to where it was wanted, tied to the point it names by a
// leader. The band of a figure always leaves room beside or under its
// drawing, and a leader may bend once to leave a point hemmed in by texts,
// so a text placed here does not stay struck where it was wanted.
#pragma once

#include "drawing_file.h"
#include "figure_kit.h"
#include "figure_placement.h"
#include "ink_index.h"

#include <functional>
#include <vector>

namespace wtn {

// Every move of the box wanted by whole steps that keeps it inside the band
// of the figure (frame_bounds), nearest to where it was wanted first; none
// for a figure whose frame has no area.
std::vector<LabelShift> band_shifts_nearest_first(const FigureInk& ink, const LabelBox& wanted,
                                                  double step);

// Where the text moved and, when it no longer stands at its anchor, its
// leader: one stroke from the anchor to the nearest point of the text's box,
// or two with a bend between. placed is false (no move) only when the band
// holds no clear place that a leader reaches.
struct TiedLabelPlace {
    LabelShift shift;
    bool placed = false;
    std::vector<InkLine> leader;
};

// The nearest clear place of the box wanted in the band of the kit's figure
// (box_is_clear), among the candidate places of a grid of a quarter text
// height (candidate_places: every place near it, a coarser grid further off), whose leader from
// anchor strikes no text nor mark (a quarter cell off each) but the ones
// drawn over the anchor itself, and passes none where draw_tied_leader
// would cut it round one (each stroke is tested as it is drawn, so a leader
// placed here is drawn whole): a straight leader where one reaches a clear
// place, else one bent once at a point near the anchor. A place within half
// a text height of the anchor needs no leader.
TiedLabelPlace place_tied_label(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor);

// The clear places of the box wanted among the band's candidate places,
// nearest first: the same
// for every anchor a label may be tied to, tested once and then tried from
// each anchor in turn (the search then costs O(places) clearness tests and
// O(anchors x clear places) leader tests).
std::vector<LabelShift> clear_band_places(const FigureKit& kit, const LabelBox& wanted);
// The same on an index of the figure's ink the caller keeps (and grows as
// it places), built once for all its searches.
std::vector<LabelShift> clear_band_places(const FigureKit& kit, const InkIndex& index,
                                          const LabelBox& wanted);
// The same, of the places whose box `within` keeps alone (asked before the
// place is tested for clear, so that a caller that wants part of the band
// pays for the tests of that part).
std::vector<LabelShift> clear_band_places(const FigureKit& kit, const InkIndex& index,
                                          const LabelBox& wanted,
                                          const std::function<bool(const LabelBox&)>& within);

// As above, from the clear places clear_band_places gave for wanted.
TiedLabelPlace place_tied_label(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor,
                                const std::vector<LabelShift>& clear_places);
// The same on an index of the kit's ink as it stands, which the caller
// built for its clear places.
TiedLabelPlace place_tied_label(const FigureKit& kit, const InkIndex& index, const LabelBox& wanted,
                                PagePoint anchor, const std::vector<LabelShift>& clear_places);

// The leader of a placed text, drawn and noted into the kit's ink: its pieces
// outside the texts and marks it passes (those over its anchor).
void draw_tied_leader(DrawingFile& file, const FigureKit& kit, const TiedLabelPlace& place);

// The pieces of a leader's stroke that are drawn: those outside the texts
// and marks it passes (those over its anchor).
std::vector<InkLine> tied_leader_pieces(const FigureKit& kit, const InkLine& stroke);

} // namespace wtn
