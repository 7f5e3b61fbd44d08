#include "run_record.h"

#include "file_names.h"
#include "file_replace.h"
#include "run_record_file.h"

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace wtn {

namespace {

// The lines of the record before its closing line; nothing when there is
// no record or it is not whole (it lost a line or its end).
std::optional<std::string> whole_record_lines() {
    std::FILE* file = std::fopen(kRunRecordFileName, "rb");
    if (file == nullptr) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, got);
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    const std::optional<std::size_t> length = read ? closed_record_length(bytes) : std::nullopt;
    if (!length) return std::nullopt;
    bytes.resize(*length);
    return bytes;
}

// Leaves a record the viewer takes for damaged (an empty one) in place of
// one that could not be written whole, so a list short of a line is never
// taken for the whole report.
void spoil_record() {
    const int descriptor =
        ::open(kRunRecordFileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor >= 0)
        ::close(descriptor);
    else
        std::remove(kRunRecordFileName);
}

// Writes the record anew: lines and the closing line, put in place whole.
void write_record(const std::string& lines) {
    const std::string bytes = closed_record(lines);
    std::FILE* file = open_rewrite(kRunRecordFileName);
    if (file == nullptr) {
        spoil_record();
        return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        abandon_rewrite(file, kRunRecordFileName);
        spoil_record();
        return;
    }
    if (close_rewrite(file, kRunRecordFileName) < 0) spoil_record();
}

// Adds line to the record when there is one and it is whole.
void add_to_record(const std::string& line) {
    const std::optional<std::string> lines = whole_record_lines();
    if (lines) write_record(*lines + line);
}

} // namespace

void mark_program_start(const char* program, RunPlace place) {
    const std::string line = record_mark_line(kRecordStartKey, program);
    if (place == RunPlace::later)
        add_to_record(line);
    else
        write_record(line);
}

void mark_program_end(const char* program) {
    add_to_record(record_mark_line(kRecordEndKey, program));
}

void mark_program_stop(const char* program) {
    add_to_record(record_mark_line(kRecordStopKey, program));
}

void note_finished_file(const std::string& name, long size) {
    if (is_recorded_file_name(name) && is_bare_file_name(name))
        add_to_record(record_file_line(name, size));
}

} // namespace wtn
