#include "deciding_checks.h"

#include "format_values.h"
#include "studied_stages.h"
#include "wall_codes.h"

#include <string>

namespace wtn {

CheckSwitches check_switches(int decision_code) {
    const std::string digits = format_text("%03d", decision_code);
    return {digits[0] == '1', digits[1] == '1', digits[2] == '1'};
}

bool pipe_check_switched_on(const InputRecord& in) {
    return in.joken.pile_type == PileType::SteelPipe && in.nir_t.pipe_secondary_check == YesNo::Yes;
}

bool some_check_decides(const InputRecord& in) {
    const CheckSwitches on = check_switches(in.swdat.decision_code);
    if (on.stress || on.displacement) return true;
    // Only checks of the completed state remain: they decide its pile, and
    // a construction stage studied beside it checks that pile.
    return completed_studied(in) && (on.reaction || pipe_check_switched_on(in));
}

} // namespace wtn
