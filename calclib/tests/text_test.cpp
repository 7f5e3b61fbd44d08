#include "cp932_codec.h"
#include "file_io.h"
#include "format_values.h"
#include "number_field.h"
#include "text_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>

namespace wtn {
namespace {

TEST(Cp932Codec, RoundTripsJapaneseAndTheWindowsExtensions) {
    // "土圧" and the circled digit 1 (a Windows extension missing from plain Shift-JIS).
    const std::string utf8 = "\xE5\x9C\x9F\xE5\x9C\xA7\xE2\x91\xA0";
    const std::string cp932 = utf8_to_cp932(utf8);
    EXPECT_EQ(cp932, "\x93\x79\x88\xB3\x87\x40");
    EXPECT_EQ(cp932_to_utf8(cp932), utf8);
    // 0x5C is the backslash in code page 932, not the yen sign.
    EXPECT_EQ(cp932_to_utf8("\\"), "\\");
}

TEST(Cp932Codec, InvalidBytesAreRefusedOrReplaced) {
    EXPECT_THROW(cp932_to_utf8("\x81"), CodecError);
    EXPECT_EQ(cp932_to_utf8_lossy("A\x81"), "A\xEF\xBF\xBD");
}

// The encoding a file was saved in is judged by its sequences: a Japanese
// text in code page 932 is never well-formed UTF-8, and in UTF-8 its kana
// and kanji are three-byte sequences.
TEST(Cp932Codec, AFileInAnotherEncodingIsToldByItsSequences) {
    const std::string japanese = "岸壁（－７．５ｍ）の検討 ﾃｽﾄ";
    const struct {
        const char* text;
        std::string bytes;
        const char* encoding;
    } cases[] = {
        {"ASCII alone", "versi,\"<2.00>\", 1 \r\n", nullptr},
        {"Japanese in code page 932", utf8_to_cp932(japanese), nullptr},
        {"Japanese in UTF-8", japanese, "UTF-8"},
        {"UTF-8 with its mark, ASCII alone", "\xEF\xBB\xBFgyonm", "UTF-8"},
        {"UTF-16 little-endian", std::string("\xFF\xFEg\0y\0", 6), "UTF-16"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0g\0y", 6), "UTF-16"},
        // Two half-width kana in code page 932 ("ﾃｽ") form a two-byte sequence.
        {"half-width kana that line up", "\xC3\xBD", nullptr},
        {"UTF-8 with a byte out of place", japanese + "\x82\xA0", nullptr},
    };
    for (const auto& c : cases) {
        const char* encoding = foreign_encoding(c.bytes);
        EXPECT_STREQ(encoding, c.encoding) << c.text;
    }
}

TEST(Cp932Codec, FitNeverSplitsADoubleByteCharacter) {
    const std::string text = "A\x93\x79\x88\xB3"; // "A土圧"
    EXPECT_EQ(cp932_fit(text, 2), 1u);
    EXPECT_EQ(cp932_fit(text, 3), 3u);
    EXPECT_EQ(cp932_fit(text, 10), 5u);
}

TEST(ValueFormatting, LinesOfAnyLengthComeOutWhole) {
    // Around the size of the formatting buffer, and far beyond it.
    for (int width : {1, 510, 511, 512, 513, 4000}) {
        const std::string text = format_text("%*d|%s", width, 7, "end");
        ASSERT_EQ(text.size(), static_cast<std::size_t>(width) + 4) << width;
        EXPECT_EQ(text.substr(static_cast<std::size_t>(width) - 1), "7|end") << width;
    }
    EXPECT_EQ(format_text("%s", ""), "");
}

// The C library's print of a real, except that a value printed as zero has
// no minus: it prints as 0.0 does in the same format.
std::string c_library_print(const char* format, double value) {
    char printed[1024];
    std::snprintf(printed, sizeof printed, format, value);
    if (std::strpbrk(printed, "123456789") == nullptr)
        std::snprintf(printed, sizeof printed, format, 0.0);
    return printed;
}

// The value formatter writes the common conversions itself; each must match the
// C library byte for byte (but for the sign of a zero), since the result files
// are compared whole.
TEST(ValueFormatting, CommonConversionsMatchTheCLibrary) {
    const char* const real_formats[] = {"%8.3lf",  "%16.2lf", "%10.0lf", "%lf",     "%6.2f",
                                        "%+7.2lf", "%+1.2f",  "%-8.3f",  "%08.3f",  "%+08.2f",
                                        "% 7.2f",  "%.0f",    "%1.0lf",  "%16.9lf", "%.6f"};
    const double reals[] = {0.0,    -0.0,     0.125,        0.375,     2.5,      3.5,  -0.001,
                            -0.005, 1.005,    12.345,       -123.4567, 1e-300,   1e22, -4.4e15,
                            1e300,  0.049999, 99999999.995, 2.675,     1.0 / 3.0};
    for (const char* format : real_formats) {
        for (double value : reals)
            EXPECT_EQ(format_text(format, value), c_library_print(format, value))
                << format << " " << value;
    }
    // Reals of every magnitude and many digits, from a fixed seed.
    std::mt19937_64 random(20261211);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-8, 12);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, power(random));
        const char* format = real_formats[static_cast<std::size_t>(i) % std::size(real_formats)];
        ASSERT_EQ(format_text(format, value), c_library_print(format, value))
            << format << " " << value;
    }

