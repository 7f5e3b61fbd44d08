#include "condition_soil_labels.h"

#include "report_switches.h"
#include "soil_table.h"

#include <algorithm>

#include <limits>
#include <optional>
#include <vector>

namespace wtn {

namespace {

// The boxes of the layers of both sides as drawn, the ground over the land
// side's included.
std::vector<LabelBox> section_layers(const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const ConditionFigure& f = report.figures.condition;
    std::vector<LabelBox> boxes;
    auto side_box = [&](const std::array<FigureLine, kBoundaryLineRoom>& lines, int first,
                        int count) {
        if (count <= first) return;
        const FigureLine& top = lines[static_cast<std::size_t>(first)];
        LabelBox box{static_cast<double>(std::min(top.x1, top.x2)),
                     static_cast<double>(std::max(top.x1, top.x2)),
                     static_cast<double>(lines[static_cast<std::size_t>(count)].y1),
                     static_cast<double>(top.y1)};
        for (int i = first; i <= count; ++i) {
            const FigureLine& l = lines[static_cast<std::size_t>(i)];
            box.left = std::min({box.left, 1.0 * l.x1, 1.0 * l.x2});
            box.right = std::max({box.right, 1.0 * l.x1, 1.0 * l.x2});
        }
        boxes.push_back(box);
    };
    side_box(f.land, f.first_land, input.land_layer_count);
    if (!boxes.empty()) {
        // The land side's soil reaches up to its ground line.
        const int points = straight_ground(input) ? 1 : input.ground_point_count;
        for (int i = 0; i < points; ++i)
            boxes.back().upper =
                std::min<double>(boxes.back().upper, f.ground[static_cast<std::size_t>(i)].y);
    }
    side_box(f.sea, f.first_sea, input.sea_layer_count);
    return boxes;
}

// The water over the sea side's soil, up to its higher level, from the
// water lines' far ends to the wall: a table there reads as naming the
// water.
std::vector<LabelBox> sea_water(const EarthPressureReport& report) {
    const ConditionFigure& f = report.figures.condition;
    const FigureLine& wall = f.wall;
    LabelBox water{static_cast<double>(wall.x1), static_cast<double>(wall.x1),
                   static_cast<double>(f.seabed.y1), static_cast<double>(f.seabed.y1)};
    for (const FigureLine& l : {f.hwl, f.lwl, f.seabed}) {
        water.upper = std::min({water.upper, 1.0 * l.y1, 1.0 * l.y2});
        water.left = std::min({water.left, 1.0 * l.x1, 1.0 * l.x2});
    }
    return {water};
}

} // namespace

bool layer_in_soil_table(const EarthPressureReport& report, SoilSide side,
                         const std::array<FigureLine, kBoundaryLineRoom>& lines, int i) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const FigureLine& top = lines[static_cast<std::size_t>(i)];
    const FigureLine& below = lines[static_cast<std::size_t>(i + 1)];
    SoilLabelPlace place;
    place.y_top = top.y1;
    place.y_bottom = below.y1;
    const SoilLabelTexts texts = soil_label_texts(input, side, i);
    const double offset = (side == SoilSide::land ? 2.5 : 5.0) * kit.text_width;
    const double width =
        offset + std::max(printed_width(kit, texts.first), printed_width(kit, texts.second));
    const double side_width = std::abs(below.x2 - below.x1);
    return !soil_label_fits(kit, input, side, i, place) || width > side_width;
}

namespace {

// The layers of a side that surely go to its table (layer_in_soil_table),
// as far as the table's height needs them.
std::vector<SideSoilLayer> surely_tabled_layers(const EarthPressureReport& report, SoilSide side) {
    const InputRecord& input = report.input;
    const ConditionFigure& f = report.figures.condition;
    const bool land = side == SoilSide::land;
    const std::array<FigureLine, kBoundaryLineRoom>& lines = land ? f.land : f.sea;
    const int first = land ? f.first_land : f.first_sea;
    const int count = land ? input.land_layer_count : input.sea_layer_count;
    std::vector<SideSoilLayer> tabled;
    const SoilLayerRow* rows = land ? input.land_layers.data() : input.sea_layers.data();
    for (int i = first; i < count; ++i) {
        if (!layer_in_soil_table(report, side, lines, i)) continue;
        SideSoilLayer l;
        l.layer = i;
        l.number = i - first + 1;
        l.place.y_top = lines[static_cast<std::size_t>(i)].y1;
        l.place.y_bottom = lines[static_cast<std::size_t>(i + 1)].y1;
        l.top_level = i == first ? (land ? input.joken.ground_crown : input.joken.design_seabed)
                                 : rows[i].top;
        l.bottom_level = i + 1 < count ? rows[i + 1].top : input.joken.soil_bottom;
        tabled.push_back(l);
    }
    return tabled;
}

} // namespace

std::vector<double> levels_in_soil_table(const EarthPressureReport& report, SoilSide side) {
    const InputRecord& input = report.input;
    const int count = side == SoilSide::land ? input.land_layer_count : input.sea_layer_count;
    std::vector<double> levels;
    for (const SideSoilLayer& l : surely_tabled_layers(report, side)) {
        if (layer_holds_number(report.kit, side, l.place)) continue;
        levels.push_back(l.top_level);
        // The top of the layer under it stands on its own line: a thick
        // layer's top is read there, not from the row above it.
        if (l.layer + 1 == count) levels.push_back(l.bottom_level);
    }
    return levels;
}

