#include "area_numbers.h"

#include "figure_drawing.h"
#include "figure_placement.h"
#include "ink_index.h"
#include "tied_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace wtn {

namespace {

// How far an area's number may move to stay clear of the area's sides in a
// thin area: up or down, in text lines, and toward the diagram's open side,
// in half-width cells.
constexpr double kNumberUpDownLines = 3.0;
constexpr double kNumberAsideCells = 8.0;
// A line ending this close above a number's foot ends under its
// characters.
constexpr double kNumberFootClearance = 1.0;
// A number's leader stops this part of a line's cut blank short of it, and
// another text keeps as far off the leader: a leader run up to a digit
// reads as a stroke of it.
constexpr double kNumberLeaderGapShare = 0.75;
// A number tied by a leader keeps this part of that blank over its head and
// under its foot.
constexpr double kNumberHeadBlankShare = 0.5;
// Half-width cells an area's number keeps clear of a text beside it, the
// wider gap first.
constexpr std::array<double, 2> kNumberGapCells = {2.0, 1.0};
// Half-width cells an area's number looking further keeps from the texts
// beside it on its line, the wider gap first; none as the last resort.
constexpr std::array<double, 3> kNumberApartCells = {1.0, 0.5, 0.0};
// A number sharing more than this part of the lower height with a text
// beside it, as one a half line off it, still reads with it.
constexpr double kNumberReadShare = 0.25;
// A number with no legible place within that reach, or none a blank cell
// away from the texts beside it, looks twice, three and five times as far.
constexpr std::array<double, 3> kNumberFarReach = {2.0, 3.0, 5.0};
// A number's leader that keeps off the other leaders may be this many text
// heights longer than one that crosses them, or this many times as long,
// and no more.
constexpr double kUncrossedLeaderSlackLines = 2.0;
constexpr double kUncrossedLeaderShare = 2.0;
// Numbers of a figure placed again to keep their leaders off the others'.
constexpr std::size_t kUncrossPlacements = 3;
// True when an end of the line lies inside the box, above its foot.
bool line_ends_in_box(const InkLine& line, const LabelBox& box) {
    auto inside = [&](PagePoint p) {
        return p.x > box.left && p.x < box.right && p.y > box.upper &&
               p.y < box.lower - kNumberFootClearance;
    };
    return inside(line.a) || inside(line.b);
}

// True when an end of a line of the indexed ink lies inside the box (only
// the lines about the box are looked at: such a line meets it).
bool any_line_ends_in_box(const InkIndex& index, const LabelBox& box) {
    return index.any_line_near(box,
                               [&](const InkLine& line) { return line_ends_in_box(line, box); });
}

// True when a line of the indexed ink passes within part of blank of the
// box (only the lines about the box are looked at).
bool any_line_near_box(const InkIndex& index, const LabelBox& box, double blank) {
    const double r = line_near_reach(blank);
    const LabelBox reach{box.left - r, box.right + r, box.lower + r, box.upper - r};
    return index.any_line_near(
        reach, [&](const InkLine& line) { return line_near_box(line, box, blank); });
}

// True when the leader runs through none of the texts of the indexed ink
// nor within part of blank of one (a stroke in or against a character's side
// reads as part of it); only the texts along the leader are looked at.
bool leader_is_clear(const InkLine& leader, const InkIndex& index, double blank) {
    return !index.any_box_along(leader, line_near_reach(blank), [&](const LabelBox& box) {
        return line_near_box(leader, box, blank);
    });
}

// The point of the box nearest to p.
PagePoint nearest_in_box(const LabelBox& box, PagePoint p) {
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.upper, box.lower)};
}

// The length of a leader's strokes.
double strokes_length(const std::vector<InkLine>& strokes) {
    double length = 0.0;
    for (const InkLine& l : strokes)
        length += std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
    return length;
}

// True when a leader kept off a crossing is so much longer than one that
// crosses (by more than kUncrossedLeaderSlackLines text heights and
// kUncrossedLeaderShare times its length) that the crossing reads better.
bool much_longer(const FigureKit& kit, double uncrossed, double crossing) {
    return std::max(crossing + kUncrossedLeaderSlackLines * kit.text_height,
                    kUncrossedLeaderShare * crossing) < uncrossed;
}

