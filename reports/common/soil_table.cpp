#include "soil_table.h"

#include "figure_drawing.h"
#include "format_values.h"
#include "tied_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace wtn {

namespace {

// How far a layer's number may move along its layer to stand clear, in
// half-width cells either way.
constexpr double kNumberAlongCells = 40.0;
// The blank a number keeps from its layer's lines, in text heights.
constexpr double kNumberLineBlank = 0.15;
// Table lines stand this many text heights apart, and a layer's first line
// this much more under the layer before; a layer's constants start this
// many half-width cells after its number; the table keeps this blank round
// it (half-width cells beside, text heights above and below).
constexpr double kTableLinePitch = 1.25;
constexpr double kTableRowGap = 0.25;
constexpr int kTableNumberCells = 3;
constexpr double kTableAsideCells = 2.0;
constexpr double kTableApartLines = 0.5;

// Circled figures 1 to 20; larger numbers in brackets.
constexpr std::array<const char*, 20> kCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                                  "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};

// Where a layer's number (or label) is wanted across its layer: its start
// as a label's, its page Y the layer's middle.
struct LayerSpot {
    double x = 0.0;
    double centre_y = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

LayerSpot layer_spot(const FigureKit& kit, SoilSide side, const SoilLabelPlace& place) {
    const int x_left = std::min(place.x_top, place.x_bottom);
    LayerSpot spot;
    spot.x = side == SoilSide::land ? x_left + 2.5 * kit.text_width
                                    : static_cast<double>(x_left + 5 * kit.text_width);
    spot.top = std::min(place.y_top, place.y_bottom);
    spot.bottom = place.has_lower_line ? std::max(place.y_top, place.y_bottom)
                                       : spot.top + 2.0 * kit.text_height;
    spot.centre_y = 0.5 * (spot.top + spot.bottom);
    return spot;
}

// True when the box stands a blank under the line across its whole width
// (page Y runs down); beyond the line's ends its nearer end's height holds.
bool under_line(const InkLine& line, const LabelBox& box, double blank) {
    const double dx = line.b.x - line.a.x;
    auto y_at = [&](double x) {
        if (dx == 0.0) return std::max(line.a.y, line.b.y);
        const double t = std::clamp((x - line.a.x) / dx, 0.0, 1.0);
        return line.a.y + t * (line.b.y - line.a.y);
    };
    return box.upper >= std::max(y_at(box.left), y_at(box.right)) + blank;
}

// The foot of each table line from the first one's: a line pitch apart,
// a layer's first line a gap more.
double table_line_step(const FigureKit& kit, const SoilTableLine& line) {
    return (kTableLinePitch + (line.number.empty() ? 0.0 : kTableRowGap)) * kit.text_height;
}

struct TableBlock {
    std::size_t begin = 0;
    std::size_t end = 0;
    LabelShift shift;
    bool goes_on = false; // right under the part before, in its column: no heading
};

} // namespace

std::string layer_number_text(int number) {
    if (number >= 1 && number <= static_cast<int>(kCircled.size()))
        return kCircled[static_cast<std::size_t>(number - 1)];
    return format_text("(%d)", number);
}

std::string soil_table_heading(SoilSide side) {
    return side == SoilSide::land ? "土質定数（陸側）" : "土質定数（海側）";
}

bool layer_holds_number(const FigureKit& kit, SoilSide side, const SoilLabelPlace& place) {
    const LayerSpot spot = layer_spot(kit, side, place);
    return spot.bottom - spot.top >= (1.0 + 2.0 * kNumberLineBlank) * kit.text_height;
}

PlacedLayerNumber place_layer_number(const FigureKit& kit, SoilSide side,
                                     const SideSoilLayer& layer) {
    PlacedLayerNumber n;
    n.text = layer_number_text(layer.number);
    const LayerSpot spot = layer_spot(kit, side, layer.place);
    n.x = spot.x;
    n.y = spot.centre_y + 0.5 * kit.text_height;
    // A layer too thin for its number prints its range in the table, which
    // the side's level texts count on.
    if (!layer_holds_number(kit, side, layer.place)) return n;
    if (kit.ink == nullptr) {
        n.drawn = true;
        return n;
    }
    const FigureInk& ink = *kit.ink;
    const LabelBox wanted = text_box(kit, n.x, n.y, n.text);
    const double blank = kNumberLineBlank * kit.text_height;
    // In its layer, a blank off its lines, on its side of the wall.
    auto in_layer = [&](const LabelShift& s) {
        const LabelBox b = shifted(wanted, s);
        return b.left >= layer.place.x_from && b.right <= layer.place.x_to &&
               b.upper >= spot.top + blank && b.lower <= spot.bottom - blank &&
               (!layer.ceiling || under_line(*layer.ceiling, b, blank)) &&
               clear_of_ink_about(kit, b);
    };
    auto placed = [&](const LabelShift& s) {
        return box_is_clear(ink, shifted(wanted, s)) && in_layer(s);
    };
    // Moved the least along its layer, or down or up within it (a water
    // level's line across the layer's middle).
    const double half_depth = 0.5 * (spot.bottom - spot.top) / kit.text_height;
    LabelShift shift;
    for (const double free_side : {1.0, -1.0}) {
        shift = clear_label_shift(
            ink, wanted,
            label_moves(kit, {1.0, 0.0}, kNumberAlongCells, {0.0, free_side}, half_depth),
            in_layer);
        if (placed(shift)) break;
    }
    if (!placed(shift)) return n;
    n.x += shift.dx;
    n.y += shift.dy;
    n.drawn = true;
    note_box(kit, text_box(kit, n.x, n.y, n.text));
    return n;
}

std::vector<SoilTableLine> soil_table_lines(const InputRecord& input, SoilSide side,
                                            const std::vector<SideSoilLayer>& layers,
                                            const std::vector<PlacedLayerNumber>& numbers) {
    std::vector<SoilTableLine> lines{{"", soil_table_heading(side)}};
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const SideSoilLayer& l = layers[k];
        const SoilLabelTexts texts = soil_label_texts(input, side, l.layer);
        lines.push_back({layer_number_text(l.number), texts.first});
        if (!texts.second.empty()) lines.push_back({"", texts.second});
        if (k < numbers.size() && !numbers[k].drawn)
            lines.push_back({"", format_text("%+1.2lf～%+1.2lf", l.top_level, l.bottom_level)});
    }
    return lines;
}

