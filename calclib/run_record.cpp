#include "run_record.h"

#include "file_names.h"
#include "file_replace.h"
#include "run_record_file.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace wtn {

namespace {

// Appends line to the record when there is one. One write of a short line
// to a file opened for appending: a kill leaves it whole or absent.
void add_to_record(const std::string& line) {
    const int descriptor = ::open(kRunRecordFileName, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (descriptor < 0) return;
    const bool added =
        ::write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (::close(descriptor) != 0 || !added) std::remove(kRunRecordFileName);
}

} // namespace

void mark_program_start(const char* program, RunPlace place) {
    const std::string line = record_mark_line(kRecordStartKey, program);
    if (place == RunPlace::later) {
        add_to_record(line);
        return;
    }
    std::FILE* file = open_rewrite(kRunRecordFileName);
    if (file == nullptr) return;
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
        abandon_rewrite(file, kRunRecordFileName);
        return;
    }
    close_rewrite(file, kRunRecordFileName);
}

void mark_program_end(const char* program) {
    add_to_record(record_mark_line(kRecordEndKey, program));
}

void note_finished_file(const std::string& name, long size) {
    if (is_recorded_file_name(name) && is_bare_file_name(name))
        add_to_record(record_file_line(name, size));
}

} // namespace wtn