// The straight leader of a number standing in box outside its area: from
// the area's centre to the box's nearest point, stopped part of a line's
// cut blank short of it (a leader run up to a digit reads as a stroke of
// it).
InkLine straight_number_leader(const FigureKit& kit, FigurePoint centroid, const LabelBox& box) {
    const PagePoint target{static_cast<double>(centroid.x), static_cast<double>(centroid.y)};
    return stopped_short({target, nearest_in_box(box, target)}, box,
                         kNumberLeaderGapShare * line_text_blank(kit));
}

} // namespace

AreaNumberPlace place_area_number(const FigureKit& kit, FigurePoint centroid,
                                  std::string_view number, double away_x,
                                  const std::vector<FigurePoint>& centroids,
                                  const std::vector<InkLine>* number_leaders,
                                  NumberLeaders leaders) {
    AreaNumberPlace result;
    result.x = centroid.x - 0.25 * kit.text_width;
    result.y = centroid.y + 0.5 * kit.text_width;
    if (kit.ink != nullptr) {
        const FigureInk& ink = *kit.ink;
        LabelMoves moves;
        moves.along = {0.0, 1.0};
        moves.along_reach = kNumberUpDownLines * kit.text_height;
        moves.free_side = {away_x, 0.0};
        moves.free_reach = label_width(kit, 1) * kNumberAsideCells;
        moves.step = 0.25 * kit.text_height;
        const LabelBox wanted = text_box(kit, result.x, result.y, number);
        // A number that crossed a line to find its place stands outside its
        // area and keeps a leader from the area's centre, through no text.
        const PagePoint target{static_cast<double>(centroid.x), static_cast<double>(centroid.y)};
        const double leader_gap = kNumberLeaderGapShare * line_text_blank(kit);
        auto leader_to = [&](const LabelBox& b) {
            return straight_number_leader(kit, centroid, b);
        };
        // A tied number's leader as drawn, its last stroke stopped short of
        // it. A centre under a text (a thin area beneath a level's text
        // beside the wall) has its leader start a blank outside that text,
        // not in its characters.
        auto drawn_leader = [&](TiedLabelPlace tied) {
            if (!tied.leader.empty())
                tied.leader.back() =
                    stopped_short(tied.leader.back(), shifted(wanted, tied.shift), leader_gap);
            if (!tied.leader.empty()) {
                InkLine& first = tied.leader.front();
                for (const LabelBox& b : ink.boxes) {
                    const LabelBox grown{b.left - leader_gap, b.right + leader_gap,
                                         b.lower + leader_gap, b.upper - leader_gap};
                    const bool holds = first.a.x > grown.left && first.a.x < grown.right &&
                                       first.a.y < grown.lower && first.a.y > grown.upper;
                    double t0 = 0.0;
                    double t1 = 0.0;
                    const PagePoint delta{first.b.x - first.a.x, first.b.y - first.a.y};
                    if (!holds || !segment_part_in_box(first.a, delta, grown, t0, t1) || t1 >= 1.0)
                        continue;
                    first.a = {first.a.x + t1 * delta.x, first.a.y + t1 * delta.y};
                }
            }
            return tied.leader;
        };
        // The ink as it stands while the number's place is sought, indexed
        // once: every test below looks at the ink about the place alone.
        const InkIndex index(ink, kit.text_height);
        auto outside_area = [&](const LabelBox& b) {
            const InkLine path{target, {0.5 * (b.left + b.right), 0.5 * (b.lower + b.upper)}};
            const LabelBox reach{std::min(path.a.x, path.b.x), std::max(path.a.x, path.b.x),
                                 std::max(path.a.y, path.b.y), std::min(path.a.y, path.b.y)};
            return index.any_line_near(
                reach, [&](const InkLine& line) { return segments_cross(path, line); });
        };
        // A line ending inside a number (a label's leader starting beside a
        // diagram's corner) runs into its strokes, where the test of a line
        // through a box, shrunk by its clearance along the edges, misses it.
        // A line just inside a digit's side strikes it as well: an area
        // thinner than its number holds it nowhere.
        // Another area's centre is where its number (a digit's box about
        // it) or the start of its leader goes: a number standing there
        // would name that area.
        auto on_another_centre = [&](const LabelBox& b) {
            const double half_w = 0.25 * kit.text_width;
            const double half_h = 0.5 * kit.text_width;
            for (const FigurePoint& p : centroids) {
                if (p.x == centroid.x && p.y == centroid.y) continue;
                if (boxes_overlap(b, {p.x - half_w, p.x + half_w, p.y + half_h, p.y - half_h}))
                    return true;
            }
            return false;
        };
        // A line passing right beside or over the number reads as touching
        // it: the number keeps a blank from every line on every side.
        const double blank = line_text_blank(kit);
        auto line_near = [&](const LabelBox& b) { return any_line_near_box(index, b, blank); };
        // Its leader, where it has one, crosses no other leader where a
        // place allows (strict): leaders crossing in a thin strip of areas
        // cannot be followed to their numbers.
        bool strict = true;
        auto crosses = [&](const InkLine& leader) {
            return crosses_a_leader(index.leaders(), leader) ||
                   (number_leaders != nullptr && crosses_a_leader(*number_leaders, leader));
        };
        auto leader_fits = [&](const LabelBox& b) {
            const InkLine leader = leader_to(b);
            return leader_is_clear(leader, index, blank) && !(strict && crosses(leader));
        };
        auto no_end_inside = [&](const LabelShift& s) {
            const LabelBox b = shifted(wanted, s);
            return !any_line_ends_in_box(index, b) && !line_near(b) && !on_another_centre(b) &&
                   (!outside_area(b) || leader_fits(b));
        };
        auto legible = [&](const LabelShift& s) {
            return index.box_is_clear(shifted(wanted, s)) && no_end_inside(s);
        };
        // Clear by gap of the texts beside it on its line: a text sharing
        // less than kSameLineShare of the lower one's height with it
        // stands on another line and reads apart.
        auto apart = [&](const LabelShift& s, double gap) {
            return stands_apart(shifted(wanted, s), ink.boxes, gap, blanks::kSameLineShare);
        };
        // The final test of a place: no text beside it within a blank cell
        // on any line it shares a quarter of its height with.
        auto reads_apart = [&](const LabelBox& b) {
            return stands_apart(b, ink.boxes, label_width(kit, 1), kNumberReadShare);
        };
        const double cell = label_width(kit, 1);
        // The places of the band a number is tied to keep a blank from a line
        // over its head or under its foot as well, which the band's test of a
        // clear place lets run along a text's edge.
        const double head_blank = kNumberHeadBlankShare * blank;
        const LabelBox headed{wanted.left, wanted.right, wanted.lower + head_blank,
                              wanted.upper - head_blank};
        const LabelBox padded{wanted.left - cell, wanted.right + cell, headed.lower, headed.upper};
        // The nearest place of the band tied to the area's centre with a
        // blank cell clear on either side, else one with less room beside
        // it but still not right after another text on its line, where the
        // two would read as one number.
        auto tied_reading_apart = [&]() {
            TiedLabelPlace tied = place_tied_label(kit, padded, target);
            if (tied.placed) return tied;
            std::vector<LabelShift> places = clear_band_places(kit, headed);
            std::erase_if(places,
                          [&](const LabelShift& s) { return !reads_apart(shifted(wanted, s)); });
            return place_tied_label(kit, headed, target, places);
        };
        // Where the number stands: at a tied place of the band, or moved by
        // shift (with a leader from the centre where that leaves its area).
        struct NumberPlace {
            bool tied = false;
            TiedLabelPlace tied_place;
            LabelShift shift;
        };
        auto decide = [&]() {
            LabelShift shift = clear_label_shift_on(index, wanted, moves, no_end_inside);
            // Where no place within reach is legible (a thin area crowded with
            // level texts and their leaders), or the legible one stands right
            // beside a text on its line (a level, another number), whose number
            // it would read on, it looks further, on either side since its
            // leader tells its area, keeping a blank cell from the texts beside
            // it where it can, else half of one, which still reads apart.
            for (const double cells : kNumberApartCells)
                for (const double side : {away_x, -away_x})
                    for (const double reach : kNumberFarReach) {
                        const double gap = cells * label_width(kit, 1);
                        if (legible(shift) && apart(shift, gap)) break;
                        LabelMoves far = moves;
                        far.free_side = {side, 0.0};
                        far.along_reach *= reach;
                        far.free_reach *= reach;
                        shift = clear_label_shift_on(index, wanted, far, [&](const LabelShift& s) {
                            return apart(s, gap) && no_end_inside(s);
                        });
                    }
            if (!legible(shift)) shift = clear_label_shift_on(index, wanted, moves);
            if (!legible(shift)) {
                // Nothing legible within any reach (a thin area under a column
                // of level texts and their leaders, its centre under one of
                // them): the nearest clear place of the figure's band, its
                // leader from the area's centre telling which it numbers.
                // A blank cell clear on either side where the band has such
                // a place, so that it reads apart from the texts beside it.
                // Where none reads apart, the nearest clear one all the same.
                TiedLabelPlace tied = tied_reading_apart();
                if (!tied.placed) tied = place_tied_label(kit, headed, target);
                if (tied.placed) return NumberPlace{true, tied, {}};
            }
            // A number right after a level's text or another number on its line
            // reads as one more digit of it ("+2.100" and "5" as "+2.1005", "5"
            // and "4" as "54"): from its clear place it moves on, the least, to
            // keep a full-width cell from the texts beside it (else one blank),
            // crossing no level line on the way, so it stays between the same
            // levels; where no such place is within reach it stays.
            const LabelBox placed = shifted(wanted, shift);
            const PagePoint centre{0.5 * (placed.left + placed.right),
                                   0.5 * (placed.lower + placed.upper)};
            for (const double cells : kNumberGapCells) {
                const double gap = cells * label_width(kit, 1);
                auto apart = [&](const LabelShift& s) {
                    const LabelBox b = shifted(placed, s);
                    const LabelBox beside{b.left - gap, b.right + gap, b.lower, b.upper};
                    for (const LabelBox& other : ink.boxes)
                        if (boxes_overlap(beside, other)) return false;
                    if (!no_end_inside({shift.dx + s.dx, shift.dy + s.dy})) return false;
                    const InkLine path{centre, {centre.x + s.dx, centre.y + s.dy}};
                    for (const InkLine& line : ink.lines)
                        if (line.a.y == line.b.y && segments_cross(path, line)) return false;
                    return true;
                };
                const LabelShift more = clear_label_shift_on(index, placed, moves, apart);
                if (box_is_clear(ink, shifted(placed, more)) && apart(more)) {
                    shift = {shift.dx + more.dx, shift.dy + more.dy};
                    break;
                }
            }
            // A number that still stands closer than a blank cell to a text
            // beside it, or half a line off it (two numbers so placed read as
            // one, "7" over "5" as "7⁵"), reads with it: it takes the nearest
            // place of the band with a blank cell clear on either side, tied to
            // its area's centre by a leader.
            if (!reads_apart(shifted(wanted, shift))) {
                const TiedLabelPlace tied = tied_reading_apart();
                if (tied.placed) return NumberPlace{true, tied, {}};
                // No tied place either: the nearest legible place within the
                // far reach that reads apart, its leader (where it left its
                // area) from the centre.
                LabelMoves far = moves;
                far.along_reach *= kNumberFarReach.back();
                far.free_reach *= kNumberFarReach.back();
                for (const double side : {away_x, -away_x}) {
                    far.free_side = {side, 0.0};
                    const LabelShift apart_shift =
                        clear_label_shift_on(index, wanted, far, [&](const LabelShift& s) {
                            return reads_apart(shifted(wanted, s)) && no_end_inside(s);
                        });
                    if (legible(apart_shift) && reads_apart(shifted(wanted, apart_shift))) {
                        shift = apart_shift;
                        break;
                    }
                }
            }
            return NumberPlace{false, {}, shift};
        };
        // The search done twice: with leaders that cross no other, and with
        // leaders that may cross.
        // The strokes of a place's leader: a tied place's, or the straight one
        // from the centre where the number stands outside its area.
        auto leader_strokes = [&](const NumberPlace& p) -> std::vector<InkLine> {
            if (p.tied) return p.tied_place.leader;
            const LabelBox b = shifted(wanted, p.shift);
            if (outside_area(b)) return {leader_to(b)};
            return {};
        };
        auto crossing = [&](const NumberPlace& p) {
            const std::vector<InkLine> strokes = leader_strokes(p);
            return std::any_of(strokes.begin(), strokes.end(), crosses);
        };
        auto reads = [&](const NumberPlace& p) {
            if (p.tied) return !crossing(p);
            return legible(p.shift) && reads_apart(shifted(wanted, p.shift));
        };
        // The result at a place found: the text moved there, with its
        // leader as searched and as drawn.
        auto placed = [&](const NumberPlace& place) {
            if (place.tied) {
                result.tied = true;
                result.leader = place.tied_place.leader;
                result.drawn = drawn_leader(place.tied_place);
                result.x += place.tied_place.shift.dx;
                result.y += place.tied_place.shift.dy;
                // The band's last resort may stand right after another text
                // on its line, whose number it would read on.
                result.reads = reads_apart(shifted(wanted, place.tied_place.shift));
                return result;
            }
            result.x += place.shift.dx;
            result.y += place.shift.dy;
            const LabelBox at = shifted(wanted, place.shift);
            result.reads = legible(place.shift) && reads_apart(at);
            if (outside_area(at) && leader_is_clear(leader_to(at), index, blank)) {
                result.leader = {leader_to(at)};
                result.drawn = result.leader;
            }
            result.stray = result.leader.empty() && (std::fabs(place.shift.dx) > moves.free_reach ||
                                                     std::fabs(place.shift.dy) > moves.along_reach);
            return result;
        };
        NumberPlace place;
        if (leaders != NumberLeaders::may_cross) {
            // The strict search's tied places keep their leaders off the
            // earlier numbers' leaders too, which stand in the ink's leaders
            // meanwhile.
            std::vector<InkLine>& ink_leaders = kit.ink->leaders;
            const std::size_t figure_leaders = ink_leaders.size();
            if (number_leaders != nullptr)
                ink_leaders.insert(ink_leaders.end(), number_leaders->begin(),
                                   number_leaders->end());
            const NumberPlace uncrossed = decide();
            ink_leaders.resize(figure_leaders);
            if (leaders == NumberLeaders::apart_only) return placed(uncrossed);
            strict = false;
            place = decide();
            // The place whose leader crosses none where it reads as its own,
            // unless the search that may cross found one crossing none as
            // well, or a legible one whose leader is much shorter: a leader
            // run down a strip of thin areas to keep off a crossing is harder
            // to follow than the crossing.
            const bool shorter_crossing =
                reads(place) && much_longer(kit, strokes_length(leader_strokes(uncrossed)),
                                            strokes_length(leader_strokes(place)));
            // (The strict search's last resort, where nothing read, may still
            // cross.)
            if (reads(uncrossed) && !crossing(uncrossed) && crossing(place) && !shorter_crossing)
                place = uncrossed;
        } else {
            strict = false;
            place = decide();
        }
        return placed(place);
    }
    return result;
}

