/*
 * Formats a real right-aligned in its field through format_page_text.
 */
#include "field_text.h"

#include "format_values.h"

namespace wtn {

std::string field_real(double value, int width, int decimals) {
    return format_page_text("%*.*lf", width, decimals, value);
}

} // namespace wtn
