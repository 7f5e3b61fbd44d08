#include "area_numbers.h"

#include "figure_blanks.h"
#include "figure_drawing.h"
#include "figure_placement.h"
#include "ink_index.h"
#include "placement_engine.h"
#include "tied_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace wtn {

namespace {

// The places a number looks at about its centre, in three tiers of one
// pass: every quarter text line within three lines up or down and eight
// half-width cells aside; every half line out to where its leader would
// read as far from its area; and, as the last resort, every full-width cell
// of that reach with a leader that may pass other areas' centres.
constexpr double kFineStepLines = 0.25;
constexpr double kFineUpDownLines = 3.0;
constexpr double kFineAsideCells = 8.0;
constexpr double kCoarseStepLines = 0.5;
constexpr int kCrossingStepCells = 2;
// A number stands without a leader only inside its area (the way from the
// centre to it crosses no line) and within this many text lines of the
// centre: further off, nothing tells which area it numbers.
constexpr double kUntiedReachLines = 1.5;
// What a place costs beyond its distance from the centre: a leader costs as
// two lines more, the diagram's closed side (toward the wall) one more, a
// leader of the last tier, which may pass other areas' centres, as a place
// forty lines further, and each leader placed before that its leader
// crosses as one a thousand lines further: more than any other fault a
// place can add up, so that a leader crosses another only where no place
// without a crossing is clear.
constexpr double kLeaderCostLines = 2.0;
constexpr double kClosedSideCostLines = 1.0;
constexpr double kPastCentresCostLines = 40.0;
constexpr double kCrossingCostLines = 1000.0;
// A place whose box stands half a line or less over or under a text beside
// it, where the number reads as that text's raised or lowered digits or its
// second line, costs as one this many lines further: a number takes such a
// place only where no place clear of that is.
constexpr double kOverTextCostLines = 100.0;
// A leader crossing a level line of the figure reads as tied into the layer
// beyond it: each such line crossed costs as a place this many lines
// further. One crossing the upright that closes the diagram (the wall)
// reads as tied to the other side of it, where none of its diagram's areas
// lies, and costs twice that. Both are priced, not refused, and no more
// than a few lines' walk: a number sent far round the lines draws a long
// leader through the ways its neighbours' leaders need, and two leaders
// crossed cannot be followed, where one crossing a line still can.
constexpr double kLevelCrossedCostLines = 10.0;
constexpr double kUprightCrossedCostLines = 20.0;
// The part of a label's near reach a number's box keeps to a line to read
// as standing by it: its digits' ink stands inside the box.
constexpr double kNearShare = 0.5;
// The rays that tell a number closed in by lines start this part of its
// box's height or width off its middle as well.
constexpr double kRayOffShare = 0.25;
// A leader shorter than this part of a text line is no leader: the number
// stands at its area.
constexpr double kShortestLeaderLines = 0.25;
// A number's leader stops this part of a line's cut blank short of it and
// of a text over its centre.
constexpr double kLeaderGapShare = 0.75;
// The numbers placed again, each first, after the figure's first pass: a
// strip of thin areas may leave a dozen leaders crossing.
constexpr std::size_t kNumberRepairs = 12;

// The number written centred on its area's centre: its text's place and box.
struct NumberText {
    double x = 0.0;
    double y = 0.0;
    LabelBox box;
};

NumberText centred_number(const FigureKit& kit, FigurePoint centroid, std::string_view number) {
    NumberText t;
    t.x = centroid.x - 0.5 * printed_width(kit, number);
    t.y = centroid.y + 0.5 * kit.text_height;
    t.box = text_box(kit, t.x, t.y, number);
    return t;
}

PagePoint centre_of(FigurePoint p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// The box a digit's number at another area's centre takes: that area's
// number stands there, or its leader starts there.
LabelBox centre_box(const FigureKit& kit, FigurePoint p) {
    const double half_w = 0.25 * kit.text_width;
    const double half_h = 0.5 * kit.text_height;
    return {p.x - half_w, p.x + half_w, p.y + half_h, p.y - half_h};
}

double distance_to_box(PagePoint p, const LabelBox& b) {
    const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
    const double dy = std::max({b.upper - p.y, 0.0, p.y - b.lower});
    return std::hypot(dx, dy);
}

// True when the segment crosses a line of the figure.
bool crosses_a_line(const InkIndex& index, const InkLine& path) {
    const LabelBox reach{std::min(path.a.x, path.b.x), std::max(path.a.x, path.b.x),
                         std::max(path.a.y, path.b.y), std::min(path.a.y, path.b.y)};
    return index.any_line_near(reach,
                               [&](const InkLine& line) { return segments_cross(path, line); });
}

// The leader from the area's centre to the box's nearest point, stopped the
// leader's blank short of the box (a leader run up to a digit reads as a
// stroke of it) and, from a centre within that blank of a text (a thin area
// beneath a level's text beside the wall), starting the blank outside the
// text, still inside the area (or, under a text, just outside it). None
// where it would be too short to be one, where its start would leave the
// area beside a text, or where it would run level: in a
// figure of levels drawn from the wall, a level stroke reads as one more.
std::optional<InkLine> number_leader(const FigureKit& kit, const InkIndex& index, PagePoint centre,
                                     const LabelBox& b, const std::vector<LabelBox>& by_centre) {
    const double gap = kLeaderGapShare * line_text_blank(kit);
    const PagePoint near{std::clamp(centre.x, b.left, b.right),
                         std::clamp(centre.y, b.upper, b.lower)};
    const InkLine plain = stopped_short({centre, near}, b, gap);
    bool under_a_text = false;
    auto usable = [&](const InkLine& leader) {
        return std::hypot(leader.b.x - leader.a.x, leader.b.y - leader.a.y) >=
                   kShortestLeaderLines * kit.text_height &&
               (under_a_text || !crosses_a_line(index, {centre, leader.a})) &&
               !is_level_line(leader);
    };
    InkLine leader = plain;
    bool moved_clear = true;
    for (const LabelBox& text : by_centre) {
        const LabelBox grown{text.left - gap, text.right + gap, text.lower + gap, text.upper - gap};
        if (centre.x < grown.left || centre.x > grown.right || centre.y < grown.upper ||
            centre.y > grown.lower)
            continue;
        const PagePoint delta{leader.b.x - leader.a.x, leader.b.y - leader.a.y};
        double t0 = 0.0;
        double t1 = 0.0;
        if (!segment_part_in_box(leader.a, delta, grown, t0, t1)) continue;
        const PagePoint start{leader.a.x + t1 * delta.x, leader.a.y + t1 * delta.y};
        // From beside the text, the leader leaves it on its own side, not
        // through its characters.
        const bool under = centre.x >= text.left && centre.x <= text.right &&
                           centre.y >= text.upper && centre.y <= text.lower;
        under_a_text = under_a_text || under;
        if (t1 >= 1.0 || (!under && line_strikes_box({centre, start}, text))) {
            moved_clear = false;
            break;
        }
        leader.a = start;
    }
    // A centre hemmed in by texts (a strip no higher than its texts and
    // their blanks) keeps the leader from the centre itself, which passes
    // beside them. Either keeps the least blank a line keeps from a text
    // (half a cell along it, a pen's breadth over or under it): nearer, it
    // reads as touching the text.
    // Over or under it the blank is measured past the box's edge, which
    // line_strikes_box shrinks first (a digit's ink fills its box's height,
    // not its cell's width).
    const double along = blanks::kLineAlongTextCells * label_width(kit, 1);
    const double across =
        blanks::mm_to_page_units(blanks::kLineAcrossTextMm) + blanks::kBoxEdgeUnits;
    auto touches = [&](const InkLine& l) {
        return std::any_of(by_centre.begin(), by_centre.end(), [&](const LabelBox& t) {
            return line_strikes_box(
                l, {t.left - along, t.right + along, t.lower + across, t.upper - across});
        });
    };
    if (moved_clear && usable(leader) && !touches(leader)) return leader;
    if (usable(plain) && !touches(plain)) return plain;
    return std::nullopt;
}

// The texts whose leader blank holds the centre (a thin area under a
// level's text, beside the number before it): a leader starting there may
// pass beside them, not through them.
std::vector<LabelBox> texts_at_centre(const FigureKit& kit, const InkIndex& index,
                                      PagePoint centre) {
    const double reach = line_near_reach(line_text_blank(kit)) + 1.0;
    std::vector<LabelBox> at_centre;
    index.any_box_near({centre.x - reach, centre.x + reach, centre.y + reach, centre.y - reach},
                       [&](const LabelBox& b) {
                           if (centre.x > b.left - reach && centre.x < b.right + reach &&
                               centre.y > b.upper - reach && centre.y < b.lower + reach &&
                               std::find(at_centre.begin(), at_centre.end(), b) == at_centre.end())
                               at_centre.push_back(b);
                           return false;
                       });
    return at_centre;
}

// True when the way from the centre to the box's middle crosses a line of
// the figure: the box stands outside the area.
bool outside_area(const InkIndex& index, PagePoint centre, const LabelBox& b) {
    return crosses_a_line(index, {centre, {0.5 * (b.left + b.right), 0.5 * (b.lower + b.upper)}});
}

// True when a number standing in the box with no leader reads as its area's:
// a line of the figure passes within the near reach of a label's point
// (blanks::kNearAnchorMm) or, further off every line, lines close it in on
// all four sides (a number beyond the diagram's outline, come there through
// a gap cut round a level's text, names nothing).
bool reads_inside(const InkIndex& index, const LabelBox& b) {
    // The reach from the box, the characters' ink standing inside it.
    const double near = kNearShare * blanks::mm_to_page_units(blanks::kNearAnchorMm);
    const LabelBox reach{b.left - near, b.right + near, b.lower + near, b.upper - near};
    if (index.any_line_near(reach,
                            [&](const InkLine& line) { return line_strikes_box(line, reach); }))
        return true;
    // Each ray from the box to the band's side, along the box's middle and
    // a quarter of its height or width off it (a ray past a line's very end
    // reads as open), crosses a line.
    const LabelBox band = frame_bounds(index.frame_only());
    const PagePoint c{0.5 * (b.left + b.right), 0.5 * (b.lower + b.upper)};
    const double dy = kRayOffShare * (b.lower - b.upper);
    const double dx = kRayOffShare * (b.right - b.left);
    for (const double off : {-1.0, 0.0, 1.0}) {
        const PagePoint across{c.x, c.y + off * dy};
        const PagePoint along{c.x + off * dx, c.y};
        const InkLine rays[] = {{across, {band.left, across.y}},
                                {across, {band.right, across.y}},
                                {along, {along.x, band.upper}},
                                {along, {along.x, band.lower}}};
        for (const InkLine& ray : rays)
            if (!crosses_a_line(index, ray)) return false;
    }
    return true;
}

// True when a text other than one on the box's line stands beside the box
// (within two blank cells along it) and half a line or less over or under
// it.
bool over_or_under_a_text(const FigureKit& kit, const InkIndex& index, const LabelBox& b) {
    const double over = blanks::kNumberOverTextLines * kit.text_height;
    const double beside = blanks::kNumberToTextCells * label_width(kit, 1);
    const LabelBox region{b.left - beside, b.right + beside, b.lower + over, b.upper - over};
    const double height = b.lower - b.upper;
    return index.any_box_near(region, [&](const LabelBox& t) {
        const double shared = std::min(t.lower, b.lower) - std::max(t.upper, b.upper);
        return boxes_overlap(region, t) &&
               shared <= blanks::kDigitsSameLineShare * std::min(height, t.lower - t.upper);
    });
}

// The figure's level lines by height and its uprights by place across, so
// that the lines a number's way may cross are found by the heights or
// places it spans, not by a search of the ink under its whole extent.
struct LevelAndUprightLines {
    struct Line {
        double at = 0.0;   // a level line's height, an upright's place across
        double from = 0.0; // its extent along
        double to = 0.0;
    };
    std::vector<Line> levels;
    std::vector<Line> uprights;

    explicit LevelAndUprightLines(const FigureInk& ink) {
        for (const InkLine& l : ink.lines) {
            if (is_level_line(l))
                levels.push_back(
                    {0.5 * (l.a.y + l.b.y), std::min(l.a.x, l.b.x), std::max(l.a.x, l.b.x)});
            else if (is_level_line({{l.a.y, l.a.x}, {l.b.y, l.b.x}}))
                uprights.push_back(
                    {0.5 * (l.a.x + l.b.x), std::min(l.a.y, l.b.y), std::max(l.a.y, l.b.y)});
        }
        auto by_place = [](const Line& a, const Line& b) { return a.at < b.at; };
        std::sort(levels.begin(), levels.end(), by_place);
        std::sort(uprights.begin(), uprights.end(), by_place);
    }

    // The lines strictly between a and b in at, the way from p to q passing
    // them within their extent along (along: x for a level line).
    // The place of the last line counted goes to last where given.
    static int crossed(const std::vector<Line>& lines, PagePoint p, PagePoint q, bool level,
                       double* last = nullptr) {
        const double a0 = level ? p.y : p.x;
        const double a1 = level ? q.y : q.x;
        const double lo = std::min(a0, a1);
        const double hi = std::max(a0, a1);
        if (hi - lo <= 0.0) return 0;
        int n = 0;
        auto it = std::upper_bound(lines.begin(), lines.end(), lo,
                                   [](double v, const Line& l) { return v < l.at; });
        for (; it != lines.end() && it->at < hi; ++it) {
            const double t = (it->at - a0) / (a1 - a0);
            const double along = level ? p.x + t * (q.x - p.x) : p.y + t * (q.y - p.y);
            if (along > it->from && along < it->to) {
                ++n;
                if (last != nullptr) *last = it->at;
            }
        }
        return n;
    }
};

// True when the one level line at crossed that a number's way crosses is
// the figure's outermost, the number standing beyond it (over the diagram's
// top, under its foot): the leader's one way into the layer it numbers.
bool outermost_line(const LevelAndUprightLines& lines, PagePoint end, double crossed) {
    const double beyond = end.y < crossed ? -1.0 : 1.0;
    return std::none_of(
        lines.levels.begin(), lines.levels.end(),
        [&](const LevelAndUprightLines::Line& l) { return (l.at - crossed) * beyond > 0.0; });
}

// What the level lines of the figure the way from the centre crosses add to
// its place's cost (but the outermost line, its one way in), and the uprights it
// crosses on the diagram's closed side (away_x the open side: a diagram is
// closed by its wall). A slanting line, a diagram's outline, and an upright
// on the open side it may cross into the open: the area's own side.
double lines_crossed_cost(const FigureKit& kit, const LevelAndUprightLines& lines, PagePoint centre,
                          PagePoint end, double away_x) {
    double last = 0.0;
    int levels = LevelAndUprightLines::crossed(lines.levels, centre, end, true, &last);
    if (levels == 1 && outermost_line(lines, end, last)) levels = 0;
    const int uprights = (end.x - centre.x) * away_x < 0.0
                             ? LevelAndUprightLines::crossed(lines.uprights, centre, end, false)
                             : 0;
    return (levels * kLevelCrossedCostLines + uprights * kUprightCrossedCostLines) *
           kit.text_height;
}

// Stage one, the cost of a place: its distance from the centre, more on the
// diagram's closed side, more again with a leader, most with one that may
// cross.
struct PlaceKind {
    bool leader = false;
    bool may_cross = false;
};

double place_cost(const FigureKit& kit, double dx, double dy, double away_x, PlaceKind kind) {
    const double h = kit.text_height;
    double cost = std::hypot(dx, dy);
    if (dx * away_x < 0.0) cost += kClosedSideCostLines * h;
    if (kind.leader) cost += kLeaderCostLines * h;
    if (kind.may_cross) cost += kPastCentresCostLines * h;
    return cost;
}

// Stage two, the candidates: the places a number may take about its centre,
// each untied (inside its area, near the centre) or tied by a leader, the
// three tiers in one list, each costing what the lines its way crosses
// add and what standing half a line or less over or under a text of the
// figure adds.
std::vector<PlaceCandidate> number_places(const FigureKit& kit, const InkIndex& index,
                                          FigurePoint centroid, const LabelBox& wanted,
                                          double away_x, const std::vector<LabelBox>& over_centre,
                                          const LevelAndUprightLines& lines) {
    const PagePoint centre = centre_of(centroid);
    const double h = kit.text_height;
    // A leader reaches no further than a label reads with what it names,
    // less a line for the number's own width.
    const double reach = blanks::mm_to_page_units(blanks::kFarLabelMm) - h;
    std::vector<PlaceCandidate> places;
    auto box_at = [&](double dx, double dy) {
        return LabelBox{wanted.left + dx, wanted.right + dx, wanted.lower + dy, wanted.upper + dy};
    };
    auto add = [&](double dx, double dy, bool may_cross) {
        const LabelBox b = box_at(dx, dy);
        const double over_text = over_or_under_a_text(kit, index, b) ? kOverTextCostLines * h : 0.0;
        if (!may_cross && distance_to_box(centre, b) <= kUntiedReachLines * h &&
            !outside_area(index, centre, b) && reads_inside(index, b)) {
            places.push_back({b, std::nullopt, place_cost(kit, dx, dy, away_x, {}) + over_text});
        }
        if (const std::optional<InkLine> leader =
                number_leader(kit, index, centre, b, over_centre)) {
            // The way from the centre to the number, whose leader may start
            // off the centre (beside a text), past a line there.
            places.push_back({b, leader,
                              place_cost(kit, dx, dy, away_x, {true, may_cross}) + over_text +
                                  lines_crossed_cost(kit, lines, centre, leader->b, away_x),
                              may_cross});
        }
    };
    const double fine = kFineStepLines * h;
    const int fine_down = static_cast<int>(std::lround(kFineUpDownLines / kFineStepLines));
    const int fine_aside =
        static_cast<int>(std::floor(kFineAsideCells * label_width(kit, 1) / fine));
    for (int i = -fine_aside; i <= fine_aside; ++i)
        for (int j = -fine_down; j <= fine_down; ++j)
            add(i * fine, j * fine, false);
    auto grid = [&](double step, auto&& each) {
        const int steps = static_cast<int>(std::floor(reach / step));
        for (int i = -steps; i <= steps; ++i)
            for (int j = -steps; j <= steps; ++j)
                if (std::hypot(i * step, j * step) <= reach) each(i * step, j * step);
    };
    grid(kCoarseStepLines * h, [&](double dx, double dy) {
        if (std::fabs(dx) > fine_aside * fine || std::fabs(dy) > fine_down * fine)
            add(dx, dy, false);
    });
    grid(label_width(kit, kCrossingStepCells), [&](double dx, double dy) { add(dx, dy, true); });
    return places;
}

// What a number's place adds to its cost beside another number placed
// before it (numbers k and j, in their areas' order): standing within two
// blank cells along and half a line or less over or under it, where the one
// reads as the other's raised or lowered digits, and sharing its line out
// of their order. Each costs as much as a place under a text of the
// figure: priced, not refused, as a number under another's digits can still
// be told by its leader, where a number with no place cannot.
double beside_cost(const FigureKit& kit, const LabelBox& box, std::size_t k, const LabelBox& placed,
                   std::size_t j) {
    const double over = blanks::kNumberOverTextLines * kit.text_height;
    const double beside = blanks::kNumberToTextCells * label_width(kit, 1);
    const LabelBox region{box.left - beside, box.right + beside, box.lower + over,
                          box.upper - over};
    const double shared = std::min(box.lower, placed.lower) - std::max(box.upper, placed.upper);
    const double lower_height = std::min(box.lower - box.upper, placed.lower - placed.upper);
    double cost = 0.0;
    if (boxes_overlap(region, placed) && shared <= blanks::kDigitsSameLineShare * lower_height)
        cost += kOverTextCostLines * kit.text_height;
    // Numbers of a row read left to right, the smaller first, whichever
    // side the diagram opens to, as far as two full blanks apart.
    const LabelBox& first = j < k ? placed : box;
    const LabelBox& later = j < k ? box : placed;
    const double apart = first.left - later.right;
    if (shared > blanks::kDigitsSameLineShare * lower_height && apart >= 0.0 &&
        apart < 2.0 * beside)
        cost += kOverTextCostLines * kit.text_height;
    return cost;
}

// The figure's numbers as texts for the engine, each priced beside the
// numbers placed before it (beside_cost).
std::vector<TextToPlace> number_texts(const FigureKit& kit, const InkIndex& index,
                                      const std::vector<FigurePoint>& centroids,
                                      const std::vector<NumberText>& wanted, double away_x,
                                      const std::vector<FigurePoint>& others) {
    std::vector<TextToPlace> texts;
    const LevelAndUprightLines lines(*kit.ink);
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        TextToPlace t;
        t.anchor_texts = texts_at_centre(kit, index, centre_of(centroids[k]));
        t.candidates =
            number_places(kit, index, centroids[k], wanted[k].box, away_x, t.anchor_texts, lines);
        t.blanks = number_blanks(kit);
        t.beside_placed = [&kit, k](const LabelBox& box, std::size_t j, const LabelBox& placed) {
            return beside_cost(kit, box, k, placed, j);
        };
        t.crossing_cost = kCrossingCostLines * kit.text_height;
        for (const FigurePoint& p : others)
            if (p.x != centroids[k].x || p.y != centroids[k].y)
                t.keep_off.push_back(centre_box(kit, p));
        texts.push_back(std::move(t));
    }
    return texts;
}

// Stage three, the place: each number drawn where the engine put it, its
// leader among the figure's leaders, its blank kept from the texts drawn
// after it.
void draw_number(DrawingFile& file, const FigureKit& kit, const NumberText& wanted,
                 const LabelBox& box, std::string_view number, double blank) {
    sheet_text(file, kit, wanted.x + box.left - wanted.box.left,
               wanted.y + box.lower - wanted.box.lower, number);
    if (kit.ink != nullptr)
        kit.ink->reserved.push_back({box.left - blank, box.right + blank, box.lower, box.upper});
}

// A number with no clear place about its area (a strip of slivers hemmed
// in by level texts and the other numbers' leaders) takes the nearest clear
// place of the figure's band with its blanks about it, tied to its centre
// by a straight or once-bent leader; with none, it stands at its centre and
// the figure counts crowded.
void draw_hemmed_number(DrawingFile& file, const FigureKit& kit, const TextToPlace& text,
                        FigurePoint centroid, const NumberText& wanted, std::string_view number) {
    const double blank = text.blanks.to_text;
    const double head = text.blanks.free_line_blank;
    const LabelBox& w = wanted.box;
    const LabelBox padded{w.left - blank, w.right + blank, w.lower + head, w.upper - head};
    const TiedLabelPlace tied = place_tied_label(kit, padded, centre_of(centroid));
    if (tied.placed)
        draw_tied_leader(file, kit, tied);
    else
        ++kit.ink->crowded;
    draw_number(file, kit, wanted, shifted(w, tied.shift), number, blank);
}

void draw_numbers(DrawingFile& file, const FigureKit& kit, const std::vector<TextToPlace>& texts,
                  const Placement& placement, const std::vector<FigurePoint>& centroids,
                  const std::vector<NumberText>& wanted, const std::vector<std::string>& numbers) {
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (!placement[k]) continue;
        const PlaceCandidate& c = texts[k].candidates[*placement[k]];
        if (c.leader) {
            sheet_line(file, kit, c.leader->a.x, c.leader->a.y, c.leader->b.x, c.leader->b.y);
            note_leader_stroke(kit, *c.leader);
        }
        draw_number(file, kit, wanted[k], c.box, numbers[k], texts[k].blanks.to_text);
    }
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (!placement[k])
            draw_hemmed_number(file, kit, texts[k], centroids[k], wanted[k], numbers[k]);
    // Two leaders crossing, which the placement took where no place clear
    // of a crossing was left, count the figure crowded as a number with no
    // place does: a figure drawn again otherwise may clear them.
    for (std::size_t k = 0; k < texts.size(); ++k)
        for (std::size_t j = k + 1; j < texts.size(); ++j) {
            if (!placement[k] || !placement[j]) continue;
            const std::optional<InkLine>& a = texts[k].candidates[*placement[k]].leader;
            const std::optional<InkLine>& b = texts[j].candidates[*placement[j]].leader;
            if (a && b && segments_cross(*a, *b)) ++kit.ink->crowded;
        }
}

