#include "entries_read_as_one.h"

#include "figure_blanks.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace wtn::viewer {

namespace {

// Two texts are written the same way when their directions' cosine is at
// least this.
constexpr double kParallel = 0.999;
// A text line's height in half-width cells of its text (the figures' label
// characters are 70 units high on cells of 37.5).
constexpr double kLineCells = blanks::kLabelHeightUnits / blanks::kLabelCellUnits;
// Numbers on one line stand in one row while their inks are less than this
// many half-width cells apart (two full blanks): the eye reads them in turn.
constexpr double kNumberRowReachCells = 2.0 * blanks::kNumberToTextCells;

// The ink of a text in the axes of a direction: u along it, v across it
// toward the foot of the glyphs.
struct Ink {
    double u0 = 1e300;
    double u1 = -1e300;
    double v0 = 1e300;
    double v1 = -1e300;
};

Ink ink_of(const FigureText& t, const BodyPoint& along) {
    Ink ink;
    for (const auto& quad : t.inks) {
        for (const BodyPoint& p : quad) {
            const double u = p.x * along.x + p.y * along.y;
            const double v = -p.x * along.y + p.y * along.x;
            ink.u0 = std::min(ink.u0, u);
            ink.u1 = std::max(ink.u1, u);
            ink.v0 = std::min(ink.v0, v);
            ink.v1 = std::max(ink.v1, v);
        }
    }
    return ink;
}

// How two texts stand to each other in the first one's axes.
struct Standing {
    double shared = 0.0; // part of the lower one's height both share
    double apart = 0.0;  // the gap between their inks along the writing
    double across = 0.0; // the gap between their inks across it
    bool a_first = true; // a before b in reading order
};

Standing standing_of(const Ink& a, const Ink& b) {
    const double lower = std::min(a.v1 - a.v0, b.v1 - b.v0);
    const double common = std::min(a.v1, b.v1) - std::max(a.v0, b.v0);
    Standing s;
    s.shared = lower > 0.0 ? common / lower : 0.0;
    s.apart = std::max(b.u0 - a.u1, a.u0 - b.u1);
    s.across = std::max(b.v0 - a.v1, a.v0 - b.v1);
    s.a_first = a.u0 + a.u1 <= b.u0 + b.u1;
    return s;
}

bool holds_digit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A layer's number written in brackets ("(21)", past the circled ①–⑳): it
// heads its row of the soil table as a circled number does, not a value.
bool is_bracketed_number(const std::string& text) {
    return text.size() > 2 && text.front() == '(' && text.back() == ')' &&
           std::all_of(text.begin() + 1, text.end() - 1,
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The text begins as a number: a digit, or a sign or point before a digit.
bool begins_as_number(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    std::size_t i = first;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::string quoted(const FigureText& t) {
    return "\"" + t.text + "\"";
}

std::string named(const FigureText& t) {
    return quoted(t) + " (" + t.file + ":" + std::to_string(t.line) + ")";
}

struct Pair {
    const FigureText& a;
    const FigureText& b;
    Standing at;
    double cell = 0.0;
};

// A number half a line or less off another text, beside it or over it.
bool number_off_line(const Pair& p, bool seen, const std::string& head, Problems& problems) {
    if (!is_whole_number(p.a.text) || p.at.shared >= blanks::kSameLineShare) return false;
    // Two numbers are named once, with the first of them; sharing a quarter
    // of a line and closer than a typed blank they run into one number,
    // which the overlap check names.
    if (is_whole_number(p.b.text)) {
        if (seen) return false;
        if (p.at.shared >= blanks::kDigitsSameLineShare &&
            p.at.apart < blanks::kRunOnCells * p.cell)
            return false;
    }
    // Their inks meet: printed over each other, the overlap check's.
    if (p.at.apart < 0.0 && p.at.across < 0.0) return false;
    if (p.at.apart >= blanks::kNumberToTextCells * p.cell) return false;
    if (p.at.across >= blanks::kNumberOverTextLines * kLineCells * p.cell) return false;
    problems.push_back({p.a.file, p.a.line, false,
                        head + quoted(p.a) + " stands half a line or less off " + named(p.b) +
                            " and reads as its raised or lowered digits or its second line"});
    return true;
}

// Two values sharing a part of a line (their inks meet in height) less
// than a full blank apart: on one line, or the second half a line or so
// lower or higher beside the first, the eye reads on from the one into the
// other as its next entry ("φ =30.0ﾟ R.W.L. +1.60", "9.3015m ζ= 45°").
void values_run_together(const Pair& p, const std::string& head, Problems& problems) {
    if (is_whole_number(p.a.text) || is_whole_number(p.b.text)) return;
    if (!holds_digit(p.a.text) || !holds_digit(p.b.text)) return;
    if (is_bracketed_number(p.a.text) || is_bracketed_number(p.b.text)) return;
    if (p.at.shared <= 0.0 || p.at.apart < 0.0) return;
    if (p.at.apart >= blanks::kNumberToTextCells * p.cell) return;
    const FigureText& first = p.at.a_first ? p.a : p.b;
    const FigureText& second = p.at.a_first ? p.b : p.a;
    const bool one_line = p.at.shared >= blanks::kSameLineShare;
    // Closer than a typed blank on one line a number after a value runs
    // into it: the overlap check names that.
    if (one_line && p.at.apart < blanks::kRunOnCells * p.cell && begins_as_number(second.text))
        return;
    problems.push_back({first.file, first.line, false,
                        head + quoted(first) + " and " + named(second) +
                            (one_line ? " stand less than a full blank apart on one line"
                                      : " share a part of a line less than a full blank apart") +
                            " and read as one entry"});
}

// Two numbers next to each other in a row, the larger first.
void numbers_out_of_order(const Pair& p, const std::vector<const FigureText*>& between,
                          const std::string& head, Problems& problems) {
    if (!is_whole_number(p.a.text) || !is_whole_number(p.b.text) || !p.at.a_first) return;
    if (p.at.shared < blanks::kDigitsSameLineShare || p.at.apart < 0.0) return;
    if (p.at.apart >= kNumberRowReachCells * p.cell || !between.empty()) return;
    if (std::atol(p.a.text.c_str()) <= std::atol(p.b.text.c_str())) return;
    problems.push_back({p.a.file, p.a.line, false,
                        head + quoted(p.a) + " stands before " + named(p.b) +
                            " in a row of numbers, out of their order"});
}

} // namespace

Problems entries_read_as_one_problems(const std::vector<FigureText>& texts,
                                      const std::string& head) {
    Problems problems;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FigureText& a = texts[i];
        if (a.inks.empty()) continue;
        const Ink ia = ink_of(a, a.along);
        bool off_line_named = false;
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const FigureText& b = texts[j];
            if (j == i || b.drawing != a.drawing || b.inks.empty()) continue;
            if (a.along.x * b.along.x + a.along.y * b.along.y < kParallel) continue;
            const Ink ib = ink_of(b, a.along);
            const Pair p{a, b, standing_of(ia, ib), std::max(a.cell, b.cell)};
            // Each text is named once for each kind, with the first it reads on with.
            if (!off_line_named) off_line_named = number_off_line(p, j < i, head, problems);
            if (j > i) values_run_together(p, head, problems);
            std::vector<const FigureText*> between;
            if (p.at.a_first && is_whole_number(a.text) && is_whole_number(b.text)) {
                for (const FigureText& c : texts) {
                    if (&c == &a || &c == &b || c.drawing != a.drawing || c.inks.empty()) continue;
                    const Ink ic = ink_of(c, a.along);
                    const double mid = 0.5 * (ic.u0 + ic.u1);
                    const Standing sc = standing_of(ia, ic);
                    if (mid > ia.u1 && mid < ib.u0 && sc.shared >= blanks::kSameLineShare)
                        between.push_back(&c);
                }
            }
            numbers_out_of_order(p, between, head, problems);
        }
    }
    return problems;
}

} // namespace wtn::viewer
