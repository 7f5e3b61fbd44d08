/*
 * Reads numbers from text fields. whole_number and whole_integer_field accept a field only when,
 * after blanks are trimmed, all of it is one number with at most one leading plus. parse_real
 * reads a blank field as 0. parse_integer16 rounds what parse_real gives and checks it against
 * kInt16Min and kInt16Max. text_to_real and text_to_integer instead take whatever leading number
 * strtod and strtol find.
 */
#include "number_field.h"

#include "text_trim.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace wtn {

std::optional<double> whole_number(std::string_view text) {
    std::string t = trim_blanks(text);
    if (t.empty()) return std::nullopt;
    // from_chars takes a leading minus but never a plus, so the plus is dropped before the
    // conversion.
    if (t[0] == '+') {
        t.erase(0, 1);
        // A sign after the sign ("+-3") is no number; the conversion below
        // refuses every other doubled sign itself.
        if (!t.empty() && t[0] == '-') return std::nullopt;
    }
    const char* first = t.data();
    const char* last = t.data() + t.size();
    double v = 0.0;
    const auto result = std::from_chars(first, last, v, std::chars_format::general);
    // from_chars accepts "inf" and "nan", which isfinite refuses, and it stops at the first stray
    // character, so "3x" fails the ptr test.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> whole_integer_field(std::string_view text, std::string_view blanks) {
    const std::string t = trim_blanks(text, blanks);
    if (t.empty()) return std::nullopt;
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);
    const char* last = t.data() + t.size();
    if (first != t.data() && first != last && *first == '-') return std::nullopt; // "+-"
    int value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

bool parse_real(const std::string& text, double& value) {
    if (trim_blanks(text).empty()) {
        value = 0.0;
        return true;
    }
    const std::optional<double> number = whole_number(text);
    if (!number) return false;
    value = *number;
    return true;
}

IntegerField parse_integer16(const std::string& text, int& value) {
    double real = 0.0;
    if (!parse_real(text, real)) return IntegerField::NotANumber;
    const double r = std::nearbyint(real); // the default rounding mode: halves to even
    // The bounds are checked after rounding, so a value just past a bound that rounds onto it is
    // still read.
    if (r < kInt16Min || r > kInt16Max) return IntegerField::OutOfRange;
    value = static_cast<int>(r);
    return IntegerField::Read;
}

double text_to_real(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

int text_to_integer(const std::string& text) {
    // strtol stops at the first character it cannot use and gives 0 when there is no number at
    // all; the clamps matter where long is wider than int.
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace wtn
