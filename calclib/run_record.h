// The batch programs' writer of the run record CAL_LOG.DAT (format in
// run_record_file.h), in the current folder. The record is the only state:
// a program adds to it only when it is there and whole, so a program run
// where no run began (a test folder) writes none, and a record that lost a
// line or its end is never made to look whole again.
// The record also ties a run to one input: the first program lists the
// calculation input it read, and every later program of the run computes
// only that input and reads only files this run wrote.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace wtn {

// Whether a program begins the run (the first program of every run writes
// the record anew) or adds to the record of the run under way.
enum class RunPlace { first, later };

// The program's start: a new record holding it (RunPlace::first), led by
// the files the runs before it wrote, or its line added. Stops the program
// with a message when the record cannot be written.
void mark_program_start(const char* program, RunPlace place);

// The program's end with exit code 0; false when the record could not be
// written (it is then left spoilt, which the viewer refuses).
bool mark_program_end(const char* program);

// The program's stop after its own message (exit code 1).
void mark_program_stop(const char* program);

// Lists a file of the current folder put in place complete, with its size
// and sum (bytes: what it holds); the record itself is not listed. False
// when the record could not be written (it is then left spoilt).
bool note_finished_file(const std::string& name, std::string_view bytes);

// Ties the run to the calculation input bytes read from name: the program
// that began the run lists them; a later program whose input is not the one
// listed (the input was written anew after the run began, or the first
// program never read it) stops with a message. Nothing where no run began.
void tie_run_input(const std::string& name, std::string_view bytes);

// Whether the file name of the current folder, just opened as file, may be
// read by the program: false for a file an earlier run wrote and no
// program of this run wrote again (for this run it is not there). A file
// this run wrote whose bytes are no longer the ones listed stops the
// program with a message. Leaves file at its start.
bool readable_in_run(const std::string& name, std::FILE* file);

} // namespace wtn
