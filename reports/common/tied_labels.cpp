#include "tied_labels.h"

#include "candidate_places.h"
#include "figure_blanks.h"
#include "figure_drawing.h"
#include "ink_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace wtn {

namespace {

// Grid of the search, in text heights.
constexpr double kGridStep = 0.25;
// A bent leader's bend stands within this many text heights of its anchor:
// the nearest kBendPlaces clear points there are tried as bends, with the
// clear places nearest to where the text was wanted, at most
// kBentLeaderPlaces of them. A leader bent further off reads as tying
// another point; the two budgets bound the pairs tried.
constexpr double kBendReach = 8.0;
// Clear places of the band beyond the near ones that a tied label's leader
// is tried to: a few cells apart along, every second step across. Each costs
// a stroke test from every anchor, and the bent search takes the nearest of
// those whose straight leader fails, so a denser grid would crowd it with
// places beside one another.
constexpr std::size_t kTiedFarPlaces = 4096;
constexpr std::size_t kBendPlaces = 128;
constexpr std::size_t kBentLeaderPlaces = 400;
// The texts about a bend or a place within this many text heights are
// tested first for each stroke between them.
constexpr double kStrokeEndReach = 1.0;
// The steps of a grid are counted into their squared distances where those
// span no more than this many per step of the grid (and this many at
// least): a grid far off its origin is sorted instead.
constexpr std::size_t kCountedSpanPerStep = 16;
constexpr std::size_t kCountedSpanFloor = 4096;
// The leader is drawn thin, solid.
constexpr int kLeaderType = 0;
constexpr int kLeaderPen = 1;

// The point of box nearest to p.
PagePoint nearest_in_box(const LabelBox& box, PagePoint p) {
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.upper, box.lower)};
}

double distance(PagePoint a, PagePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool contains(const LabelBox& box, PagePoint p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.upper && p.y <= box.lower;
}

// The grid of whole steps about (0, 0) from lo to hi each way, nearest first
// (by the square of the distance in steps; at equal distance in the order
// of a sweep, i then j). The squares are whole numbers in a span about as
// long as the grid: the steps are counted into them, not sorted.
std::vector<std::pair<int, int>> steps_nearest_first(int left, int right, int up, int down) {
    std::vector<std::pair<int, int>> steps;
    if (left > right || up > down) return steps;
    auto square = [](long i, long j) { return i * i + j * j; };
    auto nearest = [](long from, long to) { return from > 0 ? from : (to < 0 ? -to : 0L); };
    auto farthest = [](long from, long to) { return std::max(-from, to); };
    const long least = square(nearest(left, right), nearest(up, down));
    const long most = square(farthest(left, right), farthest(up, down));
    const auto count =
        static_cast<std::size_t>(right - left + 1) * static_cast<std::size_t>(down - up + 1);
    const auto span = static_cast<std::size_t>(most - least + 1);
    if (span > kCountedSpanPerStep * count + kCountedSpanFloor) {
        for (int i = left; i <= right; ++i)
            for (int j = up; j <= down; ++j)
                steps.emplace_back(i, j);
        std::stable_sort(steps.begin(), steps.end(), [&](const auto& a, const auto& b) {
            return square(a.first, a.second) < square(b.first, b.second);
        });
        return steps;
    }
    std::vector<std::size_t> start(span + 1, 0);
    for (int i = left; i <= right; ++i)
        for (int j = up; j <= down; ++j)
            ++start[static_cast<std::size_t>(square(i, j) - least) + 1];
    for (std::size_t k = 1; k <= span; ++k)
        start[k] += start[k - 1];
    steps.resize(count);
    for (int i = left; i <= right; ++i)
        for (int j = up; j <= down; ++j)
            steps[start[static_cast<std::size_t>(square(i, j) - least)]++] = {i, j};
    return steps;
}

// A leader's stroke from its start: clear when it crosses no other leader
// and strikes no text or mark grown by margin, nor passes one where the
// drawing cuts a leader round it (tied_leader_pieces, by cut_blank), but
// those its anchor lies in (a text drawn over the point, from whose edge
// the leader is drawn): a stroke taken is drawn whole. Judged on the texts
// and marks about the stroke alone.
struct StrokeTest {
    const InkIndex& index;
    PagePoint anchor;
    double margin;
    double cut_blank;

    bool clear(const InkLine& stroke) const {
        std::optional<LabelBox> struck;
        return clear(stroke, struck);
    }

    // The same, and where a text or mark refuses the stroke, its box grown
    // by the margin (struck): a wall that refuses every other stroke it
    // strikes as well.
    bool clear(const InkLine& stroke, std::optional<LabelBox>& struck) const {
        // The texts and marks about the stroke first: the index looks at
        // those along its course alone, the leaders are all looked at.
        if (index.any_box_along(stroke, margin, [&](const LabelBox& other) {
                const LabelBox grown{other.left - margin, other.right + margin,
                                     other.lower + margin, other.upper - margin};
                if (contains(grown, anchor) || !line_strikes_box(stroke, grown)) return false;
                // Every stroke that strikes the grown box is refused: a wall
                // for the strokes tried after.
                struck = grown;
                return true;
            }))
            return false;
        return !crosses_a_leader(index.leaders(), stroke) && drawn_whole(stroke);
    }

    // True when the drawing cuts the stroke round none of the texts and
    // marks it passes (but those its anchor lies in): asked last, of the
    // few strokes clear of every other test (a stroke it refuses leaves no
    // wall, the cut reaching beside a text further than the margin).
    bool drawn_whole(const InkLine& stroke) const {
        return !index.any_box_along(stroke, line_cut_reach(cut_blank), [&](const LabelBox& other) {
            const LabelBox grown{other.left - margin, other.right + margin, other.lower + margin,
                                 other.upper - margin};
            return !contains(grown, anchor) && line_cut_by_box(stroke, other, cut_blank);
        });
    }

    // The texts and marks about region a stroke may not strike, grown by
    // the margin (those its anchor lies in left out).
    std::vector<LabelBox> walls_about(const LabelBox& region) const {
        std::vector<LabelBox> walls;
        index.any_box_near(region, [&](const LabelBox& other) {
            const LabelBox grown{other.left - margin, other.right + margin, other.lower + margin,
                                 other.upper - margin};
            if (!contains(grown, anchor) && boxes_overlap(grown, region)) walls.push_back(grown);
            return false;
        });
        return walls;
    }

    static bool strikes_one(const std::vector<LabelBox>& walls, const InkLine& stroke) {
        return std::any_of(walls.begin(), walls.end(),
                           [&](const LabelBox& w) { return line_strikes_box(stroke, w); });
    }

    // The first of walls the stroke strikes, none where it strikes none.
    static const LabelBox* first_struck(const std::vector<LabelBox>& walls, const InkLine& stroke) {
        const auto w = std::find_if(walls.begin(), walls.end(),
                                    [&](const LabelBox& b) { return line_strikes_box(stroke, b); });
        return w == walls.end() ? nullptr : &*w;
    }
};

} // namespace

