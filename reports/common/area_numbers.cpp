#include "area_numbers.h"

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

// The places a number looks at: every quarter text line within three lines
// up or down and eight half-width cells aside of its centre, then every half
// line out to where its leader would grow too long to be followed.
constexpr double kFineStepLines = 0.25;
constexpr double kFineUpDownLines = 3.0;
constexpr double kFineAsideCells = 8.0;
constexpr double kCoarseStepLines = 0.5;
// A number stands without a leader only inside its area (the way from the
// centre to it crosses no line) and within this many text lines of the
// centre: further off, nothing tells which area it numbers.
constexpr double kUntiedReachLines = 1.5;
// A number's leader may reach this far (page units of the figure's
// millimetres on the sheet, blanks::kFarLabelMm, less a line for the
// number's own width) before the number reads as far from its area.
constexpr double kLeaderReachLines = 13.0;
// What a place costs beyond its distance from the centre: a leader costs as
// two lines more, the diagram's closed side (toward the wall) one more.
constexpr double kLeaderCostLines = 2.0;
constexpr double kClosedSideCostLines = 1.0;
// A leader crossing another number's is the last resort about the area:
// it costs as a place this many lines further.
constexpr double kCrossingCostLines = 40.0;
// A leader shorter than this part of a text line is no leader: the number
// stands at its area.
constexpr double kShortestLeaderLines = 0.25;
// A number's leader stops this part of a line's cut blank short of it.
constexpr double kLeaderGapShare = 0.75;
// A number tied in the figure's band keeps this part of a line's blank
// over its head and under its foot.
constexpr double kHeadBlankShare = 0.5;
// The numbers placed again, each first, after the figure's first pass.
constexpr std::size_t kNumberRepairs = 3;

// The box of the number written centred on the point (its text's place and
// box).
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

// The box a digit's number at another area's centre takes: that area's
// number stands there, or its leader starts there.
LabelBox centre_box(const FigureKit& kit, FigurePoint p) {
    const double half_w = 0.25 * kit.text_width;
    const double half_h = 0.5 * kit.text_height;
    return {p.x - half_w, p.x + half_w, p.y + half_h, p.y - half_h};
}

// True when the way from the centre to the box's middle crosses a line of
// the figure: the box stands outside the area.
bool outside_area(const InkIndex& index, PagePoint centre, const LabelBox& b) {
    const InkLine path{centre, {0.5 * (b.left + b.right), 0.5 * (b.lower + b.upper)}};
    const LabelBox reach{std::min(path.a.x, path.b.x), std::max(path.a.x, path.b.x),
                         std::max(path.a.y, path.b.y), std::min(path.a.y, path.b.y)};
    return index.any_line_near(reach,
                               [&](const InkLine& line) { return segments_cross(path, line); });
}

double distance_to_box(PagePoint p, const LabelBox& b) {
    const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
    const double dy = std::max({b.upper - p.y, 0.0, p.y - b.lower});
    return std::hypot(dx, dy);
}

// The leader from the area's centre to the box's nearest point, stopped
// short of the box.
std::optional<InkLine> number_leader(const FigureKit& kit, PagePoint centre, const LabelBox& b) {
    const double gap = kLeaderGapShare * line_text_blank(kit);
    const PagePoint near{std::clamp(centre.x, b.left, b.right),
                         std::clamp(centre.y, b.upper, b.lower)};
    const InkLine leader = stopped_short({centre, near}, b, gap);
    if (std::hypot(leader.b.x - leader.a.x, leader.b.y - leader.a.y) <
        kShortestLeaderLines * kit.text_height)
        return std::nullopt;
    return leader;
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

// Stage one: the places a number may take about its centre, each untied
// (inside its area, near the centre) or tied by a leader, with their costs.
std::vector<PlaceCandidate> number_places(const FigureKit& kit, const InkIndex& index,
                                          FigurePoint centroid, const LabelBox& wanted,
                                          double away_x) {
    const PagePoint centre{static_cast<double>(centroid.x), static_cast<double>(centroid.y)};
    const double h = kit.text_height;
    std::vector<PlaceCandidate> places;
    auto add = [&](double dx, double dy) {
        const LabelBox b{wanted.left + dx, wanted.right + dx, wanted.lower + dy, wanted.upper + dy};
        const double side = dx * away_x < 0.0 ? kClosedSideCostLines * h : 0.0;
        const double cost = std::hypot(dx, dy) + side;
        if (distance_to_box(centre, b) <= kUntiedReachLines * h && !outside_area(index, centre, b))
            places.push_back({b, std::nullopt, cost});
        if (const std::optional<InkLine> leader = number_leader(kit, centre, b)) {
            places.push_back({b, leader, cost + kLeaderCostLines * h});
            places.push_back({b, leader, cost + kCrossingCostLines * h, true});
        }
    };
    const double fine = kFineStepLines * h;
    const int fine_down = static_cast<int>(std::lround(kFineUpDownLines / kFineStepLines));
    const int fine_aside =
        static_cast<int>(std::floor(kFineAsideCells * label_width(kit, 1) / fine));
    for (int i = -fine_aside; i <= fine_aside; ++i)
        for (int j = -fine_down; j <= fine_down; ++j)
            add(i * fine, j * fine);
    const double coarse = kCoarseStepLines * h;
    const double reach = kLeaderReachLines * h;
    const int steps = static_cast<int>(std::floor(reach / coarse));
    for (int i = -steps; i <= steps; ++i)
        for (int j = -steps; j <= steps; ++j) {
            const double dx = i * coarse;
            const double dy = j * coarse;
            if (std::fabs(dx) <= fine_aside * fine && std::fabs(dy) <= fine_down * fine) continue;
            if (std::hypot(dx, dy) > reach) continue;
            add(dx, dy);
        }
    return places;
}

// Stage two: the figure's numbers as texts for the engine.
std::vector<TextToPlace> number_texts(const FigureKit& kit, const InkIndex& index,
                                      const std::vector<FigurePoint>& centroids,
                                      const std::vector<NumberText>& wanted, double away_x,
                                      const std::vector<FigurePoint>& others) {
    std::vector<TextToPlace> texts;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        TextToPlace t;
        t.candidates = number_places(kit, index, centroids[k], wanted[k].box, away_x);
        t.anchor_texts = texts_at_centre(
            kit, index, {static_cast<double>(centroids[k].x), static_cast<double>(centroids[k].y)});
        t.blanks = number_blanks(kit);
        for (const FigurePoint& p : others)
            if (p.x != centroids[k].x || p.y != centroids[k].y)
                t.keep_off.push_back(centre_box(kit, p));
        texts.push_back(std::move(t));
    }
    return texts;
}

