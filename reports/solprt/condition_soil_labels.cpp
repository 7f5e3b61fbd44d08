#include "condition_soil_labels.h"

#include "figure_drawing.h"
#include "figure_placement.h"

#include <algorithm>
#include <vector>

namespace wtn {

namespace {

// The soil labels that leave their layers stand in a column under their
// side's bottom line, each tied by a leader to the middle of its layer: the
// leaders run up a corridor beside the wall, from an upright this many
// full-width cells from the wall to a point this many cells from it.
constexpr double kLabelUprightCells = 1.75;
constexpr double kLabelTargetCells = 0.75;
// The blank between a label and the upright, in full-width cells, and
// between the labels of the column and under the bottom line, in text lines.
constexpr double kLabelUprightGapCells = 0.5;
constexpr double kLabelGapLines = 0.5;

SoilLabelPlace label_place(int x_top, int y_top, int x_bottom, int y_bottom) {
    SoilLabelPlace p;
    p.x_top = x_top;
    p.y_top = y_top;
    p.x_bottom = x_bottom;
    p.y_bottom = y_bottom;
    return p;
}

// The labels of the given layers of a side (the rows first to last of its
// lines, their places in their layers), in the order of their layers, as a
// column tied to their layers: each label's leader runs from an upright
// beside the wall to the middle of its layer by the wall. The column stands
// under the side's bottom line (and under column_floor) as far as the
// figure's band holds it; the labels of the highest layers it does not hold
// stand over the figure's ink along the column, in the same order, as many
// as the band holds whose leaders strike no text. Labels neither holds (the
// layers between) take the nearest legible place of the band.
void stack_soil_labels(const FigureKit& kit, const InputRecord& input, SoilSide side,
                       const std::array<FigureLine, kBoundaryLineRoom>& lines, int count,
                       const std::vector<int>& layers, const std::vector<SoilLabelPlace>& places,
                       double column_floor, std::vector<PlacedSoilLabel>& placed) {
    if (layers.empty()) return;
    auto line = [&](int i) -> const FigureLine& { return lines[static_cast<std::size_t>(i)]; };
    const double w = kit.text_width;
    const double h = kit.text_height;
    const double wall_x = line(count).x1;
    const double out = side == SoilSide::land ? 1.0 : -1.0;
    const double upright_x = wall_x + out * kLabelUprightCells * w;
    const double target_x = wall_x + out * kLabelTargetCells * w;
    const double gap = kLabelUprightGapCells * w;
    // Each label's texts as they would stand in its layer, and the depth
    // it takes in the column.
    FigureKit bare = kit;
    bare.ink = nullptr;
    std::vector<PlacedSoilLabel> labels;
    std::vector<double> steps;
    double widest = 0.0;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        labels.push_back(place_soil_label(bare, input, side, layers[k], places[k]));
        const LabelBox box = soil_label_box(kit, labels.back());
        steps.push_back(box.lower - box.upper + kLabelGapLines * h);
        widest = std::max(widest, box.right - box.left);
    }
    // True when the leaders of the first n labels, stacked down from top,
    // strike no text.
    auto leaders_clear = [&](const FigureInk& ink, double top, std::size_t n) {
        double cursor = top;
        for (std::size_t k = 0; k < n; ++k) {
            const LabelBox box = soil_label_box(kit, labels[k]);
            const double under = cursor + (box.lower - box.upper);
            const InkLine leader{{upright_x, under},
                                 {target_x, 0.5 * (line(layers[k]).y1 + line(layers[k] + 1).y1)}};
            if (line_strikes_any_box(leader, ink.boxes)) return false;
            cursor += steps[k];
        }
        return true;
    };
    const double below_start = std::max<double>(line(count).y1, column_floor) + kLabelGapLines * h;
    // The labels of the lowest layers stand under the lines as far as the
    // band holds them; those of the highest layers over the figure's ink
    // along the column, so that their leaders reach down no further than the
    // layers between, whose labels take the nearest legible place of the
    // band (their leaders then stay clear of the column's).
    std::size_t first_below = 0; // labels from here on stand under the lines
    std::size_t above_count = 0; // labels before this stand over the ink
    double above_top = 0.0;      // where the first of them starts
    if (kit.ink != nullptr) {
        const LabelBox band = frame_bounds(*kit.ink);
        if (band.lower > band.upper) {
            double room = band.lower - below_start;
            first_below = layers.size();
            while (first_below > 0 && steps[first_below - 1] <= room)
                room -= steps[--first_below];
            const double x_far = wall_x + out * (kLabelUprightCells * w + gap + widest);
            const double ink_top =
                highest_ink(*kit.ink, std::min(wall_x, x_far), std::max(wall_x, x_far), band.lower);
            const double over = ink_top - kLabelGapLines * h;
            double taken = 0.0;
            while (above_count < first_below && over - taken - steps[above_count] >= band.upper)
                taken += steps[above_count++];
            // A leader from over the ink runs down past what stands on the
            // ground by the wall (the surcharge blocks' texts, the crown's
            // mark): the column keeps the most labels whose leaders strike
            // no text on the way.
            while (above_count > 0 && !leaders_clear(*kit.ink, over - taken, above_count))
                taken -= steps[--above_count];
            above_top = over - taken;
        }
    }
    // The column over the ink, then the one under the lines.
    double cursor = above_top;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        if (k == above_count) {
            k = first_below;
            if (k == layers.size()) break;
            cursor = below_start;
        }
        const int i = layers[k];
        PlacedSoilLabel l = labels[k];
        const LabelBox box = soil_label_box(kit, l);
        const double width = box.right - box.left;
        const double left = side == SoilSide::land ? upright_x + gap : upright_x - gap - width;
        const double dx = left - box.left;
        // A text placed before the column under the lines (a surcharge
        // block's label led down from over the ground) keeps its place: the
        // column steps on under it. Each step passes one text.
        if (k >= first_below && kit.ink != nullptr)
            for (std::size_t step = 0; step < kit.ink->boxes.size(); ++step) {
                const LabelBox at{left, left + width, cursor + (box.lower - box.upper), cursor};
                const auto in_the_way =
                    std::find_if(kit.ink->boxes.begin(), kit.ink->boxes.end(),
                                 [&](const LabelBox& other) { return boxes_overlap(at, other); });
                if (in_the_way == kit.ink->boxes.end()) break;
                cursor = in_the_way->lower + kLabelGapLines * h;
            }
        const double dy = cursor - box.upper;
        l.x += dx;
        l.first_y += dy;
        l.second_y += dy;
        const double under = box.lower + dy;
        l.tied.has_leader = true;
        l.tied.shift = {dx, dy};
        l.tied.underline = side == SoilSide::land
                               ? InkLine{{upright_x, under}, {left + width, under}}
                               : InkLine{{left, under}, {upright_x, under}};
        l.tied.leader = {{upright_x, under}, {target_x, 0.5 * (line(i).y1 + line(i + 1).y1)}};
        l.off_its_layer = true;
        // The label's box runs on to the upright: no later leader passes
        // between the label and the upright over its underline.
        LabelBox held = soil_label_box(kit, l);
        held.left = std::min(held.left, upright_x);
        held.right = std::max(held.right, upright_x);
        note_box(kit, held);
        note_level_leader(kit, l.tied);
        cursor = under + kLabelGapLines * h;
        placed.push_back(l);
    }
    // Those neither room holds: the nearest legible place of the band, clear
    // of the column and its leaders.
    for (std::size_t k = above_count; k < first_below; ++k) {
        SoilLabelPlace anywhere = places[k];
        anywhere.may_look_far = true;
        anywhere.anywhere_in_band = true;
        placed.push_back(place_soil_label(kit, input, side, layers[k], anywhere));
    }
}

} // namespace

