// The warning of a negative square root in the earth-pressure formulas (the
// coefficients and the failure angles of sand): the root turns negative when
// the seismic angle or the ground slope leaves the soil's friction angle too
// little room. A run meets it at every layer, case and trial of the same soil,
// so it is asked once per run: once the engineer continues, later roots are
// taken as 0.0 without asking again (the program is one run, one process).
// A search that then fails names this cause, since the roots taken as 0.0 are
// what left it without a result.
#pragma once

#include <string>

namespace wtn {

// Asks text (continue with 0.0?) the first time in the run and stops the
// program when the answer is no; later calls only note the root. theta is the
// seismic angle of the formula (rad): above 0 the seismic coefficient is the
// cause, at 0 the slope of the ground or seabed.
void warn_negative_root(const char* text, double theta);

// The cause of the negative roots met in the run, naming the box to change;
// empty when none was met.
std::string negative_root_cause();

// Forgets the roots met (a new run within one process: the tests).
void reset_negative_roots();

} // namespace wtn