namespace {

// The number noted into the ink as draw_placed_area_number notes it, with
// nothing written.
void note_area_number(const FigureKit& kit, const AreaNumberPlace& place, std::string_view number) {
    if (kit.ink == nullptr) return;
    if (place.tied)
        note_tied_leader(kit, {{}, true, place.drawn});
    else
        for (const InkLine& l : place.drawn)
            note_line(kit, l.a.x, l.a.y, l.b.x, l.b.y);
    note_box(kit, text_box(kit, place.x, place.y, number));
}

} // namespace

void draw_placed_area_number(DrawingFile& file, const FigureKit& kit, const AreaNumberPlace& place,
                             std::string_view number) {
    if (place.tied)
        draw_tied_leader(file, kit, {{}, true, place.drawn});
    else
        for (const InkLine& l : place.drawn)
            sheet_line(file, kit, l.a.x, l.a.y, l.b.x, l.b.y);
    sheet_text(file, kit, place.x, place.y, number);
}

void draw_area_number(DrawingFile& file, const FigureKit& kit, FigurePoint centroid,
                      std::string_view number, double away_x,
                      const std::vector<FigurePoint>& centroids,
                      std::vector<InkLine>* number_leaders) {
    const AreaNumberPlace place = place_area_number(kit, centroid, number, away_x, centroids,
                                                    number_leaders, NumberLeaders::kept_apart);
    if (number_leaders != nullptr)
        number_leaders->insert(number_leaders->end(), place.leader.begin(), place.leader.end());
    draw_placed_area_number(file, kit, place, number);
}

