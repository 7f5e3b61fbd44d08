#include "level_order.h"

#include <cmath>

namespace wtn {

namespace {

// Two levels are one when they differ by less than this, metres (the texts
// print three decimals at most).
constexpr double kSameLevel = 0.0005;

double centre_depth(const LabelBox& box) {
    return 0.5 * (box.upper + box.lower);
}

} // namespace

bool keeps_level_order(const LabelBox& box, double level,
                       const std::vector<PlacedLevelText>& placed) {
    const double depth = centre_depth(box);
    for (const PlacedLevelText& other : placed) {
        if (std::fabs(other.level - level) < kSameLevel) continue;
        const double other_depth = centre_depth(other.box);
        if (level > other.level && depth > other_depth) return false;
        if (level < other.level && depth < other_depth) return false;
    }
    return true;
}

} // namespace wtn
