// Where a label of a figure goes so that it can be read: clear of every line
// drawn so far (the line it labels, the lines it sits between, the sides of
// diagrams and wedges) and of every text and mark already placed. A label
// that would be struck moves along its own line or to its free side, the
// nearest clear place first; a mark that would cover a label moves the
// label. All in page units (Y downward), before the sheet stage.
#pragma once

#include "figure_blanks.h"
#include "figure_kit.h"

#include <functional>
#include <string_view>
#include <vector>

namespace wtn {

class InkIndex;

// A straight line drawn in the figure.
struct InkLine {
    PagePoint a;
    PagePoint b;
};

// What a figure holds so far: its lines and the boxes of its texts and
// marks, and the frame and title band its labels stay inside.
// text_gap is the blank a label keeps from a text or mark beside it on its
// line: two texts closer than that read as one ("-15.50" and "γ = 19.500"
// as "-15.50γ = 19.500").
// reserved holds room a text keeps clear of that holds no ink of its own
// (the blank kept about a label so that another does not read as one with
// it): a leader may cross it.
// leaders holds the leaders and underlines of the texts tied to their
// points so far (they are among the lines too): a later leader may cross a
// line of the drawing but none of these, or two texts would read as each
// other's.
// line_blank is the blank a text keeps across from a line beside it or
// ending at it: a line run up to a text's first character reads as part of
// it ("-9.40" as a dash). A line along its foot or head does not count.
// crowded counts the texts drawn where no clear place was left for them:
// a figure that ends crowded is drawn again at a smaller scale.
struct FigureInk {
    std::vector<InkLine> lines;
    std::vector<LabelBox> boxes;
    std::vector<InkLine> frame;
    double text_gap = 0.0;
    double line_blank = 0.0;
    std::vector<LabelBox> reserved{};
    std::vector<InkLine> leaders{};
    int crowded = 0;
};

// The blank two texts on one line keep: that of plain texts, or that of
// values (a level, a layer's constants, a load), which read as one entry
// closer than two blank cells ("φ =28.0° -13.60").
enum class TextsOnALine { texts, values };

// The ink of one figure while it is drawn: set up with the frame, kept by
// the kit while the scope lives, so that every label keeps clear of the
// lines, texts and marks drawn before it.
class FigureInkScope {
  public:
    FigureInkScope(FigureKit& kit, bool landscape, TextsOnALine apart = TextsOnALine::texts);
    ~FigureInkScope() { kit_.ink = nullptr; }
    FigureInkScope(const FigureInkScope&) = delete;
    FigureInkScope& operator=(const FigureInkScope&) = delete;

