#include "off_line_search.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace wtn {

namespace {

// A place of the search with the keys that order it.
struct OffLinePlace {
    int tier = 0;  // the first reach tier that holds it
    int along = 0; // 0 within the nearer reach along the line, 1 beyond it
    int side = 0;  // 0 the preferred side (or on the line), 1 the other
    int steps = 0; // steps in all
    int free = 0;  // steps off the line
    int back = 0;  // 1 when moved back along the line
    LabelShift shift;
};

bool before(const OffLinePlace& a, const OffLinePlace& b) {
    return std::tie(a.tier, a.along, a.side, a.steps, a.free, a.back) <
           std::tie(b.tier, b.along, b.side, b.steps, b.free, b.back);
}

} // namespace

std::optional<LabelShift>
nearest_off_line_place(const FigureKit& kit, const InkIndex& index, const LabelBox& wanted,
                       double level_y, const OffLineReach& reach,
                       const std::vector<double>& spacings,
                       const std::function<bool(const LabelShift&, double spacing)>& keeps_clear) {
    if (reach.free_steps.empty() || reach.step <= 0.0) return std::nullopt;
    const int along_steps = std::max(reach.along_steps, reach.far_along_steps);
    const int free_steps = reach.free_steps.back();
    const int near_free = reach.free_steps.front();
    // The further tiers on a grid of whole multiples of a stride, the least
    // that leaves at most kFarOffLinePlaces of them.
    int stride = 1;
    auto far_places = [&](int s) {
        long count = 0;
        for (int f = 0; f <= free_steps; f += s)
            if (f > near_free) count += 2 * (2 * (along_steps / s) + 1);
        return count;
    };
    while (far_places(stride) > kFarOffLinePlaces)
        ++stride;
    // Where the place wanted is itself clear of the ink (only too close to
    // the texts about it, or off its side), the text stays within the nearer
    // reach along its line and looks further off it instead.
    const bool wanted_clear = index.box_is_clear(wanted);
    std::vector<OffLinePlace> places;
    for (const int side : {1, -1})
        for (int f = side == 1 ? 0 : 1; f <= free_steps; ++f)
            for (int a = -along_steps; a <= along_steps; ++a) {
                if (f > near_free && (a % stride != 0 || f % stride != 0)) continue;
                if (wanted_clear && std::abs(a) > reach.along_steps) continue;
                OffLinePlace p;
                p.tier = static_cast<int>(
                    std::lower_bound(reach.free_steps.begin(), reach.free_steps.end(), f) -
                    reach.free_steps.begin());
                p.along = std::abs(a) <= reach.along_steps ? 0 : 1;
                p.side = side == 1 ? 0 : 1;
                p.steps = std::abs(a) + f;
                p.free = f;
                p.back = a < 0 ? 1 : 0;
                p.shift = {a * reach.step, side * f * reach.step};
                places.push_back(p);
            }
    std::sort(places.begin(), places.end(), before);
    // Whether each place is legible, judged when first asked.
    enum class Known : char { unknown, legible, struck };
    std::vector<Known> known(places.size(), Known::unknown);
    auto legible = [&](std::size_t k) {
        if (known[k] == Known::unknown)
            known[k] = level_text_legible_at(kit, index, wanted, level_y, places[k].shift)
                           ? Known::legible
                           : Known::struck;
        return known[k] == Known::legible;
    };
    // A tier's places, the strictest spacing first; the places of a nearer
    // tier met no spacing and are not asked again.
    std::size_t tier_from = 0;
    while (tier_from < places.size()) {
        std::size_t tier_to = tier_from;
        while (tier_to < places.size() && places[tier_to].tier == places[tier_from].tier)
            ++tier_to;
        for (const double spacing : spacings)
            for (std::size_t k = tier_from; k < tier_to; ++k)
                if (keeps_clear(places[k].shift, spacing) && legible(k)) return places[k].shift;
        tier_from = tier_to;
    }
    return std::nullopt;
}

} // namespace wtn
