// Values printed right-aligned in the fields of a page template.
#pragma once

#include <string>

namespace wtn {

// A real right-aligned in a field of width cells with the given decimals
// ("%*.*lf"). A value too large for them loses decimals, down to none, so its
// text never runs past the field onto the template's text or unit beyond it;
// one too large even then prints as the overflow mark "****" of the width.
std::string field_real(double value, int width, int decimals);

} // namespace wtn
