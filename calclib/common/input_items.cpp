/*
 * Tests the whole numbers of switch items against the codes they may take, and builds the comma
 * lists of those codes, with 0 standing for a switch no line has set.
 */
#include "input_items.h"

namespace wtn {

namespace {
// The decision code holds one digit per check: units stress, tens
// displacement, hundreds the virtual-seabed reaction.
constexpr int kDecisionDigits = 3;
constexpr int kDigitBase = 10;
constexpr int kLargestDecisionCode = 111;
// A switch no line has set.
constexpr int kUnsetSwitch = 0;
} // namespace

// Each of the three low digits must be 0 or 1, and nothing may stay above them: 101 gives 1, 0, 1
// and leaves 0, so true; 1000 leaves 1, so false; 12 fails at its units digit.
bool is_decision_code(int value) {
    if (value < 0) return false;
    for (int k = 0; k < kDecisionDigits; ++k, value /= kDigitBase) {
        if (value % kDigitBase > 1) return false;
    }
    return value == 0;
}

bool is_yes_no_or_unset(int value) {
    return value == kUnsetSwitch || file_value_listed<YesNo>(value);
}

std::string yes_no_or_unset_list() {
    return std::to_string(kUnsetSwitch) + "," + code_list_text<YesNo>();
}

// The values come by copy, so the sort leaves the caller's vector as it was.
std::string ascending_list_text(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

bool is_completed_cases_or_none(int value) {
    return value == kUnsetSwitch || file_value_listed<CompletedCases>(value);
}

std::string completed_cases_or_none_list() {
    return std::to_string(kUnsetSwitch) + "," + code_list_text<CompletedCases>();
}

// Walking 0 to 111 through is_decision_code gives 0,1,10,11,100,101,110,111.
std::string decision_code_list() {
    std::string text;
    for (int value = 0; value <= kLargestDecisionCode; ++value) {
        if (is_decision_code(value)) text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

} // namespace wtn