std::vector<LabelShift> band_shifts_nearest_first(const FigureInk& ink, const LabelBox& wanted,
                                                  double step) {
    const LabelBox band = frame_bounds(ink);
    if (band.right <= band.left || band.lower <= band.upper || step <= 0.0) return {};
    const std::vector<std::pair<int, int>> steps =
        steps_nearest_first(static_cast<int>(std::floor((band.left - wanted.left) / step)),
                            static_cast<int>(std::ceil((band.right - wanted.right) / step)),
                            static_cast<int>(std::floor((band.upper - wanted.upper) / step)),
                            static_cast<int>(std::ceil((band.lower - wanted.lower) / step)));
    std::vector<LabelShift> shifts;
    shifts.reserve(steps.size());
    for (const auto& [i, j] : steps)
        shifts.push_back({i * step, j * step});
    return shifts;
}

namespace {

// The band's whole steps of a quarter text height a box wanted may move by,
// and how the search measures them: round, along before across on ties.
PlaceRange band_range(const LabelBox& band, const LabelBox& wanted, double step) {
    return {static_cast<int>(std::floor((band.left - wanted.left) / step)),
            static_cast<int>(std::ceil((band.right - wanted.right) / step)),
            static_cast<int>(std::floor((band.upper - wanted.upper) / step)),
            static_cast<int>(std::ceil((band.lower - wanted.lower) / step))};
}

constexpr PlaceMeasure band_measure(double step) {
    return {step, step, 1.0, true, false};
}

// The search of a tied label's place from its anchor, on one index of the
// figure's ink: clear places offered in order, nearest first, until one
// takes a straight leader; the clear ones a straight leader does not reach
// kept (the first kBentLeaderPlaces) for a bent one.
class TiedSearch {
  public:
    TiedSearch(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor,
               const InkIndex& index)
        : kit_(kit), wanted_(wanted), anchor_(anchor),
          index_(index), strokes_{index, anchor, blanks::kLeaderToTextCells * label_width(kit, 1),
                                  line_text_blank(kit)},
          near_(blanks::kNearAnchorLines * kit.text_height) {}

