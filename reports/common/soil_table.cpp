#include "soil_table.h"

#include "figure_drawing.h"
#include "format_values.h"
#include "ink_index.h"
#include "placement_engine.h"
#include "tied_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace wtn {

namespace {

// How far a layer's number may move along its layer to stand clear, in
// half-width cells either way, by steps of this part of a text height.
constexpr double kNumberAlongCells = 40.0;
constexpr double kNumberStepLines = 0.25;
// The blank a number keeps from its layer's lines, in text heights.
constexpr double kNumberLineBlank = 0.15;
// A number keeps this part of a line's blank from the texts and marks about
// it (a seabed's hatching over it), all round; the engine tries again the
// few numbers that came off worst.
constexpr double kNumberBoxBlankShare = 0.3;
constexpr std::size_t kNumberRepairs = 2;
// Table lines stand this many text heights apart, and a layer's first line
// this much more under the layer before; a layer's constants start this
// many half-width cells after its number's start, or a cell after the
// widest number ("(21)") where that is further; the table keeps this blank round
// it (half-width cells beside, text heights above and below).
constexpr double kTableLinePitch = 1.25;
constexpr double kTableRowGap = 0.25;
constexpr int kTableNumberCells = 3;
constexpr double kTableAsideCells = 2.0;
constexpr double kTableApartLines = 0.5;
// The text sizes a table is set in, as parts of the figure's own, tried in
// turn where its parts find no clear place; smaller would no longer read at
// a glance beside the figure's other texts.
constexpr std::array<double, 3> kTableTextShares = {1.0, 0.85, 0.72};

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

// The page height of a table of these lines as one part, the blank over and
// under it included.
double table_height(const FigureKit& kit, const std::vector<SoilTableLine>& lines) {
    double height = kit.text_height + 2.0 * kTableApartLines * kit.text_height;
    for (std::size_t i = 1; i < lines.size(); ++i)
        height += table_line_step(kit, lines[i]);
    return height;
}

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

namespace {

// The table's lines of the given layers, each layer's number drawn in it
// where its place holds one.
std::vector<SoilTableLine> table_lines_at_scale(const FigureKit& kit, const InputRecord& input,
                                                SoilSide side,
                                                const std::vector<SideSoilLayer>& layers) {
    std::vector<PlacedLayerNumber> numbers;
    for (const SideSoilLayer& l : layers) {
        PlacedLayerNumber n;
        n.drawn = layer_holds_number(kit, side, l.place);
        numbers.push_back(n);
    }
    return soil_table_lines(input, side, layers, numbers);
}

} // namespace

double soil_table_height(const FigureKit& kit, const InputRecord& input, SoilSide side,
                         const std::vector<SideSoilLayer>& layers) {
    if (layers.empty()) return 0.0;
    return table_height(kit, table_lines_at_scale(kit, input, side, layers));
}

double soil_table_width(const FigureKit& kit, const InputRecord& input, SoilSide side,
                        const std::vector<SideSoilLayer>& layers) {
    if (layers.empty()) return 0.0;
    const std::vector<SoilTableLine> lines = table_lines_at_scale(kit, input, side, layers);
    // As the table's layout counts them: the constants start a cell after
    // the widest number, the heading at the table's left.
    double text_dx = label_width(kit, kTableNumberCells);
    for (const SoilTableLine& l : lines)
        if (!l.number.empty())
            text_dx = std::max(text_dx, printed_width(kit, l.number) + label_width(kit, 1));
    double width = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        width = std::max(width, (i == 0 ? 0.0 : text_dx) + printed_width(kit, lines[i].text));
    return width + 2.0 * label_width(kit, 1) * kTableAsideCells;
}

namespace {

// ---- stage 1: the labels that stand in their layers -----------------------

struct SideLabels {
    std::vector<PlacedSoilLabel> in_layers;
    std::vector<SideSoilLayer> tabled;
};

SideLabels labels_in_layers(const FigureKit& kit, const InputRecord& input, SoilSide side,
                            const std::vector<SideSoilLayer>& layers,
                            const InLayerLabel& in_layer) {
    SideLabels out;
    for (const SideSoilLayer& l : layers) {
        std::optional<PlacedSoilLabel> placed;
        if (in_layer) {
            placed = in_layer(l);
        } else {
            const PlacedSoilLabel p = place_soil_label(kit, input, side, l.layer, l.place);
            if (!p.off_its_layer && p.clear) placed = p;
        }
        if (placed)
            out.in_layers.push_back(*placed);
        else
            out.tabled.push_back(l);
    }
    return out;
}

// ---- stage 2: the tabled layers' numbers in their layers ------------------

// The places of a layer's number: every step of a quarter text height along
// its layer (kNumberAlongCells either way) and down or up within it that
// keeps the number in its layer, a blank off its lines and under a sloping
// seabed over it, on its side of the wall; nearest first (fewest steps,
// along before across, down before up). None for a layer too thin for it.
std::vector<PlaceCandidate> layer_number_places(const FigureKit& kit, SoilSide side,
                                                const SideSoilLayer& layer,
                                                const PlacedLayerNumber& wanted_at) {
    std::vector<PlaceCandidate> places;
    if (!layer_holds_number(kit, side, layer.place)) return places;
    const LayerSpot spot = layer_spot(kit, side, layer.place);
    const LabelBox wanted = text_box(kit, wanted_at.x, wanted_at.y, wanted_at.text);
    const double blank = kNumberLineBlank * kit.text_height;
    const double step = kNumberStepLines * kit.text_height;
    const int along = static_cast<int>(label_width(kit, 1) * kNumberAlongCells / step + 1e-9);
    const int across = static_cast<int>(0.5 * (spot.bottom - spot.top) / step + 1e-9);
    auto in_layer = [&](const LabelBox& b) {
        return b.left >= layer.place.x_from && b.right <= layer.place.x_to &&
               b.upper >= spot.top + blank && b.lower <= spot.bottom - blank &&
               (!layer.ceiling || under_line(*layer.ceiling, b, blank));
    };
    for (int n = 0; n <= along + across; ++n)
        for (int f = std::max(0, n - along); f <= std::min(n, across); ++f)
            for (const int d : {f, -f}) {
                for (const int a : {n - f, f - n}) {
                    const LabelBox b = shifted(wanted, {a * step, d * step});
                    if (in_layer(b)) places.push_back({b, std::nullopt, n * step});
                    if (a == 0) break;
                }
                if (d == 0) break;
            }
    return places;
}

// Each tabled layer's number at its nearest clear place in its layer (the
// placement engine, into the side's index of the ink), the top layer first;
// drawn false where its layer holds none, and its range goes to the table.
std::vector<PlacedLayerNumber> place_layer_numbers(const FigureKit& kit, InkIndex& index,
                                                   SoilSide side,
                                                   const std::vector<SideSoilLayer>& tabled) {
    std::vector<PlacedLayerNumber> numbers;
    std::vector<TextToPlace> texts;
    TextBlanks blanks;
    blanks.free_line_blank = line_text_blank(kit);
    blanks.box_blank = kNumberBoxBlankShare * line_text_blank(kit);
    for (std::size_t k = 0; k < tabled.size(); ++k) {
        const SideSoilLayer& l = tabled[k];
        PlacedLayerNumber n;
        n.text = layer_number_text(l.number);
        const LayerSpot spot = layer_spot(kit, side, l.place);
        n.x = spot.x;
        n.y = spot.centre_y + 0.5 * kit.text_height;
        texts.push_back({layer_number_places(kit, side, l, n), blanks, -static_cast<int>(k), {}});
        numbers.push_back(n);
    }
    PlacementEngine engine(index);
    const Placement placed = engine.place(texts, kNumberRepairs);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (!placed[k]) continue;
        const LabelBox& b = texts[k].candidates[*placed[k]].box;
        const LabelBox wanted = text_box(kit, numbers[k].x, numbers[k].y, numbers[k].text);
        numbers[k].x += b.left - wanted.left;
        numbers[k].y += b.lower - wanted.lower;
        numbers[k].drawn = true;
    }
    return numbers;
}

// ---- stage 3: the table's parts in the side's free room --------------------

// A side's table as it is laid out: its lines and the measures its parts
// share.
struct TableLayout {
    const FigureKit& kit;
    const SoilTableRoom& room;
    std::vector<SoilTableLine> lines;
    LabelBox band;
    double h = 0.0;
    double text_dx = 0.0;
    double aside = 0.0;
    double apart = 0.0;
};

TableLayout table_layout(const FigureKit& kit, const SoilTableRoom& room,
                         std::vector<SoilTableLine> lines) {
    TableLayout t{kit, room, std::move(lines), {room.x_from, room.x_to, 0.0, 0.0}};
    if (kit.ink != nullptr) t.band = frame_bounds(*kit.ink);
    t.h = kit.text_height;
    t.text_dx = label_width(kit, kTableNumberCells);
    for (const SoilTableLine& l : t.lines)
        if (!l.number.empty())
            t.text_dx = std::max(t.text_dx, printed_width(kit, l.number) + label_width(kit, 1));
    t.aside = label_width(kit, 1) * kTableAsideCells;
    t.apart = kTableApartLines * t.h;
    return t;
}

// The lines of a part of the table (the heading first) with the foot of
// each from the first one's.
std::vector<std::pair<std::size_t, double>> part_lines(const TableLayout& t, std::size_t begin,
                                                       std::size_t end) {
    std::vector<std::pair<std::size_t, double>> out{{0, 0.0}};
    double y = 0.0;
    for (std::size_t i = std::max<std::size_t>(begin, 1); i < end; ++i) {
        y += table_line_step(t.kit, t.lines[i]);
        out.emplace_back(i, y);
    }
    return out;
}

LabelBox part_box(const TableLayout& t, std::size_t begin, std::size_t end) {
    LabelBox box{0.0, 0.0, 0.0, -t.h};
    for (const auto& [i, y] : part_lines(t, begin, end)) {
        const double dx = i == 0 ? 0.0 : t.text_dx;
        box.right = std::max(box.right, dx + printed_width(t.kit, t.lines[i].text));
        box.lower = y;
    }
    return box;
}

// The box of a part's rows placed at shift, its heading left out.
LabelBox rows_box_at(const TableLayout& t, std::size_t begin, std::size_t end,
                     const LabelShift& shift) {
    LabelBox box = shifted(part_box(t, begin, end), shift);
    box.upper = shift.dy + part_lines(t, begin, end)[1].second - t.h;
    return box;
}

// Where a part is wanted: the upper corner of the band on its side.
LabelShift wanted_corner(const TableLayout& t, const LabelBox& box) {
    const double left = t.room.right ? std::min(t.band.right, t.room.x_to) - t.aside - box.right
                                     : std::max(t.band.left, t.room.x_from) + t.aside;
    return {left, t.band.upper + t.apart + t.h};
}

bool outside_layers(const SoilTableRoom& room, const LabelBox& b) {
    auto meets = [&](const LabelBox& k) { return boxes_overlap(b, k); };
    return std::none_of(room.keep_out.begin(), room.keep_out.end(), meets) &&
           std::none_of(room.water.begin(), room.water.end(), meets);
}

bool on_its_side(const SoilTableRoom& room, const LabelBox& b) {
    return b.left >= room.x_from && b.right <= room.x_to &&
           std::none_of(room.water.begin(), room.water.end(),
                        [&](const LabelBox& w) { return boxes_overlap(b, w); });
}

struct TableBlock {
    std::size_t begin = 0;
    std::size_t end = 0;
    LabelShift shift;
    bool goes_on = false; // right under the part before, in its column: no heading
};

// The parts of a side's table, each placed at the nearest clear place that
// fits where it is wanted, into the side's index of the ink as it is found.
class TableParts {
  public:
    TableParts(const TableLayout& t, InkIndex& index) : t_(t), index_(index) {}