namespace {

// The ink as it stood before the figure's numbers, with every number but
// those skipped noted into it as drawn; the leaders of those noted.
std::vector<InkLine> note_numbers_but(const FigureKit& kit, const FigureInk& before,
                                      const std::vector<AreaNumberPlace>& places,
                                      const std::vector<std::string>& numbers, std::size_t skip,
                                      std::size_t skip_too) {
    *kit.ink = before;
    std::vector<InkLine> leaders;
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (k == skip || k == skip_too) continue;
        note_area_number(kit, places[k], numbers[k]);
        leaders.insert(leaders.end(), places[k].leader.begin(), places[k].leader.end());
    }
    return leaders;
}

// How many other numbers' leaders the leader of places[k] crosses.
int leader_crossings(const std::vector<AreaNumberPlace>& places, std::size_t k,
                     const std::vector<InkLine>& leader) {
    int count = 0;
    for (std::size_t j = 0; j < places.size(); ++j) {
        if (j == k) continue;
        const bool crosses = std::any_of(leader.begin(), leader.end(), [&](const InkLine& a) {
            return crosses_a_leader(places[j].leader, a);
        });
        if (crosses) ++count;
    }
    return count;
}

// The figure's crossings of number leaders, each pair counted once.
int figure_leader_crossings(const std::vector<AreaNumberPlace>& places) {
    int count = 0;
    for (std::size_t k = 0; k < places.size(); ++k)
        count += leader_crossings(places, k, places[k].leader);
    return count / 2;
}