    // True (and the place taken) when the clear place at shift takes a
    // straight leader.
    bool straight_to(const LabelShift& shift) {
        const LabelBox box = shifted(wanted_, shift);
        const PagePoint end = nearest_in_box(box, anchor_);
        const InkLine leader{anchor_, end};
        if (distance(end, anchor_) <= near_ || strokes_.clear(leader)) {
            place_.shift = shift;
            place_.placed = true;
            if (distance(end, anchor_) > near_) place_.leader = {leader};
            return true;
        }
        if (spare_.size() < kBentLeaderPlaces) spare_.push_back(shift);
        return false;
    }

    // No straight leader reaches a clear place (the anchor hemmed in by
    // texts): the leader bends once, at the nearest point about the anchor
    // it reaches clear, from which a clear place is reached.
    TiedLabelPlace bent() const {
        TiedLabelPlace place;
        const double step = kGridStep * kit_.text_height;
        const int reach = static_cast<int>(kBendReach / kGridStep);
        std::vector<PagePoint> bends;
        for (const auto& [i, j] : steps_nearest_first(-reach, reach, -reach, reach)) {
            const PagePoint bend{anchor_.x + i * step, anchor_.y + j * step};
            if ((i == 0 && j == 0) || !within_frame(*kit_.ink, {bend.x, bend.x, bend.y, bend.y}))
                continue;
            const bool free =
                !index_.any_box_near({bend.x, bend.x, bend.y, bend.y},
                                     [&](const LabelBox& other) { return contains(other, bend); });
            if (free && strokes_.clear({anchor_, bend})) bends.push_back(bend);
            if (bends.size() == kBendPlaces) break;
        }
        // A place walled in by texts about it, or a bend, is walled in for
        // every stroke: the texts and marks within kStrokeEndReach of each
        // bend and of each place are gathered once, and a stroke struck by
        // one of those is refused before its walk through the index.
        const double wall_reach = kStrokeEndReach * kit_.text_height;
        std::vector<std::vector<LabelBox>> about_bends;
        about_bends.reserve(bends.size());
        for (const PagePoint& bend : bends)
            about_bends.push_back(strokes_.walls_about({bend.x - wall_reach, bend.x + wall_reach,
                                                        bend.y + wall_reach, bend.y - wall_reach}));
        // Where texts wall the anchor in, most pairs are refused, and the
        // strokes from one bend, or to one place, mostly by the same text:
        // the wall that refused the last stroke from each bend, and the last
        // to the place, are tried before the rest (a wall refuses every
        // stroke it strikes, so the answers stay those of the full test).
        std::vector<std::optional<LabelBox>> bend_walls(bends.size());
        for (const LabelShift& shift : spare_) {
            const LabelBox box = shifted(wanted_, shift);
            const std::vector<LabelBox> about_place =
                strokes_.walls_about({box.left - wall_reach, box.right + wall_reach,
                                      box.lower + wall_reach, box.upper - wall_reach});
            std::optional<LabelBox> place_wall;
            for (std::size_t b = 0; b < bends.size(); ++b) {
                const PagePoint& bend = bends[b];
                if (contains(box, bend)) continue;
                const InkLine second{bend, nearest_in_box(box, bend)};
                if ((place_wall && line_strikes_box(second, *place_wall)) ||
                    (bend_walls[b] && line_strikes_box(second, *bend_walls[b])))
                    continue;
                const LabelBox* wall = StrokeTest::first_struck(about_place, second);
                if (wall == nullptr) wall = StrokeTest::first_struck(about_bends[b], second);
                std::optional<LabelBox> struck;
                if (wall == nullptr && !strokes_.clear(second, struck)) {
                    // Refused by a leader it crosses: no wall to keep.
                    if (!struck) continue;
                    wall = &*struck;
                }
                if (wall != nullptr) {
                    place_wall = *wall;
                    bend_walls[b] = *wall;
                    continue;
                }
                place.shift = shift;
                place.placed = true;
                place.leader = {{anchor_, bend}, second};
                return place;
            }
        }
        return place;
    }

    const TiedLabelPlace& place() const { return place_; }

