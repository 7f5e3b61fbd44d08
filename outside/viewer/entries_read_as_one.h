// Texts of a figure that the eye reads as one entry though each stands for
// something of its own: a number half a line or less over, under or beside
// another text, read as its raised or lowered digits or as a second line of
// it ("+1.950" and "6" raised after it as "+1.950⁶"); two values on one
// line less than a full blank apart, read as one run ("29.3198m +2.82",
// "w1 = 16.00 kN/m2 w4 = 15.00 kN/m2"); and numbers side by side in a row
// out of their order ("29 28 30"), which the eye reads left to right.
#pragma once

#include "figure_reading.h"

#include <string>
#include <vector>

namespace wtn::viewer {

// Warnings for the texts of the figures (texts written the same way, in one
// drawing), measured by the figures' table of blanks (figure_blanks.h):
// - a number (digits alone) and another text sharing less than kSameLineShare
//   of a line, less than kNumberToTextCells apart along their writing, and
//   less than kNumberOverTextLines of a line apart across it;
// - two texts that both hold a value (a digit), neither a number alone (the
//   number-apart check's), on one line and less than kNumberToTextCells
//   apart; a value's caption written as a text of its own holds no digit;
// - two numbers on one line, next to each other in a row (less than
//   kNumberRowReachCells apart), the larger before the smaller.
// head starts each message ("page N (FILE): ").
Problems entries_read_as_one_problems(const std::vector<FigureText>& texts,
                                      const std::string& head);

} // namespace wtn::viewer