void draw_soil_labels(DrawingFile& file, const FigureKit& kit, const InputRecord& input,
                      SoilSide side, const std::array<FigureLine, kBoundaryLineRoom>& lines,
                      int first, int count, double column_floor, double far_inset,
                      double far_floor) {
    if (count <= first) return;
    auto line = [&](int i) -> const FigureLine& { return lines[static_cast<std::size_t>(i)]; };
    auto place_of = [&](int i) {
        const FigureLine& top = line(i);
        const FigureLine& below = line(i + 1);
        SoilLabelPlace place = side == SoilSide::land
                                   ? label_place(top.x1, top.y1, below.x1, below.y1)
                                   : label_place(top.x2, top.y2, below.x2, below.y2);
        if (side == SoilSide::sea && far_floor > place.y_top && far_floor < place.y_bottom)
            place.y_top = static_cast<int>(far_floor);
        // Its side of the wall, where the lines start (the frame bounds the
        // far side).
        if (side == SoilSide::land) {
            place.x_from = below.x1;
        } else {
            place.x_to = below.x1;
        }
        return place;
    };
    const double wall_x = line(count).x1;
    const double out = side == SoilSide::land ? 1.0 : -1.0; // from the wall into the side
    const double upright_x = wall_x + out * kLabelUprightCells * kit.text_width;
    // The corridor the leaders run up, kept clear of the labels placed in
    // their layers.
    const LabelBox corridor{std::min(wall_x, upright_x), std::max(wall_x, upright_x),
                            static_cast<double>(line(count).y1),
                            static_cast<double>(line(first).y1) - kit.text_height};
    if (kit.ink != nullptr) kit.ink->reserved.push_back(corridor);
    std::vector<PlacedSoilLabel> placed;
    // The label in its layer, its place started inset further from the
    // lines' far end; false (and the ink as it was) where it left its layer
    // or found no clear place.
    auto place_in_layer = [&](int i, SoilLabelPlace place, double inset) {
        place.x_top += static_cast<int>(inset);
        place.x_bottom += static_cast<int>(inset);
        const FigureInk before = kit.ink != nullptr ? *kit.ink : FigureInk{};
        const PlacedSoilLabel l = place_soil_label(kit, input, side, i, place);
        if (!l.off_its_layer && l.clear) {
            placed.push_back(l);
            return true;
        }
        if (kit.ink != nullptr) *kit.ink = before;
        return false;
    };
    std::vector<int> stacked;
    std::vector<SoilLabelPlace> stacked_places;
    for (int i = first; i < count; ++i) {
        const SoilLabelPlace place = place_of(i);
        if (soil_label_fits(kit, input, side, i, place)) {
            if (place_in_layer(i, place, 0.0) ||
                (far_inset > 0.0 && place_in_layer(i, place, far_inset)))
                continue;
        }
        stacked.push_back(i);
        stacked_places.push_back(place);
    }
    if (kit.ink != nullptr) kit.ink->reserved.pop_back();
    stack_soil_labels(kit, input, side, lines, count, stacked, stacked_places, column_floor,
                      placed);
    for (const PlacedSoilLabel& l : placed)
        draw_placed_soil_label(file, kit, l);
}

} // namespace wtn