  private:
    const FigureKit& kit_;
    LabelBox wanted_;
    PagePoint anchor_;
    const InkIndex& index_;
    StrokeTest strokes_;
    double near_;
    TiedLabelPlace place_;
    std::vector<LabelShift> spare_;
};

} // namespace

std::vector<LabelShift> clear_band_places(const FigureKit& kit, const LabelBox& wanted) {
    if (kit.ink == nullptr) return {};
    // The sweep tests every place of the band: each against the ink about
    // its cells alone.
    const InkIndex index(*kit.ink, kit.text_height);
    return clear_band_places(kit, index, wanted);
}

std::vector<LabelShift> clear_band_places(const FigureKit& kit, const InkIndex& index,
                                          const LabelBox& wanted) {
    return clear_band_places(kit, index, wanted, [](const LabelBox&) { return true; });
}

std::vector<LabelShift> clear_band_places(const FigureKit& kit, const InkIndex& index,
                                          const LabelBox& wanted,
                                          const std::function<bool(const LabelBox&)>& within) {
    std::vector<LabelShift> clear;
    if (kit.ink == nullptr) return clear;
    const double step = kGridStep * kit.text_height;
    const LabelBox band = frame_bounds(*kit.ink);
    if (band.right <= band.left || band.lower <= band.upper || step <= 0.0) return clear;
    // A fixed number of the band's places, nearest first (candidate_places).
    for (const CandidatePlace& p :
         candidate_places(band_range(band, wanted, step), band_measure(step), kNearPlaceBudget,
                          kTiedFarPlaces)) {
        const LabelShift shift{p.i * step, p.j * step};
        const LabelBox box = shifted(wanted, shift);
        if (within(box) && index.box_is_clear(box)) clear.push_back(shift);
    }
    return clear;
}

TiedLabelPlace place_tied_label(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor) {
    if (kit.ink == nullptr) return {};
    const FigureInk& ink = *kit.ink;
    const double step = kGridStep * kit.text_height;
    const LabelBox band = frame_bounds(ink);
    if (band.right <= band.left || band.lower <= band.upper || step <= 0.0) return {};
    // The band's places in the order clear_band_places gives them, each
    // tested as it comes: the search ends at the first clear place that
    // takes a straight leader, and the far places are built only when no
    // near one does.
    const InkIndex index(ink, kit.text_height);
    TiedSearch search(kit, wanted, anchor, index);
    const PlaceRange range = band_range(band, wanted, step);
    auto found_among = [&](const std::vector<CandidatePlace>& places) {
        for (const CandidatePlace& p : places) {
            const LabelShift shift{p.i * step, p.j * step};
            if (index.box_is_clear(shifted(wanted, shift)) && search.straight_to(shift))
                return true;
        }
        return false;
    };
    const std::vector<CandidatePlace> near =
        near_candidate_places(range, band_measure(step), kNearPlaceBudget);
    if (found_among(near)) return search.place();
    if (!near.empty() &&
        found_among(far_candidate_places(range, band_measure(step), near.back(), kTiedFarPlaces)))
        return search.place();
    return search.bent();
}

TiedLabelPlace place_tied_label(const FigureKit& kit, const LabelBox& wanted, PagePoint anchor,
                                const std::vector<LabelShift>& clear_places) {
    if (kit.ink == nullptr) return {};
    const InkIndex index(*kit.ink, kit.text_height);
    return place_tied_label(kit, index, wanted, anchor, clear_places);
}

TiedLabelPlace place_tied_label(const FigureKit& kit, const InkIndex& index, const LabelBox& wanted,
                                PagePoint anchor, const std::vector<LabelShift>& clear_places) {
    if (kit.ink == nullptr) return {};
    TiedSearch search(kit, wanted, anchor, index);
    for (const LabelShift& shift : clear_places)
        if (search.straight_to(shift)) return search.place();
    return search.bent();
}

std::vector<InkLine> tied_leader_pieces(const FigureKit& kit, const InkLine& stroke) {
    if (kit.ink == nullptr) return {stroke};
    return line_pieces_outside(stroke, kit.ink->boxes, line_text_blank(kit));
}

void draw_tied_leader(DrawingFile& file, const FigureKit& kit, const TiedLabelPlace& place) {
    for (const InkLine& stroke : place.leader) {
        for (const InkLine& piece : tied_leader_pieces(kit, stroke))
            sheet_line(file, kit, piece.a.x, piece.a.y, piece.b.x, piece.b.y, kLeaderType,
                       kLeaderPen);
        note_leader_stroke(kit, stroke);
    }
}

} // namespace wtn
