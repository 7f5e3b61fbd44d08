/*
 * Writes and reads a two-line text file holding an adopted embedment depth and pile length, each
 * with three decimals. It also compares adopted values with required or computed ones within fixed
 * tolerances.
 */
#include "adopted_values.h"

#include "file_replace.h"
#include "format_values.h"
#include "number_field.h"
#include "text_lines.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace wtn {

namespace {

std::string format_value(double value) {
    return format_text("%1.3f", value);
}

} // namespace

bool fits_adopted_box(double value) {
    if (!std::isfinite(value)) return false;
    // The position of the point counts the integer digits: 123.4567 formats as 123.457, with the
    // point at 3. Rounding can add a digit, as 999.9996 gives 1000.000, and the sign is dropped
    // first so it is not counted.
    const std::string text = format_value(std::fabs(value));
    return text.find('.') <= kAdoptedIntegerPlaces;
}

bool write_adopted_values(const std::string& path, const AdoptedValues& values) {
    // Both values are checked before the file is opened, so a refused pair leaves the file
    // untouched.
    if (!fits_adopted_box(values.embedment_depth) || !fits_adopted_box(values.pile_length))
        return false;
    std::FILE* file = open_rewrite(path);
    if (file == nullptr) return false;
    const std::string text =
        format_value(values.embedment_depth) + "\r\n" + format_value(values.pile_length) + "\r\n";
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        abandon_rewrite(file, path);
        return false;
    }
    return close_rewrite(file, path) >= 0;
}

AdoptedFileRead read_adopted_values(const std::string& path, AdoptedValues& values) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return {AdoptedRead::missing, 0};
    LineReader reader(file.get());
    std::array<double, 2> read{};
    std::string line;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const int line_no = static_cast<int>(i) + 1;
        if (!reader.next(line)) return {AdoptedRead::damaged, line_no};
        const std::optional<double> value = whole_number(line);
        // Line numbers are 1-based; a damaged result names the first bad line, and lines after the
        // second are ignored.
        if (!value || !fits_adopted_box(*value)) return {AdoptedRead::damaged, line_no};
        read[i] = *value;
    }
    if (reader.failed()) return {AdoptedRead::damaged, 0};
    // values is assigned only once both lines pass, so a failed read leaves the caller's values
    // unchanged.
    values.embedment_depth = read[0];
    values.pile_length = read[1];
    return {AdoptedRead::ok, 0};
}

bool nothing_adopted(const AdoptedValues& values) {
    return values.embedment_depth == 0.0 && values.pile_length == 0.0;
}

bool adoption_falls_short(const AdoptedValues& adopted, const AdoptedValues& required) {
    return adopted.embedment_depth > required.embedment_depth + kAdoptionTolerance ||
           adopted.pile_length < required.pile_length - kAdoptionTolerance;
}

bool adoption_misses_pile_head(const AdoptedValues& adopted, const AdoptedValues& computed) {
    const double head = computed.embedment_depth + computed.pile_length;
    const double adopted_head = adopted.embedment_depth + adopted.pile_length;
    // Written as !(<=) so a NaN sum counts as a miss; 2.0 + 10.0 against 2.5 + 9.5 gives the same
    // head and does not miss.
    return !(std::fabs(adopted_head - head) <= kAdoptedHeadTolerance);
}

} // namespace wtn
