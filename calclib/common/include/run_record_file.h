// The run record CAL_LOG.DAT: what the programs of the last run wrote, so
// the viewer knows a report is whole. The first program of every run writes
// the file anew; every program of the chain adds to it. ASCII lines, each
// ended with CR LF:
//   start,PROGRAM       the program began
//   file,NAME,SIZE      a page, template or drawing it finished, and its
//                       size in bytes (a file written again is listed again)
//   end,PROGRAM         the program ended with exit code 0
// A program killed or stopped leaves its start without its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wtn {

inline constexpr const char* kRecordStartKey = "start";
inline constexpr const char* kRecordFileKey = "file";
inline constexpr const char* kRecordEndKey = "end";

// True for the files the record lists: pages (.PDT), templates (.PFM) and
// drawings (.PZK).
bool is_recorded_file_name(std::string_view name);

// True for a name of a file in the folder itself: no folder part, so a
// record names nothing outside its folder.
bool is_bare_file_name(std::string_view name);

// "start,PROGRAM" or "end,PROGRAM" (key kRecordStartKey or kRecordEndKey)
// and "file,NAME,SIZE", each with its CR LF.
std::string record_mark_line(const char* key, std::string_view program);
std::string record_file_line(std::string_view name, long size);

struct RecordedFile {
    std::string name;
    long size = 0;
};

struct RunRecord {
    // Programs that started and did not end, in the order they started.
    std::vector<std::string> unfinished;
    // Every file listed, once, at the size it was listed with last, in the
    // order first listed.
    std::vector<RecordedFile> files;
    // The first line cut short or not understood (1-based), 0 when the
    // record is whole.
    int damaged_line = 0;
};

// The record from the file's bytes. An empty record is damaged at line 1:
// the file is never written without a start.
RunRecord parse_run_record(const std::string& bytes);

} // namespace wtn
