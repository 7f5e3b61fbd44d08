// The run record CAL_LOG.DAT: what the programs of the last run read and
// wrote, so the later programs know they compute the input the run began
// with, and the viewer knows a report is whole and unchanged. The first
// program of every run writes the file anew; every program of the chain
// rewrites it as a whole with its line added (under a temporary name,
// renamed into place when complete). ASCII lines, each ended with CR LF:
//   earlier,NAME        a file an earlier run wrote: until a program of this
//                       run writes it again, it is no file of this run
//   start,PROGRAM       the program began
//   input,NAME,SIZE,SUM the calculation input as the first program read it:
//                       its size in bytes and content_sum in 16 hex digits
//   file,NAME,SIZE,SUM  a file of the folder it finished, its size and sum
//                       (a file written again is listed again)
//   end,PROGRAM         the program ended with exit code 0
//   stop,PROGRAM        the program stopped with exit code 1 after its
//                       message (an error it reported, or No to its warning)
//   lines,N             the closing line: the record holds N lines before it
// A program killed leaves its start without its end or stop. A record that lost a line, or its end,
// no longer matches its closing line.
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

// The files of a report: pages (.PDT), templates (.PFM) and drawings (.PZK).
bool is_recorded_file_name(std::string_view name);

// The 64-bit FNV-1a sum of bytes. Every step is one-to-one in the sum so
// far, so two contents of one length that differ in a single byte (a bit
// flipped, a digit changed) never have the same sum.
std::uint64_t content_sum(std::string_view bytes);

// True for a name of a file in the folder itself: no folder part, so a
// record names nothing outside its folder.
bool is_bare_file_name(std::string_view name);

// "start,PROGRAM", "end,PROGRAM" or "stop,PROGRAM" (key kRecordStartKey,
// kRecordEndKey or kRecordStopKey), "earlier,NAME" (key kRecordEarlierKey),
// and "file,NAME,SIZE,SUM" or "input,NAME,SIZE,SUM" for the bytes of a file
// (key kRecordFileKey or kRecordInputKey), each with its CR LF.
std::string record_mark_line(const char* key, std::string_view program);
std::string record_file_line(const char* key, std::string_view name, std::string_view bytes);

// The lines of a record (each ended) followed by its closing line.
std::string closed_record(std::string_view lines);

// The length of the lines before the closing line of a record that is
// closed and whole: every line ended and the closing line, its last, counting
// the lines before it. Nothing for any other record.
std::optional<std::size_t> closed_record_length(std::string_view bytes);

struct RecordedFile {
    std::string name;
    long size = 0;
    std::uint64_t sum = 0;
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
    // How many programs started.
    int starts = 0;
    // The first line cut short or not understood (1-based), the line where
    // the closing line is missing, or the closing line that does not count
    // the lines; 0 when the record is whole.
    int damaged_line = 0;
    // What is wrong at damaged_line (English, for the viewer's lint).
    std::string damage;
};

// The record from the file's bytes. An empty record is damaged at line 1:
// the file is never written without a start.
RunRecord parse_run_record(const std::string& bytes);

} // namespace wtn
