#include "item_captions.h"

#include "code_table.h"
#include "format_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace wtn {

std::string caption_printed(const ItemCaption& caption, std::size_t row) {
    const std::string text = caption_utf8(caption, row);
    return printed_label_of(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string page_printed(const ItemCaption& caption) {
    return printed_label_of(screen_page_name(caption.page));
}

std::string caption_utf8(const ItemCaption& caption, std::size_t row) {
    if (caption.name == nullptr) return {};
    const auto utf8 = [](const char8_t* text) {
        const std::u8string_view view = text;
        return std::string(reinterpret_cast<const char*>(view.data()), view.size());
    };
    if (caption.rows == nullptr) return utf8(caption.name);
    const std::string list = utf8(caption.rows);
    const std::string numbered = row == 0 ? list : list + " No." + std::to_string(row);
    return numbered + " " + utf8(caption.name);
}

namespace {

// Beyond this magnitude no box of the screens can hold the value (the widest
// holds six digits before its point, the lateral constants reach 10^8): it is
// shown in six significant digits with its power of ten, not in its hundreds
// of digits.
constexpr double kFixedShownLimit = 1.0e10;
constexpr int kSignificantShown = 6;
// Room for the shortest exact fixed-point text of a value below that limit
// (a value of a few hundred decimal places gets its significant digits).
constexpr std::size_t kExactShownBytes = 64;

std::string significant_text(double value) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.*g", kSignificantShown, value);
    return shown;
}

} // namespace

std::string value_as_shown(const ItemCaption& caption, double value) {
    if (!(std::fabs(value) < kFixedShownLimit)) return significant_text(value);
    // The box's decimals, unless they would hide digits of the value read
    // (0.001 refused below 0 would read as 0.00): then the value's shortest
    // exact text.
    const std::string shown = format_text("%.*f", caption.decimals, value);
    if (std::strtod(shown.c_str(), nullptr) == value) return shown;
    char exact[kExactShownBytes];
    const auto written =
        std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed);
    if (written.ec != std::errc{}) return significant_text(value);
    return std::string(exact, written.ptr);
}

} // namespace wtn