// The numbers placed in their stages: each wanted at its centre, its
// candidate places and their costs (stages one and two), one placement of
// them all by the engine, its leaders' crossings priced and repaired, and
// the numbers drawn where it put them (stage three).
void place_area_numbers(DrawingFile& file, const FigureKit& kit,
                        const std::vector<FigurePoint>& centroids,
                        const std::vector<std::string>& numbers, double away_x,
                        const std::vector<FigurePoint>& others) {
    InkIndex index(*kit.ink, kit.text_height);
    std::vector<NumberText> wanted;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        wanted.push_back(centred_number(kit, centroids[k], numbers[k]));
    const std::vector<TextToPlace> texts =
        number_texts(kit, index, centroids, wanted, away_x, others);
    const Placement placement = PlacementEngine(index).place(texts, kNumberRepairs);
    draw_numbers(file, kit, texts, placement, centroids, wanted, numbers);
}

} // namespace

void draw_area_numbers(DrawingFile& file, const FigureKit& kit,
                       const std::vector<FigurePoint>& centroids,
                       const std::vector<std::string>& numbers, double away_x) {
    place_area_numbers(file, kit, centroids, numbers, away_x, centroids);
}

void draw_area_numbers_among(DrawingFile& file, const FigureKit& kit,
                             const std::vector<FigurePoint>& centroids,
                             const std::vector<std::string>& numbers, double away_x,
                             const std::vector<FigurePoint>& others) {
    place_area_numbers(file, kit, centroids, numbers, away_x, others);
}

