// The texts a check prints between a value and its limit and after them:
// " ≦ " and "OK " when the value keeps within the limit, " ＞ " and "OUT"
// when it exceeds it. The stability program's trial pages and the stability
// report's check pages take them from here, so both read alike.
#pragma once

#include "result_records.h"

#include <cstdint>

namespace wtn {

struct CheckMarks {
    const char* mark;
    const char* verdict;
};

// The marks of an NG flag as the stability work files store it: kCheckPassed,
// kCheckFailed, or kNotChecked (blank mark, "－ ").
CheckMarks check_marks(std::int32_t flag);

// Whether the value of a check keeps within its allowable: its magnitude at
// most the limit (equal passes). The allowables are magnitudes (a head may
// not move more than δa either way), so a value that is no number, or whose
// magnitude passes the limit on either side, never passes: a displacement of
// -1.87e28 cm from a calculation that blew up is no wall that stands, and
// no value too wide for its printed field can be within a limit that fits it.
// The stability program decides its piles by this test and the pages mark
// their checks by it, so a pile is never shown OK on a value it failed.
bool within_allowable(double value, double limit);

// Whether a signed value of a check stays at or under its limit: the
// reaction at the virtual seabed against the passive pressure there, which
// bounds the soil's push toward the land only. A value that is no number, or
// whose magnitude no wall's reaction reaches, never passes.
bool at_most_limit(double value, double limit);

// The marks of value against limit by within_allowable.
CheckMarks check_marks_within(double value, double limit);

} // namespace wtn
