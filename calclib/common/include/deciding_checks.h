// The checks that decide the pile in the trial of the stability program: the
// three digits of the decision code and the steel pipe's ring-stress check.
// The stability program and the relations between items both ask here, so
// that what the trial judges and what the input check refuses cannot differ.
#pragma once

#include "input_record.h"

namespace wtn {

// The three digits of CalcSwitches item 9 ("%03d"): reaction, displacement,
// stress; a check is on when its digit is 1.
struct CheckSwitches {
    bool reaction = false;
    bool displacement = false;
    bool stress = false;
};
CheckSwitches check_switches(int decision_code);

// The secondary (ring) stress and the combined stress of a steel pipe pile
// are checked when the input asks for them ("nir_t" item 2) on a pile of
// steel pipes, in the completed state only.
bool pipe_check_switched_on(const InputRecord& in);

// Whether some check decides the pile in every stage the input studies. The
// completed state is decided by the stress, the displacement, the reaction
// at the virtual seabed or the pipe's ring stress; the construction stage
// checks no reaction (its base line has no passive pressure) and no ring
// stress, so by the stress or the displacement, or it takes the pile that
// the completed state decided where both stages are studied. With no check
// the first candidate would stand as the decided pile whatever it carries.
bool some_check_decides(const InputRecord& in);

} // namespace wtn