namespace {

// The numbers on their bands, each past the texts and numbers before it by
// apart (band_number_places).
std::vector<std::optional<BandNumber>>
band_places_apart(const FigureKit& kit, const std::vector<FigurePoint>& centroids,
                  const std::vector<std::string>& numbers, const std::vector<double>& band_ends,
                  double from_x, const std::vector<LabelBox>& texts, double apart) {
    // Texts closer than this over or under a number read with it as one.
    const double over = blanks::kNumberOverTextLines * kit.text_height + line_text_blank(kit);
    std::vector<std::optional<BandNumber>> places(numbers.size());
    std::vector<LabelBox> taken = texts;
    std::vector<LabelBox> numbers_placed;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (band_ends[k] <= from_x) continue;
        const NumberText wanted = centred_number(kit, centroids[k], numbers[k]);
        const double width = wanted.box.right - wanted.box.left;
        auto beside = [&](const LabelBox& t) {
            return t.upper < wanted.box.lower + over && t.lower > wanted.box.upper - over;
        };
        // Past the numbers before it on its line, in their order (a row's
        // numbers read from the wall outward).
        auto on_its_line = [&](const LabelBox& t) {
            const double shared =
                std::min(t.lower, wanted.box.lower) - std::max(t.upper, wanted.box.upper);
            return shared > blanks::kDigitsSameLineShare *
                                std::min(t.lower - t.upper, wanted.box.lower - wanted.box.upper);
        };
        double left = std::max(wanted.box.left, from_x);
        for (const LabelBox& t : numbers_placed)
            if (on_its_line(t)) left = std::max(left, t.right + apart);
        // Pushed out past every text in its way, in turn, until none is: a
        // number half a line off those of the bands beside takes the first
        // room between them, so that numbers of thin layers one under the
        // other stand in two files rather than one staircase the band's
        // length.
        for (bool moved = true; moved;) {
            moved = false;
            for (const LabelBox& t : taken) {
                if (beside(t) && t.left < left + width + apart && t.right + apart > left) {
                    left = t.right + apart;
                    moved = true;
                }
            }
        }
        if (left + width > band_ends[k]) continue;
        BandNumber place;
        place.x = wanted.x + left - wanted.box.left;
        place.y = wanted.y;
        place.box = {left, left + width, wanted.box.lower, wanted.box.upper};
        places[k] = place;
        taken.push_back(place.box);
        numbers_placed.push_back(place.box);
    }
    return places;
}

} // namespace

