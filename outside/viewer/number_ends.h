// Whether a printed text reads on into a number beside it: a text that ends
// in a digit runs into a following text that begins with a digit, a sign or
// a decimal point before a digit ("+0.730" and "8" read as "+0.7308", "13"
// and "-13.500" as "13-13.500"). Blanks at either end print nothing and are
// passed over; raised and lowered glyphs (an exponent, an index) are set off
// by their size and read on into nothing.
#pragma once

#include "marked_text.h"

#include <vector>

namespace wtn::viewer {

// The text's last printed glyph is a digit of normal size.
bool ends_in_digit(const std::vector<Glyph>& glyphs);

// The text holds a digit of normal size anywhere: a value, with or without
// its unit after it ("3.5000m", "25.00kN/m2"), which a number close after it
// reads on from ("3.5000m5.0000m").
bool holds_digit(const std::vector<Glyph>& glyphs);

// The text's first printed glyphs are a digit, or a sign or decimal point
// followed by a digit, all of normal size.
bool begins_as_number(const std::vector<Glyph>& glyphs);

} // namespace wtn::viewer
