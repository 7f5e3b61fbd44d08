#include "run_record.h"

#include "error_messages.h"
#include "file_names.h"
#include "file_replace.h"
#include "run_record_file.h"
#include "whole_file_read.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace wtn {

namespace {

constexpr const char* kRecordDamaged =
    "(ERROR)-実行記録ファイル(CAL_LOG.DAT)が壊れています.もう一度計算してください.";
constexpr const char* kRecordNotWritten = "(ERROR)-ファイル(CAL_LOG.DAT)の書き込みに失敗しました.";

// Files written to and fro with another program while a run is under way
// (the chooser's answer, the results dialog's adopted values): no result of
// one program, so never listed.
bool is_exchange_file(const std::string& name) {
    return name == kRunRecordFileName || name == kChooserFileName || name == kCalNeiFile;
}

// The lines of the record before its closing line; nothing when there is
// no record or it is not whole (it lost a line or its end).
std::optional<std::string> whole_record_lines() {
    std::optional<std::string> bytes = read_whole_file(kRunRecordFileName);
    const std::optional<std::size_t> length = bytes ? closed_record_length(*bytes) : std::nullopt;
    if (!length) return std::nullopt;
    bytes->resize(*length);
    return bytes;
}

bool exists(const std::string& name) {
    struct stat status {};
    return ::lstat(name.c_str(), &status) == 0;
}

// The record of the run under way: nothing where no run began (no record,
// nor one left under its temporary name); a record that is not whole stops
// the program, since nothing it holds can be vouched for.
std::optional<RunRecord> run_under_way() {
    if (!exists(kRunRecordFileName) && !exists(temporary_name_of(kRunRecordFileName)))
        return std::nullopt;
    const std::optional<std::string> lines = whole_record_lines();
    if (!lines) stop_with_error(kRecordDamaged);
    RunRecord record = parse_run_record(closed_record(*lines));
    if (record.damaged_line != 0) stop_with_error(kRecordDamaged);
    return record;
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
// False, with the record spoilt, when it could not be.
bool write_record(const std::string& lines) {
    const std::string bytes = closed_record(lines);
    std::FILE* file = open_rewrite(kRunRecordFileName);
    if (file == nullptr) {
        spoil_record();
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        abandon_rewrite(file, kRunRecordFileName);
        spoil_record();
        return false;
    }
    if (close_rewrite(file, kRunRecordFileName) >= 0) return true;
    spoil_record();
    return false;
}

// Adds line to the record when there is one and it is whole. False when it
// could not be written (the record is then spoilt).
bool add_to_record(const std::string& line) {
    const std::optional<std::string> lines = whole_record_lines();
    return !lines || write_record(*lines + line);
}

// The second comma field of line, or nothing.
std::optional<std::string> name_field(std::string_view line) {
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = line.find(',', first + 1);
    return std::string(line.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

// The "earlier" lines of a new record: every file the earlier runs wrote,
// as their last record lists them. A record left damaged by a kill still
// names the files of its whole lines. The run information is left out: the
// front end writes it for the new run before the first program reads it.
std::string earlier_lines() {
    std::optional<std::string> bytes = read_whole_file(kRunRecordFileName);
    if (!bytes) bytes = read_whole_file(temporary_name_of(kRunRecordFileName));
    if (!bytes) return {};
    std::vector<std::string> names;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes->find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string_view line(bytes->data() + at, end - at);
        const bool listed = line.rfind(std::string(kRecordFileKey) + ",", 0) == 0 ||
                            line.rfind(std::string(kRecordEarlierKey) + ",", 0) == 0;
        const std::optional<std::string> name = listed ? name_field(line) : std::nullopt;
        if (!name || !is_bare_file_name(*name) || *name == kRunInfoFileName ||
            is_exchange_file(*name) || std::find(names.begin(), names.end(), *name) != names.end())
            continue;
        names.push_back(*name);
    }
    std::string lines;
    for (const std::string& name : names)
        lines += record_mark_line(kRecordEarlierKey, name);
    return lines;
}

} // namespace

void mark_program_start(const char* program, RunPlace place) {
    const std::string line = record_mark_line(kRecordStartKey, program);
    const bool written =
        place == RunPlace::later ? add_to_record(line) : write_record(earlier_lines() + line);
    if (!written) stop_with_error(kRecordNotWritten);
}

bool mark_program_end(const char* program) {
    return add_to_record(record_mark_line(kRecordEndKey, program));
}

void mark_program_stop(const char* program) {
    add_to_record(record_mark_line(kRecordStopKey, program));
}

bool note_finished_file(const std::string& name, std::string_view bytes) {
    return !is_bare_file_name(name) || is_exchange_file(name) ||
           add_to_record(record_file_line(kRecordFileKey, name, bytes));
}

void tie_run_input(const std::string& name, std::string_view bytes) {
    const std::optional<RunRecord> record = run_under_way();
    if (!record) return;
    const auto listed = std::find_if(record->inputs.begin(), record->inputs.end(),
                                     [&](const RecordedFile& f) { return f.name == name; });
    if (listed == record->inputs.end() && record->starts == 1) {
        // The program that began the run: what it read is the run's input.
        if (!add_to_record(record_file_line(kRecordInputKey, name, bytes)))
            stop_with_error(kRecordNotWritten);
        return;
    }
    if (listed == record->inputs.end() || !matches_record(*listed, bytes)) {
        stop_with_error("(ERROR)-データファイル(" + name +
                        ")が計算の初め(AUDSHEET)に読み込まれたものと違います."
                        "もう一度計算してください.");
    }
}

bool readable_in_run(const std::string& name, std::FILE* file) {
    if (!is_bare_file_name(name) || is_exchange_file(name)) return true;
    const std::optional<RunRecord> record = run_under_way();
    if (!record) return true;
    const auto listed = std::find_if(record->files.begin(), record->files.end(),
                                     [&](const RecordedFile& f) { return f.name == name; });
    if (listed != record->files.end()) {
        const std::optional<std::string> bytes = read_rest(file);
        std::rewind(file);
        if (!bytes || !matches_record(*listed, *bytes)) {
            stop_with_error("(ERROR)-ファイル(" + name +
                            ")がこの計算で書かれた後に変わっています.もう一度計算してください.");
        }
        return true;
    }
    return std::find(record->earlier.begin(), record->earlier.end(), name) == record->earlier.end();
}

} // namespace wtn
