// The calculation input file: one keyed comma line per group or row
// ("swdat,1,1,...", "sdatu,3.50,18.0,..."), written by the front end before
// every run as CAL_FILE.DAT and read by every batch program into InputRecord.
// Keys are compared without regard to case; lines beginning with "#" and
// empty lines are skipped, and so are unknown keys in a file of an earlier
// release (the front end's "caldt" line is checked, not kept: the programs
// take the adopted values from CAL_NEI.DAT); a row key appends one row per
// line; every other key (the four tide-level keys each fill their own row)
// is given once, and a second line of it stops the program.
#pragma once

#include "file_names.h"
#include "input_record.h"

#include <string>

namespace wtn {

// The installed default wall section, read for an empty name or "New_Data".
inline constexpr const char* kDefaultInputFileName = "TVNDATA.DEF";
inline constexpr const char* kNewDataName = "New_Data";

// Reads the input file name into input (counters reset first). A file of an
// earlier release without a "tjkn1" line gets the crowns and the
// construction-stage seabed from "joken" and reduction rates of 100 %.
// Stops the program with exit code 1 and a message when the file cannot be
// opened or read, when its last line has no line end (cut), when a row table
// or id list would overflow its room, when an item is empty, no number, a
// fraction where a whole number belongs or outside its range (input_items.h),
// or when a file of the current release lacks a key the front end always
// writes, holds a key it never writes or a line with more items than its key
// holds, or when any file holds a key that is not a row key on two lines, or
// when items contradict one another (input_item_checks.h). Refusals of a
// value name the item as the screens do (item_captions.h).
void read_input(InputRecord& input, const std::string& name);

} // namespace wtn