// Two numbers of as many digits whose straight leaders cross trade places:
// leaders from their centres to each other's places are shorter together
// and do not cross each other, and the texts stand where texts stood, as
// clear as they were. Taken where neither new leader runs through a text
// nor crosses a leader of the figure's other labels.
bool trade_crossing_places(const FigureKit& kit, const FigureInk& before,
                           const std::vector<FigurePoint>& centroids,
                           const std::vector<std::string>& numbers,
                           std::vector<AreaNumberPlace>& places, std::size_t i, std::size_t j) {
    const AreaNumberPlace& a = places[i];
    const AreaNumberPlace& b = places[j];
    if (a.tied || b.tied || a.leader.size() != 1 || b.leader.size() != 1 ||
        numbers[i].size() != numbers[j].size() || !segments_cross(a.leader[0], b.leader[0]))
        return false;
    note_numbers_but(kit, before, places, numbers, i, j);
    const InkIndex index(*kit.ink, kit.text_height);
    const double blank = line_text_blank(kit);
    const LabelBox at_b = text_box(kit, b.x, b.y, numbers[i]);
    const LabelBox at_a = text_box(kit, a.x, a.y, numbers[j]);
    const InkLine to_b = straight_number_leader(kit, centroids[i], at_b);
    const InkLine to_a = straight_number_leader(kit, centroids[j], at_a);
    if (!leader_is_clear(to_b, index, blank) || !leader_is_clear(to_a, index, blank) ||
        line_near_box(to_b, at_a, blank) || line_near_box(to_a, at_b, blank) ||
        crosses_a_leader(kit.ink->leaders, to_b) || crosses_a_leader(kit.ink->leaders, to_a))
        return false;
    const AreaNumberPlace first = a;
    places[i] = b;
    places[i].leader = places[i].drawn = {to_b};
    places[j] = first;
    places[j].leader = places[j].drawn = {to_a};
    return true;
}

