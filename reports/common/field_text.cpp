#include "field_text.h"

#include "format_values.h"

#include <cstdarg>

namespace wtn {

namespace {

std::string page_field_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string page_field_text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = format_page_fields(format, args);
    va_end(args);
    return text;
}

} // namespace

std::string field_real(double value, int width, int decimals) {
    return page_field_text("%*.*lf", width, decimals, value);
}

} // namespace wtn
