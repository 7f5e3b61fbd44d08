#include "check_marks.h"

#include <cmath>

namespace wtn {

CheckMarks check_marks(std::int32_t flag) {
    if (flag == kCheckPassed) return {" ≦ ", "OK "};
    if (flag == kNotChecked) return {"   ", "－ "};
    return {" ＞ ", "OUT"};
}

bool within_allowable(double value, double limit) {
    return std::fabs(value) <= limit;
}

namespace {

// No reaction of a quay wall's soil reaches a million kN/m²; a value past it
// comes from a calculation that did not converge, not from a wall.
constexpr double kLargestSignedCheckValue = 1.0e6;

} // namespace

bool at_most_limit(double value, double limit) {
    return std::isfinite(value) && std::fabs(value) < kLargestSignedCheckValue && value <= limit;
}

CheckMarks check_marks_within(double value, double limit) {
    return check_marks(within_allowable(value, limit) ? kCheckPassed : kCheckFailed);
}

} // namespace wtn
