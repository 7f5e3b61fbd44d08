#include "item_range.h"

#include <charconv>

namespace wtn {

namespace {

// The shortest fixed-point text that reads back as the bound (90, 0.5,
// 100000000).
std::string bound_text(double bound) {
    char buffer[64];
    const auto end =
        std::to_chars(std::begin(buffer), std::end(buffer), bound, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

} // namespace

std::string range_text(const ItemRange& r, const RangeWords& words) {
    return bound_text(r.low) + (r.low_open ? words.above : words.at_or_above) + words.joint +
           bound_text(r.high) + (r.high_open ? words.below : words.at_or_below);
}

} // namespace wtn
