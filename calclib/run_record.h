// The batch programs' writer of the run record CAL_LOG.DAT (format in
// run_record_file.h), in the current folder. The record is the only state:
// a program adds to it only when it is there, so a program run where no
// run began (a test folder) writes none.
#pragma once

#include <string>

namespace wtn {

// Whether a program begins the run (the first program of every run writes
// the record anew) or adds to the record of the run under way.
enum class RunPlace { first, later };

// The program's start: a new record holding it (RunPlace::first, put in
// place whole) or its line added.
void mark_program_start(const char* program, RunPlace place);

// The program's end with exit code 0.
void mark_program_end(const char* program);

// Lists a page, template or drawing of the current folder put in place
// complete with its size; other files are not listed. A line that cannot be added removes the
// record, so the viewer never takes a shorter list for the whole report.
void note_finished_file(const std::string& name, long size);

} // namespace wtn
