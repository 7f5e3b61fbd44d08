// Checks of the calculation input that weigh one item against another once a
// whole file is read: the order of the tide levels, the seabeds not above the
// crown, the maximum wave against the significant one and the reduction rate
// of Goda's formula. Each item alone lies in its range (input_items.h);
// together they can still describe no site (an L.W.L. above the H.W.L.), and
// the programs would compute a design for it all the same. A file without
// the key of an item keeps its defaults and is not weighed.
#pragma once

#include "input_record.h"
#include "item_captions.h"
#include "item_range.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace wtn {

// The words of a range in the batch programs' messages: "0以上90未満".
inline constexpr RangeWords kBatchRangeWords{"以上", "より大きく", "以下", "未満", ""};

// One real item as it was read: its key, its place on the line (item n is
// the n-th comma field after the key), the number of its line, its value,
// the caption of the box that holds it and, for a key of rows, the 1-based
// row the line fills.
struct ReadItem {
    std::string_view key;
    std::size_t item = 0;
    std::size_t line = 0;
    double value = 0.0;
    ItemCaption caption;
    std::size_t row = 0;
};

// Stops the program with a message naming each item by its caption and its
// value as its box shows it, then where they stand (screen, file, key, item
// and line; both places where the items differ in screen, key or line):
// first must stand in relation ("以下", "以上", "未満") to second.
[[noreturn]] void stop_items_out_of_order(const ReadItem& first, const ReadItem& second,
                                          std::string_view relation, std::string_view file);

// The line number of the last line of a key; 0 for a key the file lacks.
using KeyLineOf = std::function<std::size_t(const char* key)>;

// Stops the program when items of the read input contradict one another.
// Values that mean "not given" (the 0 of a stage or a tide level not
// studied) are not weighed.
void check_read_input(const InputRecord& in, const KeyLineOf& line_of, std::string_view file);

} // namespace wtn
