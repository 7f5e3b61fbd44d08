// The one placement engine of the figures' texts. Each text declares the
// places it may take (its candidates, each with a cost and, where it stands
// off what it names, the leader that ties it back), the blanks it keeps
// (figure_blanks.h) and its priority. One test says whether a place is
// clear; the engine places the texts, the highest priority first and each
// at its cheapest clear place, into one ink index that grows as they are
// placed, and then places again the few texts that came off worst, each
// given the first pick, keeping the arrangement that costs less; where a
// text prices the crossing of its leader with another's, the repairs untangle
// the crossings, trading the two texts' places or placing the crossing one
// first.
#pragma once

#include "figure_kit.h"
#include "figure_placement.h"
#include "ink_index.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace wtn {

// One place a text may take: its box, the leader that ties it to what it
// names (none where it stands by it) and what the place costs (page units of
// distance from where the text is wanted, and any penalty its text adds).
struct PlaceCandidate {
    LabelBox box;
    std::optional<InkLine> leader;
    double cost = 0.0;
    // A last resort's leader may cross other leaders, and pass the keep-off
    // boxes where they start: a crossing can still be followed, a struck
    // text cannot be read. Its cost says how late.
    bool may_cross = false;
};

// The blanks a text keeps from the ink about it, in page units of the kit's
// figure (from figure_blanks.h).
struct TextBlanks {
    // From another text sharing more than same_line_share of the lower
    // height with it.
    double to_text = 0.0;
    double same_line_share = 0.5;
    // A text that stands on no line of its own (a number) keeps this from a
    // line on every side, its head and foot too; zero for a text that may
    // stand on a line.
    double free_line_blank = 0.0;
    // The blank it keeps from every text's and mark's box all round, its
    // head and foot too (a hatching's strokes over a layer's number); zero
    // for none beyond to_text.
    double box_blank = 0.0;
    // The blank it keeps over or under a text that does not share its line,
    // where the two stand closer than to_text along it: nearer, a number
    // reads as that text's raised or lowered digits or as its second line.
    // Zero for none.
    double over_text = 0.0;
    // The blank its leader keeps from every text and mark, and its end
    // (by the text) from every line.
    double leader_to_text = 0.0;
    double leader_end_to_line = 0.0;
    // The blank its leader's start (at what it names) keeps from every
    // leader, and the starts of the leaders placed before it in the same
    // placement keep from its leader: two leaders' free ends closer than
    // that meet in a knot, and neither can be followed to its text. Zero
    // for none.
    double leader_start_to_leader = 0.0;
};

// The blanks of a number that names something else (an area's number): two
// blank cells from any text on its line, a line's blank all round.
TextBlanks number_blanks(const FigureKit& kit);

struct TextToPlace {
    std::vector<PlaceCandidate> candidates;
    TextBlanks blanks;
    int priority = 0;
    // Boxes this text may not cover though they hold no ink (the places
    // kept for other texts: another area's centre).
    std::vector<LabelBox> keep_off;
    // Texts standing at what this text names: its leader, starting there,
    // may pass beside them but not through them.
    std::vector<LabelBox> anchor_texts{};
    // What a candidate's leader adds to its cost for each leader of the
    // texts placed before it in the same placement that it crosses. Zero:
    // such a crossing is refused like that of any leader of the figure (but
    // by a may_cross candidate, at no cost). Above zero, it is priced
    // instead of refused, by a may_cross candidate too, so that the pass
    // takes a place whose leader crosses none of the others wherever one
    // costs less than the crossings, and the repair pass weighs the
    // crossings of each arrangement. The figure's leaders from before the
    // placement stay refused (but by a may_cross candidate) either way.
    double crossing_cost = 0.0;
    // What a candidate's box adds to its cost beside the box of each text j
    // placed before it in the same placement (a number under another's
    // digits, two numbers of a row out of their order), the texts' own
    // reading of a pair: the pass takes such a place only where it costs
    // less than the clear places left, and the repairs weigh each
    // arrangement's pairs. None: the pairs add nothing. It only adds: never
    // less than zero (the pass stops looking at a text's places at the first
    // whose own cost is no less than the best priced so far, and a trial
    // pass stops at the cost of the best arrangement; a pair that took cost
    // off would be missed). Debug builds check it.
    std::function<double(const LabelBox& box, std::size_t j, const LabelBox& placed)>
        beside_placed{};
};

// Where each text went: the index of its candidate, none where no
// candidate was clear.
using Placement = std::vector<std::optional<std::size_t>>;

class PlacementEngine {
  public:
    explicit PlacementEngine(InkIndex& index) : index_(index) {}

    // The one test of a place: the box is clear of the ink (lines by the
    // line blank, texts by the text blank, reserved room, inside the frame)
    // and of the text's own blanks and keep-off boxes; its leader runs
    // through no text (nor within the leader blank of one, but those at its
    // anchor), crosses no other leader and ends the line blank off every
    // line (a leader stopping on a line reads as tied to that line).
    bool is_clear(const TextToPlace& text, const PlaceCandidate& place) const;

