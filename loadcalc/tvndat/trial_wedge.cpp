/*
 * Computes the trial wedge of the embankment shape for one land-side layer and case.
 * `wedge_surcharge` adds the horizontal runs of the rows from the crown down to layer i, each at
 * wedge i's angle in that row, to get the width X at the crown. `wedge_soil_weight` then follows
 * the slip line up from the crown to where it meets the ground polyline and weighs the soil
 * polygon band by band. The surcharge Q on the ground out to that crossing is added, and q = (W +
 * Q) / X. The top of a layer below the crown reuses the stored bottom of the layer above, so
 * layers must be done from the crown downward.
 */
#include "trial_wedge.h"

#include "error_messages.h"
#include "layer_stop_texts.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wtn {
namespace {

const char* const kFlatSlipLine =
    "(ERROR)-崩壊角が 0.0 "
    "度になり、すべり線が地表面と交わりません.土層・地表面の条件を確認して下さい.";
const char* const kTooManyRowsAboveCrown =
    "(ERROR)-地表面天端より上の層(盛土、水位・上部工天端による分割を含む)が5層を超えています.";

// tan of the angle of wedge i in land-side row j; a flat slip line never
// reaches the ground surface, and the stop names the layer of row j.
double slope_of(const LoadModel& model, const InputRecord& input, int j, int i, bool seismic) {
    // `!(t > 0.0)` also catches a NaN tangent, not only zero and negative slopes.
    const double t = std::tan(model.land_calc[j].wedge_angles[i]);
    if (!(t > 0.0))
        stop_with_naming(kFlatSlipLine,
                         flat_failure_naming(input, land_row_inside(model, j), seismic));
    return t;
}

} // namespace

WedgeSoil wedge_soil_weight(const LoadModel& model, const InputRecord& input, int i, double x_crown,
                            double z_crown, int load_case) {
    WedgeSoil r;
    const LayerTable& t = model.land;
    const int crown = model.index.ground_crown;
    // A crown at the table's top row has no soil above it. The result is zero weight, with the
    // crossing at the start point.
    if (z_crown == t.rows[0].top) {
        r.crossing = {x_crown, z_crown};
        return r;
    }
    // Each band above the crown fills one label slot, and there are `crown` bands. Row 0 to crown
    // - 1 must therefore fit in kWedgeLabelRoom.
    if (crown > kWedgeLabelRoom) stop_with_error(kTooManyRowsAboveCrown);

    const double top = t.rows[0].top;
    const Point2 start{x_crown, z_crown};
    // The end point lies on the slip line at the table's top level, the highest the ground can
    // reach, so the segment spans every possible crossing.
    const Point2 end{x_crown + (top - z_crown) /
                                   slope_of(model, input, crown, i, load_case != kNormalCase),
                     top};
    int segment = -1;
    // Ground segments are tried from the wall outward, and the first one crossed inside both
    // segments is taken.
    for (int g = 0; g + 1 < model.ground_count; ++g) {
        const Point2 a{model.ground[g].distance, model.ground[g].level};
        const Point2 b{model.ground[g + 1].distance, model.ground[g + 1].level};
        const SegmentCrossing c = segment_intersection(start, end, a, b);
        if (c.code == kCrossingInsideBoth) {
            r.crossing = c.point;
            segment = g;
            break;
        }
    }
    // A slip line that meets no segment stops. The message names wedge i's angle at the crown and
    // the last ground distance.
    if (segment < 0) {
        stop_with_error(std::string(error_message(ErrorCode::NoGroundCrossing)) + "\n" +
                        no_ground_crossing_naming(input, x_crown,
                                                  model.land_calc[crown].wedge_angles[i],
                                                  model.ground[model.ground_count - 1].distance));
    }

    // The polygon runs along the ground from its first point to the crossing, then back down the
    // slip line to the crown start point.
    std::vector<Point2> polygon;
    for (int g = 0; g <= segment; ++g)
        polygon.push_back({model.ground[g].distance, model.ground[g].level});
    polygon.push_back(r.crossing);
    polygon.push_back(start);
    const double reach = cut_length(polygon);

    int label = 0;
    // Bands go from the row just above the crown upward, so label slot 0 is the lowest band. Each
    // band's area is rounded to 4 decimals after multiplying by row h's unit weight.
    for (int h = crown - 1; h >= 0; --h) {
        const double upper = t.rows[h].top;
        const double lower = t.rows[h + 1].top;
        cut_polygon(polygon, upper, reach);
        std::vector<double> xs, zs;
        for (const Point2& p : vertices_between(polygon, upper, lower)) {
            xs.push_back(p.x);
            zs.push_back(p.z);
        }
        const PolygonArea part =
            polygon_area_centroid(xs.data(), zs.data(), static_cast<int>(xs.size()));
        r.weight += round_dec(part.area * model.land_calc[h].unit_weight, 4);
        r.label_x[label] = part.label.x;
        r.label_z[label] = part.label.z;
        ++label;
    }
    return r;
}

