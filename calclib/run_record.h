// The batch programs' writer of the run record CAL_LOG.DAT (format in
// run_record_file.h), in the current folder. The record is the only state:
// a program adds to it only when it is there and whole, so a program run
// where no run began (a test folder) writes none, and a record that lost a
// line, its end or a byte is never made to look whole again.
// The record also ties a run to one input: the first program lists the
// input files as it found them and the stages the input studies, and every
// later program of the run computes only those files, only a stage they
// study, and reads only files this run wrote for the check list, for its
// own stage or for the stage before it (the construction stage checks the
// completed state's pile).
#pragma once

#include "run_record_file.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace wtn {

// Where a program stands in a run: the first program of every run writes
// the record anew; a program of a stage (the load and report programs)
// computes that stage; a later program (the stability calculation and its
// report) the stage of the last program of a stage that ended in the run.
enum class RunPlace { first, completed, construction, later };

// The check list's page file: the first program's, so a folder holding it
// is one a run began in.
inline constexpr const char* kCheckListPageFile = "AUDSHEET.PDT";

// The program's start: a new record holding it (RunPlace::first), led by
// the run's identity and the files the runs before it wrote and followed by
// the input files as found, or its line added. Returns the run's identity,
// empty where no run began. Stops the program with a message when the
// record cannot be written, is not whole, or is missing from a folder a run
// began in (the check list is there).
std::string mark_program_start(const char* program, RunPlace place);

// Whether the record is still that of the run run_id (always where no run
// began): false when another run began since the program started, whose
// record the program then leaves alone, or the record was deleted.
bool in_same_run(const std::string& run_id);

// The program's end with exit code 0; false when the record could not be
// written (it is then left spoilt, which the viewer refuses).
bool mark_program_end(const char* program);

// The program's stop after its own message (exit code 1).
void mark_program_stop(const char* program);

// Lists a file of the current folder put in place complete, with its size
// and sum (bytes: what it holds); the record itself is not listed. False
// when the record could not be written (it is then left spoilt).
bool note_finished_file(const std::string& name, std::string_view bytes);

// Ties the run to the stages the calculation input studies (its studies
// code): the program that began the run lists them; a later program whose
// stage the input does not study stops with a message. Nothing where no run
// began.
void tie_run_studies(int studies);

// Whether the file name of the current folder, just opened as file, may be
// read by the program: false for a file an earlier run wrote and no
// program of this run wrote again (for this run it is not there). An input
// file whose bytes are not those the run began with, a file this run wrote
// whose bytes are no longer the ones listed, and a file a program of a
// later stage wrote stop the program with a message. Leaves file at its
// start.
bool readable_in_run(const std::string& name, std::FILE* file);

} // namespace wtn