// Stage three: each number drawn where the engine put it, its leader
// among the figure's leaders, its blank kept from the texts drawn after it.
void draw_number(DrawingFile& file, const FigureKit& kit, const NumberText& wanted,
                 const LabelBox& box, std::string_view number, double blank) {
    sheet_text(file, kit, wanted.x + box.left - wanted.box.left,
               wanted.y + box.lower - wanted.box.lower, number);
    if (kit.ink != nullptr)
        kit.ink->reserved.push_back({box.left - blank, box.right + blank, box.lower, box.upper});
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
    // A number with no clear place about its area (a strip of thin areas
    // crowded with level texts and leaders) takes the nearest clear place
    // of the figure's band, its blank about it, tied to its centre by a
    // straight or once-bent leader; with none, it stands at its centre and
    // the figure counts crowded.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (placement[k]) continue;
        const double blank = texts[k].blanks.to_text;
        const LabelBox& w = wanted[k].box;
        // The band's test of a clear place lets a line run along a text's
        // head or foot: a number, which stands on no line, keeps half a
        // line's blank there too.
        const double head = kHeadBlankShare * line_text_blank(kit);
        const LabelBox padded{w.left - blank, w.right + blank, w.lower + head, w.upper - head};
        const TiedLabelPlace tied = kit.ink != nullptr
                                        ? place_tied_label(kit, padded,
                                                           {static_cast<double>(centroids[k].x),
                                                            static_cast<double>(centroids[k].y)})
                                        : TiedLabelPlace{};
        if (!tied.placed && kit.ink != nullptr) ++kit.ink->crowded;
        if (tied.placed) draw_tied_leader(file, kit, tied);
        draw_number(file, kit, wanted[k], shifted(w, tied.shift), numbers[k], blank);
    }
}

} // namespace

void draw_area_numbers(DrawingFile& file, const FigureKit& kit,
                       const std::vector<FigurePoint>& centroids,
                       const std::vector<std::string>& numbers, double away_x) {
    // A figure drawn with no ink kept places its numbers against none.
    const FigureInk none;
    InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
    std::vector<NumberText> wanted;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        wanted.push_back(centred_number(kit, centroids[k], numbers[k]));
    const std::vector<TextToPlace> texts =
        number_texts(kit, index, centroids, wanted, away_x, centroids);
    PlacementEngine engine(index);
    const Placement placement = engine.place(texts, kNumberRepairs);
    draw_numbers(file, kit, texts, placement, centroids, wanted, numbers);
}

void draw_area_number(DrawingFile& file, const FigureKit& kit, FigurePoint centroid,
                      std::string_view number, double away_x,
                      const std::vector<FigurePoint>& centroids) {
    const FigureInk none;
    InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
    const std::vector<NumberText> wanted{centred_number(kit, centroid, number)};
    const std::vector<TextToPlace> texts =
        number_texts(kit, index, {centroid}, wanted, away_x, centroids);
    PlacementEngine engine(index);
    const Placement placement = engine.place(texts, kNumberRepairs);
    draw_numbers(file, kit, texts, placement, {centroid}, wanted, {std::string(number)});
}

} // namespace wtn
