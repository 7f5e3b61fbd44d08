// The run record CAL_LOG.DAT: what the programs of the last run wrote, so
// the viewer knows a report is whole. The first program of every run writes
// the file anew; every program of the chain rewrites it as a whole with its
// line added (under a temporary name, renamed into place when complete).
// ASCII lines, each ended with CR LF:
//   start,PROGRAM       the program began
//   file,NAME,SIZE      a page, template or drawing it finished, and its
//                       size in bytes (a file written again is listed again)
//   end,PROGRAM         the program ended with exit code 0
//   stop,PROGRAM        the program stopped with exit code 1 after its
//                       message (an error it reported, or No to its warning)
//   lines,N             the closing line: the record holds N lines before it
// A program killed leaves its start without its end or stop. A record that lost a line, or its end,
// no longer matches its closing line.
#pragma once

#include <cstddef>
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

// True for the files the record lists: pages (.PDT), templates (.PFM) and
// drawings (.PZK).
bool is_recorded_file_name(std::string_view name);

// True for a name of a file in the folder itself: no folder part, so a
// record names nothing outside its folder.
bool is_bare_file_name(std::string_view name);

// "start,PROGRAM", "end,PROGRAM" or "stop,PROGRAM" (key kRecordStartKey,
// kRecordEndKey or kRecordStopKey) and "file,NAME,SIZE", each with its CR LF.
std::string record_mark_line(const char* key, std::string_view program);
std::string record_file_line(std::string_view name, long size);

// The lines of a record (each ended) followed by its closing line.
std::string closed_record(std::string_view lines);

// The length of the lines before the closing line of a record that is
// closed and whole: every line ended and the closing line, its last, counting
// the lines before it. Nothing for any other record.
std::optional<std::size_t> closed_record_length(std::string_view bytes);

struct RecordedFile {
    std::string name;
    long size = 0;
};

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