    struct Case {
        std::string text;
        std::string expected;
    };
    char long_min[32];
    std::snprintf(long_min, sizeof long_min, "%ld", -9223372036854775807L - 1);
    const Case cases[] = {
        {format_text("%d|%3d|%-4d|%04d|%+d|% d|%2d", 7, -7, 7, -7, 0, 5, 12345),
         "7| -7|7   |-007|+0| 5|12345"},
        {format_text("%ld", -9223372036854775807L - 1), long_min},
        {format_text("[%s][%6s][%-6s][%.2s][%c][%3c]", "ab", "ab", "ab", "abc", 'x', 'y'),
         "[ab][    ab][ab    ][ab][x][  y]"},
        {format_text("%*d|%-*d|%.*f", 4, 1, 4, 2, 1, 0.25), "   1|2   |0.2"},
        {format_text("100%% %s", "done"), "100% done"},
        // Kinds left to the C library, mixed with common ones.
        {format_text("%5.1f %g %02X %zu %e", 1.25, 0.5, 10, std::size_t{3}, 1.5),
         "  1.2 0.5 0A 3 1.500000e+00"},
        {format_text("%.3d", 5), "005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
    // A value that rounds to zero prints without a minus, in every padding.
    const Case zeros[] = {
        {format_text("%8.3lf|%.0f|%-7.2f|", -0.0004, -0.4, -0.0), "   0.000|0|0.00   |"},
        {format_text("%08.3f|%+6.2f|% .1f", -0.0001, -0.004, -0.04), "0000.000| +0.00| 0.0"},
        {format_text("%8.3lf|%.0f", -0.0005001, -0.5001), "  -0.001|-1"},
    };
    for (const Case& c : zeros)
        EXPECT_EQ(c.text, c.expected);
    // A real that is no number is never formatted: nothing of it may reach
    // a file.
    EXPECT_THROW(format_text("%.2f", std::nan("")), NonFiniteValue);
    EXPECT_THROW(format_text("%d %f", 1, -INFINITY), NonFiniteValue);
}

// A page field's number never runs past its width onto the unit or value
// beside it: a real gives up decimals first, and what still does not fit
// prints as stars across the width rather than as digits that read as
// another number. Text around the conversions and %s print as given.
TEST(PageFields, NumbersHoldTheirWidthsAndOverflowVisibly) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {format_page_text("%8.3lf", 1234.5678), "1234.568"},
        {format_page_text("%8.3lf", 123456.789), "123456.8"},
        {format_page_text("%8.3lf", -1234567.4), "-1234567"},
        {format_page_text("%8.3lf", -12345678.0), "********"},
        {format_page_text("%8.3lf", 99999999.6), "********"}, // rounds up to 9 digits
        {format_page_text("%6.3lf", -0.0004), " 0.000"},
        {format_page_text("%+7.2f", 9999.996), " +10000"},
        {format_page_text("%-6.1f|", 12345.67), "12346 |"},
        {format_page_text("%3d", 999), "999"},
        {format_page_text("%3d", -100), "***"},
        {format_page_text("%4ld", 123456L), "****"},
        {format_page_text("%d", 123456), "123456"}, // no width, nothing to hold
        {format_page_text("%.3f", 123456.0), "123456.000"},
        {format_page_text("M = %10.3lf kN", 1.5e9), "M = 1500000000 kN"},
        {format_page_text("%*.*lf", 5, 2, 123456.0), "*****"},
        {format_page_text("[%4s]", "abcdef"), "[abcdef]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
    // Files other programs read keep every digit.
    EXPECT_EQ(format_text("%8.3lf", 123456.789), "123456.789");
    EXPECT_THROW(format_page_text("%8.3f", INFINITY), NonFiniteValue);
}

TEST(NumberFields, AWholeIntegerFieldHoldsOneIntegerAndNothingElse) {
    struct Case {
        const char* field;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"7", 7},
        {" 12 ", 12},
        {"+3", 3},
        {"-4", -4},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"3.0", std::nullopt},
        {"3a", std::nullopt},
        {"+-5", std::nullopt},
        {"1 2", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whole_integer_field(c.field), c.value) << '"' << c.field << '"';
    // Tabs pad a field only where the caller says so.
    EXPECT_EQ(whole_integer_field("\t1\t"), std::nullopt);
    EXPECT_EQ(whole_integer_field("\t1\t", kBlanksAndTabs), 1);
}

// A real field holds one number with at most one sign: a lenient reader
// would take "+-3" as -3.
TEST(NumberFields, AWholeNumberFieldTakesOneSignAtMost) {
    struct Case {
        const char* field;
        std::optional<double> value;
    };
    const Case cases[] = {
        {" +2.5 ", 2.5},       {"-3", -3.0},           {"+.5", 0.5},          {"+-3", std::nullopt},
        {"-+3", std::nullopt}, {"--3", std::nullopt},  {"++3", std::nullopt}, {"+", std::nullopt},
        {"-", std::nullopt},   {"15,5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whole_number(c.field), c.value) << '"' << c.field << '"';
}

TEST(LineWriter, EndsEveryLineWithCrLf) {
    char buffer[64] = {};
    std::FILE* file = fmemopen(buffer, sizeof buffer, "wb");
    write_crlf_line(file, "a");
    write_crlf_line(file, "");
    std::fclose(file);
    EXPECT_STREQ(buffer, "a\r\n\r\n");
}

} // namespace
} // namespace wtn
