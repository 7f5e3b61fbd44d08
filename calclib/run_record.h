// The batch programs' writer of the run record CAL_LOG.DAT (format in
// run_record_file.h), in the current folder. The record is the only state:
// a program adds to it only when it is there and whole, so a program run
// where no run began (a test folder) writes none, and a record that lost a
// line or its end is never made to look whole again.
#pragma once

#include <string>

namespace wtn {

// Whether a program begins the run (the first program of every run writes
// the record anew) or adds to the record of the run under way.
enum class RunPlace { first, later };

// The program's start: a new record holding it (RunPlace::first) or its
// line added.
void mark_program_start(const char* program, RunPlace place);

// The program's end with exit code 0.
void mark_program_end(const char* program);

// The program's stop after its own message (exit code 1).
void mark_program_stop(const char* program);

// Lists a page, template or drawing of the current folder put in place
// complete with its size; other files are not listed.
void note_finished_file(const std::string& name, long size);

} // namespace wtn