  private:
    FigureKit& kit_;
    FigureInk ink_;
};

void add_ink_line(FigureInk& ink, double x1, double y1, double x2, double y2);
void add_ink_box(FigureInk& ink, const LabelBox& box);

// The frame and the title-band line of the kit's figure (drawn on the sheet
// as they are), as lines in the figure's own coordinates.
void add_frame_ink(FigureInk& ink, const FigureKit& kit, bool landscape);

// The same into the kit's ink, when the figure keeps one.
void note_line(const FigureKit& kit, double x1, double y1, double x2, double y2);
void note_box(const FigureKit& kit, const LabelBox& box);

// A stroke of a leader (or a tied text's underline) among the kit's
// leaders, once however often it is noted; the caller notes or draws it as
// a line.
void note_leader_stroke(const FigureKit& kit, const InkLine& stroke);

// True when the two segments cross each other at a point inside both
// (inline: the figures ask it of every pair of leaders and lines).
inline bool segments_cross(const InkLine& p, const InkLine& q) {
    auto side = [](PagePoint a, PagePoint b, PagePoint c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    return side(q.a, q.b, p.a) * side(q.a, q.b, p.b) < 0.0 &&
           side(p.a, p.b, q.a) * side(p.a, p.b, q.b) < 0.0;
}

// The nearest point of the segment to the point.
PagePoint nearest_on_segment(PagePoint p, const InkLine& line);
// The distance from the point to the nearest point of the segment.
double distance_to_segment(PagePoint p, const InkLine& line);

// True when the stroke crosses one of the leaders given.
bool crosses_a_leader(const std::vector<InkLine>& leaders, const InkLine& stroke);

// The box of the printed characters of text written at (x, y): from its
// first to its last character that is not a blank, from y up by one text
// height and the rise of a raised character ("\\U2").
LabelBox text_box(const FigureKit& kit, double x, double y, std::string_view text);

// The part [t0, t1] of the segment from start to start + delta (t from 0
// at start to 1 at its end) that lies inside box, both in the same
// coordinates (Y downward); false when the segment misses the box.
bool segment_part_in_box(PagePoint start, PagePoint delta, const LabelBox& box, double& t0,
                         double& t1);

// True when the line passes through the inside of the box. A line along an
// edge (an underline, the line a level stands on) does not count: the box is
// first shrunk by blanks::kBoxEdgeUnits on its head and sides, by kBoxFootUnits on
// its foot, where the characters stand.
bool line_strikes_box(const InkLine& line, const LabelBox& box);

// True when the line strikes the box or passes within blank of its two
// ends (its head and foot as line_strikes_box).
bool line_touches_box(const InkLine& line, const LabelBox& box, double blank);

// True when an end of the line stands within blank beside the box, or over
// its span, at any height of it: at the height of the text's head or foot
// too, where a line running on along them may pass (an underline ending by
// the first character of a text whose head it is level with reads as
// touching it).
bool line_ends_beside_box(const InkLine& line, const LabelBox& box, double blank);

// True when the line strikes any of the boxes.
bool line_strikes_any_box(const InkLine& line, const std::vector<LabelBox>& boxes);

// The pieces of the line left outside every box it strikes or passes
// within part of a blank of beside the text, each stopping blank page
// units short of the box (a line cut right at a text runs into its first
// and last characters: "-9.40" reads as a dash), in order from its start;
// a box it only touches along its head or foot leaves it whole.
std::vector<InkLine> line_pieces_outside(const InkLine& line, const std::vector<LabelBox>& boxes,
                                         double blank);

// True when line_pieces_outside cuts the line round the box; a box that
// does lies within line_cut_reach(blank) of the line.
bool line_cut_by_box(const InkLine& line, const LabelBox& box, double blank);
double line_cut_reach(double blank);

// The leader cut where it comes within gap of the box it runs to: its end
// stands a blank off the text rather than on its writing.
InkLine stopped_short(const InkLine& leader, const LabelBox& box, double gap);

// True when the line passes within part of blank of the box on any side,
// its foot too: a text that stands on no line of its own (an area's number)
// reads as touched by it.
bool line_near_box(const InkLine& line, const LabelBox& box, double blank);

// How far beyond a box line_near_box can find a line, for searches that
// look only at the ink about the box.
double line_near_reach(double blank);

// The blank a line cut round a text of the kit's size stops short of it.
double line_text_blank(const FigureKit& kit);

// True when the insides of the two boxes meet.
bool boxes_overlap(const LabelBox& a, const LabelBox& b);

// Two texts stand on one line when they share more than this part of the
// lower one's height (the table of blanks').
using blanks::kSameLineShare;

// True when the two boxes stand on one line (kSameLineShare) and less than
// gap apart along it, or overlap.
bool boxes_run_together(const LabelBox& a, const LabelBox& b, double gap);

// True when no box sharing more than share of the lower height with b stands
// within gap of it beside it (numbers of digits alone read as one, the
// second as raised or lowered digits, from a quarter of a line shared).
bool stands_apart(const LabelBox& b, const std::vector<LabelBox>& boxes, double gap, double share);

// The figure's band: the box its frame encloses less the title band, which
// holds the title alone (no area when the figure's frame has none).
LabelBox frame_bounds(const FigureInk& ink);

// True when the box lies inside the figure's band (always, for a figure
// whose frame has no area).
bool within_frame(const FigureInk& ink, const LabelBox& box);

// The part of the ink that can bear on a text placed anywhere inside region
// (its lines, texts and reserved room that meet the region) and the whole
// frame. A caller grows the region by every reach its tests look beyond the
// text (the text gap, a leader's clearance): a text inside it is then judged
// against the part as against the whole ink, in steps that grow with the
// ink about the text instead of the whole figure's.
FigureInk ink_about(const FigureInk& ink, const LabelBox& region);

// True when no line of ink meets the box or comes within the ink's line
// blank of its ends, no box and no reserved room meets it, no box stands
// beside it on its line closer than the ink's text gap, and it lies inside
// the frame, the text gap off its sides.
bool box_is_clear(const FigureInk& ink, const LabelBox& box);

// How a label may move: along its own line (a unit direction; both ways
// unless one_way) at most along_reach, and to its free side (a unit
// direction) at most free_reach, in steps of step page units.
struct LabelMoves {
    PagePoint along{1.0, 0.0};
    bool one_way = false;
    double along_reach = 0.0;
    PagePoint free_side{0.0, 1.0};
    double free_reach = 0.0;
    double step = 1.0;
};

// The moves of a label of the kit's text size: a quarter text height a
// step, along its line as far as along_cells half-width cells, to the free
// side as far as free_lines text lines.
LabelMoves label_moves(const FigureKit& kit, PagePoint along, double along_cells,
                       PagePoint free_side, double free_lines);

// How far a placed label moved from where it was wanted.
struct LabelShift {
    double dx = 0.0;
    double dy = 0.0;
};

// Page units a side of the cells the ink about a label's reach is indexed
// by: about a text height.
inline constexpr double kLabelShiftCell = 70.0;

// The region every place of the box wanted within the moves' reach (either
// way along its line and to either side) lies in, grown by margin all round.
LabelBox moves_reach(const LabelBox& wanted, const LabelMoves& moves, double margin);

// The smallest move of the box wanted that leaves it clear of ink: along its
// line, to its free side or both, fewest steps first and at equal steps the
// one more along its line; no move when it is clear where wanted or when no
// move within reach clears it. A far reach is looked at within a budget
// of places: nearest places all, further ones on a coarser grid.
// also_clear, when given, is asked of each place too (the marks that move
// with the label, such as its underline and leader, tested by the caller).
LabelShift clear_label_shift(const FigureInk& ink, const LabelBox& wanted, const LabelMoves& moves,
                             const std::function<bool(const LabelShift&)>& also_clear = {});
// The same on an index of the figure's ink (or of the part of it about the
// reach), built once by a caller that searches more than once.
LabelShift clear_label_shift_on(const InkIndex& near, const LabelBox& wanted,
                                const LabelMoves& moves,
                                const std::function<bool(const LabelShift&)>& also_clear = {});

// Where a level's text stands and, when it left its line, the leader that
// ties it to its line: an underline under the text and a stroke from the
// underline's start to the line.
struct LevelTextPlace {
    LabelShift shift;
    bool has_leader = false;
    InkLine underline;
    InkLine leader;
};

// True when the line is flat enough to be a level's line.
bool is_level_line(const InkLine& line);

// How far about a text another level's line or text makes it read as that
// level's: across (page units beyond its ends) and up or down (beyond its
// head and foot).
struct BesideReach {
    double across = 0.0;
    double up_down = 0.0;
};
BesideReach beside_reach(const FigureKit& kit);

// True when line is another level's line (not the one at own_y) that runs
// within reach along the foot or the head of box.
bool level_line_beside(const InkLine& line, const LabelBox& box, double own_y,
                       const BesideReach& reach);

// True when a level's line other than the one at own_y runs along the foot
// or the head of box, over the box's width and a cell either side, or when
// another text or mark stands within half a text height above or below it:
// a text placed there reads as that level's or pairs with that text.
bool beside_other_level(const FigureKit& kit, const FigureInk& ink, const LabelBox& box,
                        double own_y);

// True when a vertical line of ink runs within half a full-width cell of
// the vertical leader over part of its length: the two would read as one.
bool runs_along_a_line(const FigureKit& kit, const FigureInk& ink, const InkLine& leader);

// The same for one line: true when line is upright, within near page units
// of the upright leader and beside part of its length.
bool upright_line_along(const InkLine& line, const InkLine& leader, double near);

// The strip near page units either side of an upright leader, over its
// length: the lines that may run along it meet it.
LabelBox leader_along(const InkLine& leader, double near);

// The place of a level's text wanted at wanted (a box standing on its line
// at page Y level_y, or hanging under it): on its line, moved the least
// along it; else off its line to its free side (up or down, moves.free_side),
// the least that clears it, with a leader to its line once it no longer
// touches the line (the other side where its free side holds no legible
// place). A text off its line never stands where another level's
// line runs along its foot or its head (it would read as that level's), and
// its leader strikes no text. No move when none within reach is legible.
// also_clear, when given, is asked of each place too (a bound the label
// keeps, such as its own side of the wall).
LevelTextPlace place_level_text(const FigureKit& kit, const LabelBox& wanted, double level_y,
                                const LabelMoves& moves,
                                const std::function<bool(const LabelShift&)>& also_clear = {});

// One place of a level's text, as place_level_text judges it: the text
// wanted, moved by shift off its level at level_y, is clear of the ink and
// legible there (no other level's line along its foot or head and, once it
// leaves its line, a leader that strikes no text nor runs along an upright
// line), judged on the ink about the place alone (index, of the figure's
// ink).
bool level_text_legible_at(const FigureKit& kit, const InkIndex& index, const LabelBox& wanted,
                           double level_y, const LabelShift& shift);

// The same but for the box's own clearance, which the caller judges (a text
// clear word by word, a line passing through the blank between its words):
// no other level's line along its foot or head and, off its line, a leader
// that strikes no text nor runs along an upright line.
bool level_text_legible_off_line(const FigureKit& kit, const InkIndex& index,
                                 const LabelBox& wanted, double level_y, const LabelShift& shift);

// The text wanted at that place: the shift, and its leader to its line when
// it no longer touches the line.
LevelTextPlace level_text_at(const FigureKit& kit, const LabelBox& wanted, double level_y,
                             const LabelShift& shift);

// The underline and leader of a level's text moved off its line, noted into
// the kit's ink before they are drawn, so labels placed later keep clear.
void note_level_leader(const FigureKit& kit, const LevelTextPlace& place);

// The strip of a label's underline at y under the label's box: it reaches
// past the underline by the edge clearance, so that a text it passes through
// meets it and a line along it does not count.
LabelBox underline_box(const LabelBox& label, double y);

// The highest point (smallest Y) of the figure's lines and boxes (not its
// frame) over the page X range [x1, x2], or none_found when nothing drawn
// lies over it.
double highest_ink(const FigureInk& ink, double x1, double x2, double none_found);

// The box of the water-level mark whose tip stands at (x, y).
LabelBox water_mark_box(double x, double y);

// The water-level mark whose tip stands at (x, y) noted into the kit's ink:
// its box, and its strokes, which a text standing on the mark's head must
// keep clear of as of any line.
void note_water_mark(const FigureKit& kit, double x, double y);

// The upright box around the hatching drawn under a level at (x, y) at the
// given angle (radians).
LabelBox hatching_box(int x, int y, double angle = 0.0);

// The box moved by shift.
LabelBox shifted(const LabelBox& box, const LabelShift& shift);

} // namespace wtn
