/*
 * Classifies a text's glyphs for the check of numbers running into each other. Blanks are the
 * ASCII and ideographic spaces, of any shift. Digits are ASCII or full-width, and of normal shift
 * only. Signs and points are ASCII or full-width, plus the minus sign. Each public test passes
 * blanks from one end and decides on the first printed glyph it meets.
 */
#include "number_ends.h"

#include <string>

namespace wtn::viewer {

namespace {

bool is_blank(const Glyph& g) {
    return g.text == " " || g.text == "\u3000";
}

bool is_digit(const Glyph& g) {
    if (g.shift != Shift::normal) return false;
    if (g.text.size() == 1) return g.text[0] >= '0' && g.text[0] <= '9';
    // Full-width digits U+FF10 to U+FF19: EF BC 90 to EF BC 99.
    return g.text.size() == 3 && g.text.compare(0, 2, "\xEF\xBC") == 0 &&
           static_cast<unsigned char>(g.text[2]) >= 0x90 &&
           static_cast<unsigned char>(g.text[2]) <= 0x99;
}

bool is_sign_or_point(const Glyph& g) {
    if (g.shift != Shift::normal) return false;
    return g.text == "+" || g.text == "-" || g.text == "." || g.text == "\u2212" ||
           g.text == "\uFF0B" || g.text == "\uFF0D" || g.text == "\uFF0E";
}

} // namespace

bool ends_in_digit(const std::vector<Glyph>& glyphs) {
    for (auto g = glyphs.rbegin(); g != glyphs.rend(); ++g) {
        // The scan stops at the first glyph that is not blank, even when it is a raised digit or a
        // letter; an empty or all-blank text gives false.
        if (!is_blank(*g)) return is_digit(*g);
    }
    return false;
}

bool holds_digit(const std::vector<Glyph>& glyphs) {
    for (const Glyph& g : glyphs)
        if (is_digit(g)) return true;
    return false;
}

bool begins_as_number(const std::vector<Glyph>& glyphs) {
    std::size_t i = 0;
    while (i < glyphs.size() && is_blank(glyphs[i]))
        ++i;
    // Any run of signs and points is passed, so "+.5" and "-.5" begin as numbers, but a lone "-"
    // or "+." does not.
    while (i < glyphs.size() && is_sign_or_point(glyphs[i]))
        ++i;
    return i < glyphs.size() && is_digit(glyphs[i]);
}

} // namespace wtn::viewer
