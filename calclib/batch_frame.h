// The frame every batch program's main goes through: it runs the program's
// driver once and turns the outcome into the exit code the front end's run
// chain reads: 0 go on, 1 stop. The programs take no command line.
#pragma once

#include "run_record.h"

namespace wtn {

using BatchDriver = void (*)();

// Runs driver and returns the exit code for main. A fatal condition (a
// ProgramStop thrown after its message was shown) unwinds to here, so every
// open file is closed on the way (one being written is put in place with
// its lines whole). An unexpected failure (out of memory, a library error)
// is shown in an error box under the program's title and stops with 1 as
// well. The run record holds the program's start before the driver runs,
// and its end when the driver returns or its stop after any of these
// messages; a program killed leaves its start alone (program: the
// program's file name; place: whether it begins the run, and its stage).
// A program whose run was followed by another one meanwhile (the record is
// that run's) stops with a message and leaves the record alone. The program holds
// the current folder while it runs: one started while another program holds
// it is refused with a message and exit code 1, touching nothing. A write
// past the file-size limit fails as any other write, with its message.
int run_batch_program(const char* program, const char* title, BatchDriver driver, RunPlace place);

} // namespace wtn