    // The lines from begin to end: as one part where a place holds them,
    // else split at a layer's first line (see SoilTableRoom).
    void place(std::size_t begin, std::size_t end);
    const std::vector<TableBlock>& blocks() const { return blocks_; }
    const std::vector<LabelBox>& boxes() const { return boxes_; }
    // How many parts found no clear place and stand where they were wanted.
    int unplaced() const { return unplaced_; }

  private:
    // A part's box at the corner where it is wanted, that box padded by the
    // table's blank, and the padded box's clear places in the band.
    struct PartSearch {
        LabelShift at;
        LabelBox padded;
        std::vector<LabelShift> clear;
    };
    PartSearch search(std::size_t begin, std::size_t end) const;
    std::optional<LabelShift>
    nearest_fitting(const PartSearch& p, const std::function<bool(const LabelBox&)>& fits) const;
    std::optional<LabelShift> goes_on_place(std::size_t begin, std::size_t end);
    bool in_two_on_its_side();
    void put(std::size_t begin, std::size_t end, const LabelShift& shift, bool goes_on);
    void take_back_last();
    void put_unplaced(std::size_t begin, std::size_t end);
    bool own_side(const LabelBox& b) const {
        return on_its_side(t_.room, b) && outside_layers(t_.room, b);
    }

    const TableLayout& t_;
    InkIndex& index_;
    std::vector<TableBlock> blocks_;
    std::vector<LabelBox> boxes_;
    // The index as it stood before each part was added.
    std::vector<InkIndex::Checkpoint> before_;
    int unplaced_ = 0;
};

TableParts::PartSearch TableParts::search(std::size_t begin, std::size_t end) const {
    PartSearch p;
    const LabelBox box = part_box(t_, begin, end);
    p.at = wanted_corner(t_, box);
    p.padded = shifted(
        {box.left - t_.aside, box.right + t_.aside, box.lower + t_.apart, box.upper - t_.apart},
        p.at);
    p.clear = clear_band_places(t_.kit, index_, p.padded);
    return p;
}

std::optional<LabelShift>
TableParts::nearest_fitting(const PartSearch& p,
                            const std::function<bool(const LabelBox&)>& fits) const {
    const auto it = std::find_if(p.clear.begin(), p.clear.end(),
                                 [&](const LabelShift& s) { return fits(shifted(p.padded, s)); });
    if (it == p.clear.end()) return std::nullopt;
    return LabelShift{p.at.dx + it->dx, p.at.dy + it->dy};
}

void TableParts::put(std::size_t begin, std::size_t end, const LabelShift& shift, bool goes_on) {
    blocks_.push_back({begin, end, shift, goes_on});
    boxes_.push_back(goes_on ? rows_box_at(t_, begin, end, shift)
                             : shifted(part_box(t_, begin, end), shift));
    before_.push_back(index_.checkpoint());
    index_.add_box(boxes_.back());
}

void TableParts::take_back_last() {
    index_.undo_to(before_.back());
    before_.pop_back();
    boxes_.pop_back();
    blocks_.pop_back();
}

// A part after the first goes on right under the part before it, in its
// column, as one table with it, where its rows stand clear there of all but
// that part (tried with that part taken out of the index, then put back).
std::optional<LabelShift> TableParts::goes_on_place(std::size_t begin, std::size_t end) {
    if (blocks_.empty()) return std::nullopt;
    const TableBlock& before = blocks_.back();
    const auto rows = part_lines(t_, begin, end);
    if (rows.size() < 2) return std::nullopt;
    const double foot = before.shift.dy + part_lines(t_, before.begin, before.end).back().second;
    const LabelShift on{before.shift.dx,
                        foot + table_line_step(t_.kit, t_.lines[rows[1].first]) - rows[1].second};
    const LabelBox rows_box = rows_box_at(t_, begin, end, on);
    const LabelBox padded{rows_box.left - t_.aside, rows_box.right + t_.aside,
                          rows_box.lower + t_.apart, rows_box.upper};
    if (!own_side(padded)) return std::nullopt;
    index_.undo_to(before_.back());
    const bool clear = index_.box_is_clear(padded);
    index_.add_box(boxes_.back());
    if (!clear) return std::nullopt;
    return on;
}

// A table its side's free room does not hold whole, where the other side
// has a table too: in two parts on its side, the first as long as a free
// place there holds, before it takes the other side's room, which that
// side's own table needs (and a table across the wall from its layers reads
// the worse for it). False, with nothing placed, where the rest finds no
// place on the side either.
bool TableParts::in_two_on_its_side() {
    const std::size_t count = t_.lines.size();
    std::vector<std::size_t> cuts; // the layers' first lines, the first layer's left out
    for (std::size_t i = 2; i < count; ++i)
        if (!t_.lines[i].number.empty()) cuts.push_back(i);
    auto fits = [&](const LabelBox& b) { return own_side(b); };
    // A shorter first part has a place wherever a longer one has one: the
    // longest that has is found by halving, longest first.
    std::optional<std::pair<std::size_t, LabelShift>> first;
    std::size_t lo = 0;
    std::size_t hi = cuts.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::size_t cut = cuts[cuts.size() - 1 - mid];
        if (const std::optional<LabelShift> s = nearest_fitting(search(0, cut), fits)) {
            first = {cut, *s};
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    if (!first) return false;
    const std::size_t cut = first->first;
    put(0, cut, first->second, false);
    if (const std::optional<LabelShift> on = goes_on_place(cut, count)) {
        put(cut, count, *on, true);
        return true;
    }
    if (const std::optional<LabelShift> s = nearest_fitting(search(cut, count), fits)) {
        put(cut, count, *s, false);
        return true;
    }
    take_back_last();
    return false;
}

// A figure with no clear place of the part's size at all: counted, so that
// the table is set again in smaller text or the figure drawn again at a
// smaller scale, and the part put where it is wanted, under the parts
// placed before it.
void TableParts::put_unplaced(std::size_t begin, std::size_t end) {
    ++unplaced_;
    const LabelBox box = part_box(t_, begin, end);
    LabelShift at = wanted_corner(t_, box);
    auto on_a_part = [&](const LabelShift& s) {
        const LabelBox b = shifted(box, s);
        const LabelBox padded{b.left, b.right, b.lower + t_.apart, b.upper - t_.apart};
        return std::any_of(boxes_.begin(), boxes_.end(),
                           [&](const LabelBox& p) { return boxes_overlap(padded, p); });
    };
    while (on_a_part(at))
        at.dy += t_.h;
    put(begin, end, at, false);
}

void TableParts::place(std::size_t begin, std::size_t end) {
    if (const std::optional<LabelShift> on = goes_on_place(begin, end)) {
        put(begin, end, *on, true);
        return;
    }
    // The nearest clear place on its side (the whole table, where the other
    // side has a table, else in two parts there), else anywhere outside the
    // section's layers (a table there reads as a layer's label); a single
    // layer's lines with no such place, the nearest clear one on its side
    // (on the other side it reads as that side's label).
    const auto first_row =
        t_.lines.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(begin, 1));
    const bool single =
        std::none_of(first_row + 1, t_.lines.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const SoilTableLine& l) { return !l.number.empty(); });
    const PartSearch part = search(begin, end);
    std::optional<LabelShift> found =
        nearest_fitting(part, [&](const LabelBox& b) { return own_side(b); });
    if (!found && t_.room.other_side_tabled && begin == 0 && end == t_.lines.size() &&
        in_two_on_its_side())
        return;
    if (!found)
        found =
            nearest_fitting(part, [&](const LabelBox& b) { return outside_layers(t_.room, b); });
    if (!found && single)
        found = nearest_fitting(part, [&](const LabelBox& b) { return on_its_side(t_.room, b); });
    if (found) {
        put(begin, end, *found, false);
        return;
    }
    // Split at the layer's first line nearest the middle of the part.
    std::size_t split = end;
    auto off_middle = [&](std::size_t i) {
        return std::labs(static_cast<long>(2 * i) - static_cast<long>(begin + end));
    };
    for (std::size_t i = std::max<std::size_t>(begin, 1) + 1; i < end; ++i)
        if (!t_.lines[i].number.empty() && (split == end || off_middle(i) < off_middle(split)))
            split = i;
    if (split == end || t_.kit.ink == nullptr) {
        put_unplaced(begin, end);
        return;
    }
    place(begin, split);
    place(split, end);
}