    // Places every text, adding its box and leader to the index, and keeps
    // the room of its blank to the texts placed after it (reserved). Then
    // the repairs worst texts (none placed first, then the costliest) are
    // each tried at the head of the order; an arrangement that costs less
    // replaces the first. Where leaders cross at a price (crossing_cost),
    // up to repairs more trials follow, each for the costliest text whose
    // leader crosses another's: the two trade places, else it is placed
    // just before the text it crosses.
    Placement place(const std::vector<TextToPlace>& texts, std::size_t repairs);

    // The index the texts are placed into.
    InkIndex& index() { return index_; }

  private:
    // An arrangement of the texts: where each went, what it cost (its
    // crossings priced) and the text whose leader its own crossed first.
    struct Arrangement {
        Placement placement;
        std::vector<double> costs;
        std::vector<std::optional<std::size_t>> first_crossed;
    };
    // One greedy pass in the order given; returns its total cost.
    // A text given a box in toward takes a place about it (near_box) or
    // none. The pass stops once its cost reaches bound (the texts after
    // left unplaced), where it could no longer cost less.
    double pass(const std::vector<TextToPlace>& texts, const std::vector<std::size_t>& order,
                Arrangement& arrangement, const std::vector<std::optional<LabelBox>>& toward = {},
                double bound = std::numeric_limits<double>::infinity());
    // What the place costs with the leaders it crosses priced, and the text
    // whose leader it crosses first.
    struct Priced {
        double cost = 0.0;
        std::optional<std::size_t> first_crossed;
    };
    Priced priced(const TextToPlace& text, const PlaceCandidate& place) const;
    // The two halves of the clear test: the place keeps off the text's
    // keep-off boxes, and it is clear of the ink.
    static bool keeps_off(const TextToPlace& text, const PlaceCandidate& place);
    bool clear_of_ink(const TextToPlace& text, const PlaceCandidate& place) const;
    // Whether k's c-th candidate is clear of the ink text j's place added
    // (j placed in the pass under way).
    bool clear_of_placed(std::size_t k, std::size_t c, std::size_t j) const;
    // The clear test of k's c-th candidate in the pass under way, with what
    // the placement's earlier tests of it found.
    bool clear_in_pass(std::size_t k, std::size_t c);
    void commit(const TextToPlace& text, const PlaceCandidate& place);

    InkIndex& index_;
    // The first of the index's leaders placed by the placement under way:
    // those before it are the figure's (all of them outside a placement).
    std::size_t placed_leaders_from_ = std::numeric_limits<std::size_t>::max();
    // The text each leader placed by the pass under way belongs to.
    std::vector<std::size_t> leader_texts_;
    // Each text's candidates, cheapest first.
    std::vector<std::vector<std::size_t>> by_cost_;
    // The texts of the placement under way and what its tests found of
    // each candidate: whether it keeps off its keep-off boxes and stands
    // clear of the ink from before the placement (which no pass changes:
    // unknown until a test tells), and the text whose place refused it last
    // (and that place): while that text stands there again, it is refused
    // without a test. A repair pass places most texts where the pass before
    // did, so a text with no clear place is passed over at little cost.
    static constexpr signed char kUnknown = -1;
    static constexpr signed char kRefused = 0;
    static constexpr signed char kClear = 1;
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    struct Known {
        signed char fixed = kUnknown;
        std::size_t refused_by = kNone;
        std::size_t refused_at = 0;
    };
    const std::vector<TextToPlace>* texts_ = nullptr;
    std::vector<std::vector<Known>> known_;
    // Where each text stands in the pass under way (none until placed), and
    // the texts placed, in their order.
    std::vector<std::optional<std::size_t>> placed_at_;
    std::vector<std::size_t> placed_order_;
    // For each text, the text placed whose place refused its last place
    // tested in the pass under way (kNone for none yet).
    std::vector<std::size_t> last_refuser_;
};

// Places the texts at their candidates (with repairs, as place does), then
// those left with no clear place at the candidates last_places(k) builds
// for text k, placed after the others in one more pass: a last resort
// looked for only where it is needed. Its leaders may cross the figure's
// other leaders and lines (a crossing can be followed) but, like every
// leader, run through no text: a leader through a text reads as tied to
// it. Each text's place, none where the last resort found none either (the
// caller counts its figure crowded).
std::vector<std::optional<PlaceCandidate>>
place_with_last_resort(PlacementEngine& engine, const std::vector<TextToPlace>& texts,
                       std::size_t repairs,
                       const std::function<std::vector<PlaceCandidate>(std::size_t)>& last_places);

// The same for a caller that takes the places only where every text has
// one (else it tries again otherwise): none as soon as a text is found with
// no place, before the last places of the texts after it in the last
// resort's pass are built. Where every text has one, the places
// place_with_last_resort gives.
std::optional<std::vector<PlaceCandidate>> place_all_with_last_resort(
    PlacementEngine& engine, const std::vector<TextToPlace>& texts, std::size_t repairs,
    const std::function<std::vector<PlaceCandidate>(std::size_t)>& last_places);

// The cost a text left unplaced adds to an arrangement: more than any place.
inline constexpr double kUnplacedCost = 1.0e7;

} // namespace wtn