std::vector<std::optional<BandNumber>>
band_number_places(const FigureKit& kit, const std::vector<FigurePoint>& centroids,
                   const std::vector<std::string>& numbers, const std::vector<double>& band_ends,
                   double from_x, const std::vector<LabelBox>& texts) {
    const double blank = blanks::kNumberToTextCells * label_width(kit, 1);
    // Its band's lines, cut round a number and round a text or number beside
    // it, run on between the two cuts a number's blank where that costs no
    // number its place: a shorter run reads as a colon or a dash beside it.
    auto placed = [](const std::vector<std::optional<BandNumber>>& p) {
        return std::count_if(p.begin(), p.end(),
                             [](const std::optional<BandNumber>& b) { return b.has_value(); });
    };
    std::vector<std::optional<BandNumber>> with_runs = band_places_apart(
        kit, centroids, numbers, band_ends, from_x, texts, blank + 2.0 * line_text_blank(kit));
    std::vector<std::optional<BandNumber>> close =
        band_places_apart(kit, centroids, numbers, band_ends, from_x, texts, blank);
    return placed(with_runs) < placed(close) ? close : with_runs;
}

void draw_area_number(DrawingFile& file, const FigureKit& kit, FigurePoint centroid,
                      std::string_view number, double away_x,
                      const std::vector<FigurePoint>& centroids) {
    place_area_numbers(file, kit, {centroid}, {std::string(number)}, away_x, centroids);
}

} // namespace wtn
