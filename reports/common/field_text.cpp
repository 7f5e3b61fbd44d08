#include "field_text.h"

#include "format_values.h"

namespace wtn {

std::string field_real(double value, int width, int decimals) {
    std::string text = format_text("%*.*lf", width, decimals, value);
    while (decimals > 0 && static_cast<int>(text.size()) > width)
        text = format_text("%*.*lf", width, --decimals, value);
    return text;
}

} // namespace wtn