// Numbers of as many digits whose leaders fan out from a strip of thin
// areas to a row of places cross where the places stand in another order
// than the centres: trading crossing pairs' places, each trade shortening
// the leaders, sorts them. The trades are kept where the figure's crossings
// fall (a trade can cross a leader that may not trade, a tied one).
bool trade_places_apart(const FigureKit& kit, const FigureInk& before,
                        const std::vector<FigurePoint>& centroids,
                        const std::vector<std::string>& numbers,
                        std::vector<AreaNumberPlace>& places) {
    std::vector<AreaNumberPlace> traded = places;
    const std::size_t most = places.size() * places.size();
    std::size_t trades = 0;
    for (bool again = true; again && trades < most;) {
        again = false;
        for (std::size_t i = 0; i < traded.size() && trades < most; ++i)
            for (std::size_t j = i + 1; j < traded.size() && trades < most; ++j)
                if (trade_crossing_places(kit, before, centroids, numbers, traded, i, j)) {
                    again = true;
                    ++trades;
                }
    }
    *kit.ink = before;
    if (trades == 0 || figure_leader_crossings(traded) >= figure_leader_crossings(places))
        return false;
    places = std::move(traded);
    return true;
}

// A number placed early, with no leader yet to keep off, may take a place
// that the later numbers' leaders then had to cross. Numbers whose leaders
// cross trade places first, which costs no search. Then each number whose
// leader still crosses others', the most crossing first, is placed again
// with every other number standing, and moves where its new place reads and
// its leader crosses none of theirs and is not much longer; a few at most, as a number hemmed in by
// leaders searches the whole figure's band before it finds nothing. The
// trades are tried again after the moves.
void uncross_area_numbers(const FigureKit& kit, const FigureInk& before,
                          const std::vector<FigurePoint>& centroids,
                          const std::vector<std::string>& numbers, double away_x,
                          std::vector<AreaNumberPlace>& places) {
    trade_places_apart(kit, before, centroids, numbers, places);
    std::vector<std::pair<int, std::size_t>> crossing;
    for (std::size_t k = 0; k < places.size(); ++k)
        if (const int c = leader_crossings(places, k, places[k].leader); c > 0)
            crossing.push_back({-c, k});
    std::sort(crossing.begin(), crossing.end());
    if (crossing.size() > kUncrossPlacements) crossing.resize(kUncrossPlacements);
    bool moved = false;
    for (const auto& [minus_crossings, k] : crossing) {
        if (leader_crossings(places, k, places[k].leader) == 0) continue;
        const std::vector<InkLine> others = note_numbers_but(kit, before, places, numbers, k, k);
        const AreaNumberPlace again = place_area_number(
            kit, centroids[k], numbers[k], away_x, centroids, &others, NumberLeaders::apart_only);
        // Its leader keeps the blank off the other numbers that they kept
        // off the leader it had.
        const bool clear_of_numbers =
            std::all_of(again.drawn.begin(), again.drawn.end(), [&](const InkLine& l) {
                for (std::size_t j = 0; j < places.size(); ++j)
                    if (j != k &&
                        line_near_box(l, text_box(kit, places[j].x, places[j].y, numbers[j]),
                                      line_text_blank(kit)))
                        return false;
                return true;
            });
        if (again.reads && !again.stray && clear_of_numbers &&
            leader_crossings(places, k, again.leader) == 0 &&
            !much_longer(kit, strokes_length(again.drawn), strokes_length(places[k].drawn))) {
            places[k] = again;
            moved = true;
        }
    }
    if (moved) trade_places_apart(kit, before, centroids, numbers, places);
    *kit.ink = before;
}

