// The verdict texts of the checks.
#include "check_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wtn {
namespace {

TEST(CheckMarks, FlagsAndValuesAgainstTheirLimit) {
    struct Case {
        CheckMarks marks;
        const char* mark;
        const char* verdict;
    };
    const Case cases[] = {
        {check_marks(kCheckPassed), " ≦ ", "OK "},
        {check_marks(kCheckFailed), " ＞ ", "OUT"},
        {check_marks(kNotChecked), "   ", "－ "},
        {check_marks_within(180.0, 180.0), " ≦ ", "OK "}, // at its limit: passes
        {check_marks_within(180.1, 180.0), " ＞ ", "OUT"},
        // The allowables are magnitudes: a head moving landward passes
        // within them and fails beyond them.
        {check_marks_within(-7.5, 7.5), " ≦ ", "OK "},
        {check_marks_within(-7.6, 7.5), " ＞ ", "OUT"},
        // A calculation that blew up, too wide for any printed field, and
        // no number at all, never pass.
        {check_marks_within(-1.87e28, 7.5), " ＞ ", "OUT"},
        {check_marks_within(std::nan(""), 7.5), " ＞ ", "OUT"},
        {check_marks_within(HUGE_VAL, 7.5), " ＞ ", "OUT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(c.marks.mark), c.mark);
        EXPECT_EQ(std::string(c.marks.verdict), c.verdict);
    }
}

// The reaction at the virtual seabed bounds the soil's push toward the land
// only: any reaction under the passive pressure passes, a blown-up one never.
TEST(CheckMarks, TheReactionIsASignedValueUnderItsLimit) {
    struct Case {
        double reaction;
        double passive;
        bool passes;
    };
    const Case cases[] = {
        {120.0, 120.0, true},     {120.1, 120.0, false},        {-300.0, 120.0, true},
        {-1.87e28, 120.0, false}, {std::nan(""), 120.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at_most_limit(c.reaction, c.passive), c.passes) << c.reaction;
}

} // namespace
} // namespace wtn
