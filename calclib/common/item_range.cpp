/*
 * Writes a value range as text: each bound in its shortest fixed-point digits, followed by the
 * caller's words for an open or a closed end.
 */
#include "item_range.h"

#include <charconv>

namespace wtn {

std::string shortest_decimal_text(double value) {
    char buffer[512]; // room for the fixed-point text of any double
    const auto end =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

std::string range_text(const ItemRange& r, const RangeWords& words) {
    return shortest_decimal_text(r.low) + (r.low_open ? words.above : words.at_or_above) +
           words.joint + shortest_decimal_text(r.high) +
           (r.high_open ? words.below : words.at_or_below);
}

} // namespace wtn