// The figure's numbers placed in order, each noted into the ink as it
// would be drawn so that the next keeps clear of it, the ink then put back
// as it stood. Keeping leaders off one another, the numbers whose leaders
// still cross then trade places or are placed again among the others.
std::vector<AreaNumberPlace> arrange_area_numbers(const FigureKit& kit,
                                                  const std::vector<FigurePoint>& centroids,
                                                  const std::vector<std::string>& numbers,
                                                  double away_x, NumberLeaders leaders) {
    const FigureInk before = *kit.ink;
    std::vector<InkLine> placed_leaders;
    std::vector<AreaNumberPlace> places;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        places.push_back(place_area_number(kit, centroids[k], numbers[k], away_x, centroids,
                                           &placed_leaders, leaders));
        placed_leaders.insert(placed_leaders.end(), places.back().leader.begin(),
                              places.back().leader.end());
        note_area_number(kit, places.back(), numbers[k]);
    }
    *kit.ink = before;
    if (leaders == NumberLeaders::kept_apart)
        uncross_area_numbers(kit, before, centroids, numbers, away_x, places);
    return places;
}

std::ptrdiff_t struck_numbers(const std::vector<AreaNumberPlace>& places) {
    return std::count_if(places.begin(), places.end(),
                         [](const AreaNumberPlace& p) { return !p.reads; });
}

} // namespace

void draw_area_numbers(DrawingFile& file, const FigureKit& kit,
                       const std::vector<FigurePoint>& centroids,
                       const std::vector<std::string>& numbers, double away_x) {
    if (kit.ink == nullptr) {
        for (std::size_t k = 0; k < numbers.size(); ++k)
            draw_area_number(file, kit, centroids[k], numbers[k], away_x, centroids);
        return;
    }
    std::vector<AreaNumberPlace> places =
        arrange_area_numbers(kit, centroids, numbers, away_x, NumberLeaders::kept_apart);
    if (struck_numbers(places) > 0) {
        std::vector<AreaNumberPlace> crossing =
            arrange_area_numbers(kit, centroids, numbers, away_x, NumberLeaders::may_cross);
        if (struck_numbers(crossing) < struck_numbers(places)) places = std::move(crossing);
    }
    for (std::size_t k = 0; k < numbers.size(); ++k)
        draw_placed_area_number(file, kit, places[k], numbers[k]);
}

} // namespace wtn