std::vector<double> levels_in_soil_table_ranges(const EarthPressureReport& report, SoilSide side) {
    std::vector<double> levels;
    for (const SideSoilLayer& l : surely_tabled_layers(report, side)) {
        if (layer_holds_number(report.kit, side, l.place)) continue;
        levels.push_back(l.top_level);
        levels.push_back(l.bottom_level);
    }
    return levels;
}

double soil_table_room(const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const std::vector<SideSoilLayer> land = surely_tabled_layers(report, SoilSide::land);
    const std::vector<SideSoilLayer> sea = surely_tabled_layers(report, SoilSide::sea);
    return soil_tables_room(report,
                            {soil_table_height(kit, input, SoilSide::land, land),
                             soil_table_width(kit, input, SoilSide::land, land)},
                            {soil_table_height(kit, input, SoilSide::sea, sea),
                             soil_table_width(kit, input, SoilSide::sea, sea)});
}

double soil_tables_room(const EarthPressureReport& report, const SoilTableTook& land,
                        const SoilTableTook& sea) {
    const FigureKit& kit = report.kit;
    // Each table is wanted in the upper corner of its side of the wall: where
    // each side's width holds its table, the two stand side by side over the
    // section; else one over the other.
    const double wall_x = report.figures.condition.wall.x1;
    const bool side_by_side = land.width <= kit.win_x2 - wall_x && sea.width <= wall_x - kit.win_x1;
    return side_by_side ? std::max(land.height, sea.height) : land.height + sea.height;
}

SoilTableTook draw_soil_labels(DrawingFile& file, const EarthPressureReport& report, SoilSide side,
                               const std::array<FigureLine, kBoundaryLineRoom>& lines, int first,
                               int count, double far_inset, double far_floor,
                               const std::optional<InkLine>& sloping_seabed) {
    if (count <= first) return {};
    const FigureKit& kit = report.kit;
    const InputRecord& input = report.input;
    auto line = [&](int i) -> const FigureLine& { return lines[static_cast<std::size_t>(i)]; };
    const bool land = side == SoilSide::land;
    const double side_top = land ? input.joken.ground_crown : input.joken.design_seabed;
    std::vector<SideSoilLayer> layers;
    for (int i = first; i < count; ++i) {
        const FigureLine& top = line(i);
        const FigureLine& below = line(i + 1);
        SideSoilLayer l;
        l.layer = i;
        l.number = i - first + 1;
        SoilLabelPlace& place = l.place;
        place.x_top = land ? top.x1 : top.x2;
        place.y_top = land ? top.y1 : top.y2;
        place.x_bottom = land ? below.x1 : below.x2;
        place.y_bottom = land ? below.y1 : below.y2;
        if (!land && far_floor > place.y_top && far_floor < place.y_bottom)
            place.y_top = static_cast<int>(far_floor);
        // Its side of the wall, where the lines start (the frame bounds the
        // far side).
        if (land)
            place.x_from = below.x1;
        else
            place.x_to = below.x1;
        const SoilLayerRow* rows = land ? input.land_layers.data() : input.sea_layers.data();
        l.top_level = i == first ? side_top : rows[i].top;
        l.bottom_level = i + 1 < count ? rows[i + 1].top : input.joken.soil_bottom;
        l.ceiling = sloping_seabed;
        layers.push_back(l);
    }
    // In its layer where it holds it clear, started inset further from the
    // lines' far end where the first try found no place.
    // A layer that surely goes to the table goes there: the side's level
    // texts count on its row (levels_in_soil_table).
    const std::array<FigureLine, kBoundaryLineRoom>& mapped =
        land ? report.figures.condition.land : report.figures.condition.sea;
    auto in_layer = [&](const SideSoilLayer& l) -> std::optional<PlacedSoilLabel> {
        if (layer_in_soil_table(report, side, mapped, l.layer) ||
            !soil_label_fits(kit, input, side, l.layer, l.place))
            return std::nullopt;
        auto try_inset = [&](double inset) -> std::optional<PlacedSoilLabel> {
            SoilLabelPlace place = l.place;
            place.x_top += static_cast<int>(inset);
            place.x_bottom += static_cast<int>(inset);
            const PlacedSoilLabel placed = place_soil_label(kit, input, side, l.layer, place);
            if (placed.off_its_layer || !placed.clear) return std::nullopt;
            return placed;
        };
        std::optional<PlacedSoilLabel> placed = try_inset(0.0);
        if (!placed && far_inset > 0.0) placed = try_inset(far_inset);
        return placed;
    };
    const double wall_x = line(count).x1;
    constexpr double kNoBound = std::numeric_limits<double>::max();
    SoilTableRoom room =
        land ? SoilTableRoom{wall_x, kNoBound, true} : SoilTableRoom{-kNoBound, wall_x, false};
    room.keep_out = section_layers(report);
    room.water = sea_water(report);
    room.other_side_tabled =
        !surely_tabled_layers(report, land ? SoilSide::sea : SoilSide::land).empty();
    return draw_side_soil_labels(file, kit, input, side, layers, room, in_layer);
}

} // namespace wtn