WedgeValues wedge_surcharge(LoadModel& model, const InputRecord& input, int i, bool bottom,
                            int load_case) {
    const int crown = model.index.ground_crown;
    auto surcharge_of = [&](const GroundRow& row) {
        return load_case == kNormalCase ? row.surcharge_normal : row.surcharge_seismic;
    };
    WedgeValues v;
    if (!bottom) {
        // Below the crown the top values are the bottom values of the layer above. At the crown
        // itself only the ground point at the wall on the crown level gives a surcharge; width and
        // weight stay zero.
        if (i != crown) return wedge_bottom_of(model.land_calc[i - 1]);
        const double crown_level = model.land.rows[crown].top;
        for (int g = 0; g < model.ground_count; ++g) {
            if (model.ground[g].distance == 0.0 && model.ground[g].level == crown_level) {
                v.load = v.surcharge = surcharge_of(model.ground[g]);
                break;
            }
        }
        return v;
    }

    double x = 0.0;
    // Uses wedge i's angle in each row j. For example, 1.5 m at w_air plus 4.5 m at w_wet gives
    // 1.5/tan w_air + 4.5/tan w_wet.
    for (int j = crown; j <= i; ++j) {
        const LandLayerCalc& c = model.land_calc[j];
        x += c.thickness / slope_of(model, input, j, i, load_case != kNormalCase);
    }
    v.width = round_dec(x, 4);
    // The crown level is rounded like the width, so the start point matches the stored values.
    const double z = round_dec(model.land.rows[crown].top, 4);

    const WedgeSoil soil = wedge_soil_weight(model, input, i, v.width, z, load_case);
    v.weight = soil.weight;
    v.crossing_x = soil.crossing.x;
    v.crossing_z = soil.crossing.z;
    model.land_calc[i].label_x = soil.label_x;
    model.land_calc[i].label_z = soil.label_z;

    // Surcharge on the ground from the wall out to the crossing.
    for (int g = 0; g + 1 < model.ground_count; ++g) {
        const GroundRow& row = model.ground[g];
        const double next = model.ground[g + 1].distance;
        if (row.distance <= v.crossing_x && v.crossing_x < next) {
            v.load += round_dec(surcharge_of(row) * (v.crossing_x - row.distance), 4);
            break;
        }
        v.load += round_dec(surcharge_of(row) * (next - row.distance), 4);
    }
    v.surcharge = round_dec((v.weight + v.load) / v.width, 4);
    return v;
}

// The stored top values come from the crown computation or from the layer above's bottom.
void set_wedge_top(LandLayerCalc& c, const WedgeValues& v) {
    c.wedge_load_top = v.load;
    c.wedge_weight_top = v.weight;
    c.wedge_width_top = v.width;
    c.crossing_x_top = v.crossing_x;
    c.crossing_z_top = v.crossing_z;
    c.surcharge_top = v.surcharge;
}

void set_wedge_bottom(LandLayerCalc& c, const WedgeValues& v) {
    c.wedge_load_bottom = v.load;
    c.wedge_weight_bottom = v.weight;
    c.wedge_width_bottom = v.width;
    c.crossing_x_bottom = v.crossing_x;
    c.crossing_z_bottom = v.crossing_z;
    c.surcharge_bottom = v.surcharge;
}

// Braced initialisation follows the member order of WedgeValues: load, weight, width, crossing_x,
// crossing_z, surcharge.
WedgeValues wedge_bottom_of(const LandLayerCalc& c) {
    return {c.wedge_load_bottom, c.wedge_weight_bottom, c.wedge_width_bottom,
            c.crossing_x_bottom, c.crossing_z_bottom,   c.surcharge_bottom};
}

} // namespace wtn
