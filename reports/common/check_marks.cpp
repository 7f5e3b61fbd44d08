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

CheckMarks check_marks_within(double value, double limit) {
    return check_marks(within_allowable(value, limit) ? kCheckPassed : kCheckFailed);
}

} // namespace wtn