// ---- stage 4: the table drawn ----------------------------------------------

void draw_table(DrawingFile& file, const TableLayout& t, const std::vector<TableBlock>& blocks) {
    for (const TableBlock& b : blocks)
        for (const auto& [i, dy] : part_lines(t, b.begin, b.end)) {
            const double x = b.shift.dx;
            const double y = b.shift.dy + dy;
            if (i == 0) {
                if (!b.goes_on) sheet_text(file, t.kit, x, y, t.lines[i].text);
                continue;
            }
            if (!t.lines[i].number.empty()) sheet_text(file, t.kit, x, y, t.lines[i].number);
            sheet_text(file, t.kit, x + t.text_dx, y, t.lines[i].text);
        }
}

} // namespace

SoilTableTook draw_side_soil_labels(DrawingFile& file, const FigureKit& kit,
                                    const InputRecord& input, SoilSide side,
                                    const std::vector<SideSoilLayer>& layers,
                                    const SoilTableRoom& room, const InLayerLabel& in_layer) {
    const SideLabels labels = labels_in_layers(kit, input, side, layers, in_layer);
    for (const PlacedSoilLabel& l : labels.in_layers)
        draw_placed_soil_label(file, kit, l);
    if (labels.tabled.empty()) return {};
    // One index of the ink for the side's numbers and table, grown as they
    // are placed; what they took is noted into the figure's ink at the end.
    const FigureInk none;
    InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
    const std::vector<PlacedLayerNumber> numbers =
        place_layer_numbers(kit, index, side, labels.tabled);
    for (const PlacedLayerNumber& n : numbers)
        if (n.drawn) {
            sheet_text(file, kit, n.x, n.y, n.text);
            note_box(kit, text_box(kit, n.x, n.y, n.text));
        }
    const std::vector<SoilTableLine> lines = soil_table_lines(input, side, labels.tabled, numbers);
    // A table whose parts find no clear place in the figure's free room (a
    // section at the row limits, every layer of both sides tabled with its
    // range) is set again in smaller text, down to the smallest that still
    // reads, rather than printed over the texts about it.
    const InkIndex::Checkpoint before = index.checkpoint();
    for (std::size_t k = 0; k < kTableTextShares.size(); ++k) {
        FigureKit table_kit = kit;
        table_kit.text_height =
            static_cast<std::int32_t>(std::lround(kTableTextShares[k] * kit.text_height));
        table_kit.text_width =
            static_cast<std::int32_t>(std::lround(kTableTextShares[k] * kit.text_width));
        const TableLayout table = table_layout(table_kit, room, lines);
        TableParts parts(table, index);
        parts.place(0, table.lines.size());
        if (parts.unplaced() > 0 && k + 1 < kTableTextShares.size()) {
            index.undo_to(before);
            continue;
        }
        if (kit.ink != nullptr) kit.ink->crowded += parts.unplaced();
        for (const LabelBox& b : parts.boxes())
            note_box(kit, b);
        draw_table(file, table, parts.blocks());
        break;
    }
    return {table_height(kit, lines), soil_table_width(kit, input, side, labels.tabled)};
}

} // namespace wtn