double soil_table_height(const FigureKit& kit, const InputRecord& input, SoilSide side,
                         const std::vector<SideSoilLayer>& layers) {
    if (layers.empty()) return 0.0;
    std::vector<PlacedLayerNumber> numbers;
    for (const SideSoilLayer& l : layers) {
        PlacedLayerNumber n;
        n.drawn = layer_holds_number(kit, side, l.place);
        numbers.push_back(n);
    }
    const std::vector<SoilTableLine> lines = soil_table_lines(input, side, layers, numbers);
    double height = kit.text_height + 2.0 * kTableApartLines * kit.text_height;
    for (std::size_t i = 1; i < lines.size(); ++i)
        height += table_line_step(kit, lines[i]);
    return height;
}

void draw_side_soil_labels(DrawingFile& file, const FigureKit& kit, const InputRecord& input,
                           SoilSide side, const std::vector<SideSoilLayer>& layers,
                           const SoilTableRoom& room, const InLayerLabel& in_layer) {
    auto label_in_layer = [&](const SideSoilLayer& l) -> std::optional<PlacedSoilLabel> {
        if (in_layer) return in_layer(l);
        const PlacedSoilLabel placed = place_soil_label(kit, input, side, l.layer, l.place);
        if (placed.off_its_layer || !placed.clear) return std::nullopt;
        return placed;
    };
    std::vector<PlacedSoilLabel> labels;
    std::vector<SideSoilLayer> tabled;
    for (const SideSoilLayer& l : layers) {
        const std::optional<PlacedSoilLabel> placed = label_in_layer(l);
        if (placed)
            labels.push_back(*placed);
        else
            tabled.push_back(l);
    }
    for (const PlacedSoilLabel& l : labels)
        draw_placed_soil_label(file, kit, l);
    if (tabled.empty()) return;
    // The numbers in their layers before the table, which keeps clear of them.
    std::vector<PlacedLayerNumber> numbers;
    for (const SideSoilLayer& l : tabled)
        numbers.push_back(place_layer_number(kit, side, l));
    for (const PlacedLayerNumber& n : numbers)
        if (n.drawn) sheet_text(file, kit, n.x, n.y, n.text);
    const std::vector<SoilTableLine> lines = soil_table_lines(input, side, tabled, numbers);
    const double h = kit.text_height;
    const double text_dx = label_width(kit, kTableNumberCells);
    // The lines of a block of the table (the heading first) with the foot
    // of each from the first one's.
    auto block_lines = [&](std::size_t begin, std::size_t end) {
        std::vector<std::pair<std::size_t, double>> out{{0, 0.0}};
        double y = 0.0;
        for (std::size_t i = std::max<std::size_t>(begin, 1); i < end; ++i) {
            y += table_line_step(kit, lines[i]);
            out.emplace_back(i, y);
        }
        return out;
    };
    auto block_box = [&](std::size_t begin, std::size_t end) {
        LabelBox box{0.0, 0.0, 0.0, -h};
        for (const auto& [i, y] : block_lines(begin, end)) {
            const double dx = i == 0 ? 0.0 : text_dx;
            box.right = std::max(box.right, dx + printed_width(kit, lines[i].text));
            box.lower = y;
        }
        return box;
    };
    // Where a block is wanted: the upper corner of the band on the side.
    const LabelBox band =
        kit.ink != nullptr ? frame_bounds(*kit.ink) : LabelBox{room.x_from, room.x_to, 0.0, 0.0};
    const double aside = label_width(kit, 1) * kTableAsideCells;
    const double apart = kTableApartLines * h;
    auto wanted_at = [&](const LabelBox& box) {
        const double left = room.right ? std::min(band.right, room.x_to) - aside - box.right
                                       : std::max(band.left, room.x_from) + aside;
        return LabelShift{left, band.upper + apart + h};
    };
    std::vector<TableBlock> blocks;
    // The parts placed so far, as they stand: a part with no clear place
    // goes down its column from the band's head to the first place clear of
    // them, so that no two parts print over each other.
    std::vector<LabelBox> placed_parts;
    auto outside_layers = [&](const LabelBox& b) {
        return std::none_of(room.keep_out.begin(), room.keep_out.end(),
                            [&](const LabelBox& k) { return boxes_overlap(b, k); });
    };
    auto on_its_side = [&](const LabelBox& b) {
        return b.left >= room.x_from && b.right <= room.x_to;
    };
    // The box of a part's rows placed at shift, its heading left out.
    auto rows_box_at = [&](std::size_t begin, std::size_t end, const LabelShift& shift) {
        LabelBox box = shifted(block_box(begin, end), shift);
        box.upper = shift.dy + block_lines(begin, end)[1].second - h;
        return box;
    };
    // A part after the first goes on right under the part before it, in its
    // column, as one table with it, where its rows stand clear there.
    auto goes_on_place = [&](std::size_t begin, std::size_t end) -> std::optional<LabelShift> {
        if (kit.ink == nullptr || blocks.empty() || placed_parts.empty()) return std::nullopt;
        const TableBlock& before = blocks.back();
        const auto rows = block_lines(begin, end);
        if (rows.size() < 2) return std::nullopt;
        const double foot = before.shift.dy + block_lines(before.begin, before.end).back().second;
        const LabelShift on{before.shift.dx,
                            foot + table_line_step(kit, lines[rows[1].first]) - rows[1].second};
        const LabelBox rows_box = rows_box_at(begin, end, on);
        const LabelBox padded{rows_box.left - aside, rows_box.right + aside, rows_box.lower + apart,
                              rows_box.upper};
        if (!on_its_side(padded) || !outside_layers(padded)) return std::nullopt;
        // Clear of everything but the part before, which it meets.
        FigureInk others = *kit.ink;
        std::erase(others.boxes, placed_parts.back());
        if (!box_is_clear(others, padded)) return std::nullopt;
        return on;
    };
    auto own_side = [&](const LabelBox& b) { return on_its_side(b) && outside_layers(b); };
    // A part's box at the corner where it is wanted, that box padded by the
    // table's blank, and the padded box's clear places in the band.
    struct PartSearch {
        LabelBox box;
        LabelShift at;
        LabelBox padded;
        std::vector<LabelShift> clear;
    };
    auto search_part = [&](std::size_t begin, std::size_t end) {
        PartSearch p;
        p.box = block_box(begin, end);
        p.at = wanted_at(p.box);
        p.padded = shifted(
            {p.box.left - aside, p.box.right + aside, p.box.lower + apart, p.box.upper - apart},
            p.at);
        p.clear = clear_band_places(kit, p.padded);
        return p;
    };
    // The part's shift to the nearest of its clear places that fits.
    auto nearest_fitting =
        [&](const PartSearch& p,
            const std::function<bool(const LabelBox&)>& fits) -> std::optional<LabelShift> {
        const auto it = std::find_if(p.clear.begin(), p.clear.end(), [&](const LabelShift& s) {
            return fits(shifted(p.padded, s));
        });
        if (it == p.clear.end()) return std::nullopt;
        return LabelShift{p.at.dx + it->dx, p.at.dy + it->dy};
    };
    auto put_part = [&](std::size_t begin, std::size_t end, const LabelShift& shift, bool goes_on) {
        blocks.push_back({begin, end, shift, goes_on});
        placed_parts.push_back(goes_on ? rows_box_at(begin, end, shift)
                                       : shifted(block_box(begin, end), shift));
        note_box(kit, placed_parts.back());
    };
    // A table its side's free room does not hold whole, where the other side
    // has a table too: in two parts on its side, the first as long as a free
    // place there holds, before it takes the other side's room, which that
    // side's own table needs (and a table across the wall from its layers
    // reads the worse for it). False, with nothing placed, where the rest
    // finds no place on the side either.
    auto in_two_on_its_side = [&]() {
        std::vector<std::size_t> cuts; // the layers' first lines, the first layer's left out
        for (std::size_t i = 2; i < lines.size(); ++i)
            if (!lines[i].number.empty()) cuts.push_back(i);
        // A shorter first part has a place wherever a longer one has one:
        // the longest that has is found by halving, longest first.
        std::optional<std::pair<std::size_t, LabelShift>> first;
        std::size_t lo = 0;
        std::size_t hi = cuts.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            const std::size_t cut = cuts[cuts.size() - 1 - mid];
            if (const std::optional<LabelShift> s =
                    nearest_fitting(search_part(0, cut), own_side)) {
                first = {cut, *s};
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        if (!first) return false;
        const std::size_t cut = first->first;
        put_part(0, cut, first->second, false);
        if (const std::optional<LabelShift> on = goes_on_place(cut, lines.size())) {
            put_part(cut, lines.size(), *on, true);
            return true;
        }
        if (const std::optional<LabelShift> s =
                nearest_fitting(search_part(cut, lines.size()), own_side)) {
            put_part(cut, lines.size(), *s, false);
            return true;
        }
        std::erase(kit.ink->boxes, placed_parts.back());
        placed_parts.pop_back();
        blocks.pop_back();
        return false;
    };
    std::function<void(std::size_t, std::size_t)> place_block = [&](std::size_t begin,
                                                                    std::size_t end) {
        const LabelBox box = block_box(begin, end);
        const LabelShift at = wanted_at(box);
        if (const std::optional<LabelShift> on = goes_on_place(begin, end)) {
            put_part(begin, end, *on, true);
            return;
        }
        if (kit.ink != nullptr) {
            // The nearest clear place on its side (the whole table, where the
            // other side has a table, else in two parts there), else
            // anywhere, outside the section's layers (a table there reads as
            // a layer's label); a single layer's lines with no such place,
            // the nearest clear one on its side (on the other side it reads
            // as that side's label).
            const bool single = std::none_of(
                lines.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(begin, 1) + 1),
                lines.begin() + static_cast<std::ptrdiff_t>(end),
                [](const SoilTableLine& l) { return !l.number.empty(); });
            const PartSearch part = search_part(begin, end);
            std::optional<LabelShift> found = nearest_fitting(part, own_side);
            if (!found && room.other_side_tabled && begin == 0 && end == lines.size() &&
                in_two_on_its_side())
                return;
            if (!found) found = nearest_fitting(part, outside_layers);
            if (!found && single) found = nearest_fitting(part, on_its_side);
            if (found) {
                put_part(begin, end, *found, false);
                return;
            }
            // The layer's first line nearest the middle of the block.
            std::size_t split = end;
            for (std::size_t i = std::max<std::size_t>(begin, 1) + 1; i < end; ++i)
                if (!lines[i].number.empty() &&
                    (split == end ||
                     std::labs(static_cast<long>(2 * i) - static_cast<long>(begin + end)) <
                         std::labs(static_cast<long>(2 * split) - static_cast<long>(begin + end))))
                    split = i;
            if (split != end) {
                place_block(begin, split);
                place_block(split, end);
                return;
            }
        }
        // A figure with no clear place of its lines' size at all: told
        // crowded, so that it is drawn again at a smaller scale, and the
        // part clear of the parts placed before it.
        if (kit.ink != nullptr) ++kit.ink->crowded;
        LabelShift unplaced = at;
        auto on_a_part = [&](const LabelShift& s) {
            const LabelBox b = shifted(box, s);
            const LabelBox padded{b.left, b.right, b.lower + apart, b.upper - apart};
            return std::any_of(placed_parts.begin(), placed_parts.end(),
                               [&](const LabelBox& p) { return boxes_overlap(padded, p); });
        };
        while (on_a_part(unplaced))
            unplaced.dy += h;
        blocks.push_back({begin, end, unplaced});
        placed_parts.push_back(shifted(box, unplaced));
        note_box(kit, placed_parts.back());
    };
    place_block(0, lines.size());
    for (const TableBlock& b : blocks)
        for (const auto& [i, dy] : block_lines(b.begin, b.end)) {
            const double x = b.shift.dx;
            const double y = b.shift.dy + dy;
            if (i == 0) {
                if (!b.goes_on) sheet_text(file, kit, x, y, lines[i].text);
                continue;
            }
            if (!lines[i].number.empty()) sheet_text(file, kit, x, y, lines[i].number);
            sheet_text(file, kit, x + text_dx, y, lines[i].text);
        }
}

} // namespace wtn
