// The run record CAL_LOG.DAT: what the programs of the last run read and
// wrote, so the later programs know they compute the input the run began
// with, and the viewer knows a report is whole and unchanged. The first
// program of every run writes the file anew; every program of the chain
// rewrites it as a whole with its line added (under a temporary name,
// renamed into place when complete). ASCII lines, each ended with CR LF:
//   run,ID              the first line: the run's identity, 16 hex digits
//                       drawn when the first program wrote the record anew
//   earlier,NAME        a file an earlier run wrote: until a program of this
//                       run writes it again, it is no file of this run
//   start,PROGRAM,STAGE the program began, computing STAGE: "completed",
//                       "construction", or "-" for the check list
//   input,NAME,SIZE,SUM an input file (the calculation input, the run
//                       information, the options, the system switch) as the
//                       first program found it: its size in bytes and
//                       content_sum in 16 hex digits; each once
//   studies,N           the stages the input studies, as its switch: 0 none,
//                       1 completed state, 2 construction stage, 3 both
//   file,NAME,SIZE,SUM  a file of the folder it finished, its size and sum
//                       (a file written again is listed again)
//   end,PROGRAM         the program ended with exit code 0
//   stop,PROGRAM        the program stopped with exit code 1 after its
//                       message (an error it reported, or No to its warning)
//   lines,N,SUM         the closing line: the record holds N lines before
//                       it, whose bytes have the sum SUM
// A program killed leaves its start without its end or stop. A record that
// lost a line, or its end, or had a byte changed no longer matches its
// closing line; names are printable ASCII without a comma or a slash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wtn {

inline constexpr const char* kRecordStartKey = "start";
inline constexpr const char* kRecordFileKey = "file";
inline constexpr const char* kRecordEndKey = "end";
inline constexpr const char* kRecordStopKey = "stop";
inline constexpr const char* kRecordLinesKey = "lines";
inline constexpr const char* kRecordInputKey = "input";
inline constexpr const char* kRecordEarlierKey = "earlier";
inline constexpr const char* kRecordRunKey = "run";
inline constexpr const char* kRecordStudiesKey = "studies";

// The stage a program computes or reports, in the order a run computes
// them; none for the check list, which serves both.
enum class RunStage { none, completed, construction };

// The stage's word in a start line, and the stage of a word (nothing for
// another word).
const char* stage_word(RunStage stage);
std::optional<RunStage> stage_of_word(std::string_view word);

// The studies code of an input ("swdat" item 13): whether it studies stage.
inline constexpr int kStudiesBoth = 3;
bool studies_stage(int studies, RunStage stage);

// The files of a report: pages (.PDT), templates (.PFM) and drawings (.PZK).
bool is_recorded_file_name(std::string_view name);

// The 64-bit FNV-1a sum of bytes. Every step is one-to-one in the sum so
// far, so two contents of one length that differ in a single byte (a bit
// flipped, a digit changed) never have the same sum.
std::uint64_t content_sum(std::string_view bytes);

// True for a name of a file in the folder itself: printable ASCII with no
// folder part and no comma, so a record names nothing outside its folder
// and a message that names it shows no control byte.
bool is_bare_file_name(std::string_view name);

// "end,PROGRAM" or "stop,PROGRAM" (key kRecordEndKey or kRecordStopKey),
// "earlier,NAME" (key kRecordEarlierKey), "run,ID" (kRecordRunKey) and
// "studies,N" (kRecordStudiesKey); "start,PROGRAM,STAGE"; and
// "file,NAME,SIZE,SUM" or "input,NAME,SIZE,SUM" for the bytes of a file (key
// kRecordFileKey or kRecordInputKey), each with its CR LF.
std::string record_mark_line(const char* key, std::string_view program);
std::string record_start_line(std::string_view program, RunStage stage);
std::string record_file_line(const char* key, std::string_view name, std::string_view bytes);

// The lines of a record (each ended) followed by its closing line.
std::string closed_record(std::string_view lines);

// The length of the lines before the closing line of a record that is
// closed and whole: every line ended and the closing line, its last, counting
// the lines before it and summing their bytes. Nothing for any other record.
std::optional<std::size_t> closed_record_length(std::string_view bytes);

struct RecordedFile {
    std::string name;
    long size = 0;
    std::uint64_t sum = 0;
    // The stage of the program that listed it last (none for an input).
    RunStage stage = RunStage::none;
};

// A program of the run that ended with exit code 0, and the stage it
// computed.
struct EndedProgram {
    std::string program;
    RunStage stage = RunStage::none;
};

// True when bytes are the file as recorded: its size and its sum.
bool matches_record(const RecordedFile& recorded, std::string_view bytes);

struct RunRecord {
    // Programs that started and neither ended nor stopped, in the order they
    // started.
    std::vector<std::string> unfinished;
    // Programs that stopped after their own message.
    std::vector<std::string> stopped;
    // Every file listed, once, at the size it was listed with last, in the
    // order first listed; a file listed last by a program that stopped is
    // left out: the program did not finish it.
    std::vector<RecordedFile> files;
    // The calculation input as the first program read it.
    std::vector<RecordedFile> inputs;
    // Files an earlier run wrote, in the order listed.
    std::vector<std::string> earlier;
    // Programs that ended, in the order they ended.
    std::vector<EndedProgram> ended;
    // How many programs started.
    int starts = 0;
    // The run's identity (its "run" line).
    std::string run_id;
    // The stages the input studies, once the first program listed them.
    std::optional<int> studies;
    // The program running (started and neither ended nor stopped, the last
    // line of its kind) and its stage; empty when none runs.
    std::string running;
    RunStage running_stage = RunStage::none;
    // The first line cut short or not understood (1-based), the line where
    // the closing line is missing, or the closing line that does not count
    // the lines; 0 when the record is whole.
    int damaged_line = 0;
    // What is wrong at damaged_line (English, for the viewer's lint).
    std::string damage;
};

// The record from the file's bytes. An empty record is damaged at line 1:
// the file is never written without its run line.
RunRecord parse_run_record(const std::string& bytes);

} // namespace wtn
