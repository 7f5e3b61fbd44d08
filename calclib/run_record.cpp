#include "run_record.h"

#include "error_messages.h"
#include "file_names.h"
#include "file_replace.h"
#include "switch_file.h"
#include "whole_file_read.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace wtn {

namespace {

constexpr const char* kRecordDamaged =
    "(ERROR)-実行記録ファイル(CAL_LOG.DAT)が壊れています.もう一度計算してください.";
constexpr const char* kRecordNotWritten = "(ERROR)-ファイル(CAL_LOG.DAT)の書き込みに失敗しました.";
constexpr const char* kRecordMissing =
    "(ERROR)-実行記録ファイル(CAL_LOG.DAT)がありません.計算の初め(AUDSHEET)からもう一度計算し"
    "てください.";
constexpr const char* kRunNotBegun =
    "(ERROR)-計算の初め(AUDSHEET)が入力データを読み終えていません.計算の初め(AUDSHEET)からもう"
    "一度計算してください.";

// The files a run computes from, as the front end and the installation
// leave them: the first program lists each, and every program reads them
// only as listed.
constexpr std::array<const char*, 4> kRunInputs = {kInputFileName, kRunInfoFileName,
                                                   kCustomisationFileName, kSwitchFileName};

bool is_run_input(const std::string& name) {
    return std::find_if(kRunInputs.begin(), kRunInputs.end(),
                        [&](const char* input) { return name == input; }) != kRunInputs.end();
}

// Files written to and fro with another program while a run is under way
// (the chooser's answer, the results dialog's adopted values): no result of
// one program, so never listed.
bool is_exchange_file(const std::string& name) {
    return name == kRunRecordFileName || name == kChooserFileName || name == kCalNeiFile;
}

const char* stage_name(RunStage stage) {
    return stage == RunStage::completed ? "完成時" : "施工時";
}

bool exists(const std::string& name) {
    struct stat status {};
    return ::lstat(name.c_str(), &status) == 0;
}

// A record as read: its lines before the closing line and what they say.
struct CurrentRecord {
    std::string lines;
    RunRecord record;
};

// The record when it is there and whole; nothing otherwise.
std::optional<CurrentRecord> whole_record() {
    std::optional<std::string> bytes = read_whole_file(kRunRecordFileName);
    const std::optional<std::size_t> length = bytes ? closed_record_length(*bytes) : std::nullopt;
    if (!length) return std::nullopt;
    RunRecord record = parse_run_record(*bytes);
    if (record.damaged_line != 0) return std::nullopt;
    bytes->resize(*length);
    return CurrentRecord{std::move(*bytes), std::move(record)};
}

// The record of the run under way: nothing where no run began (no record,
// nor one left under its temporary name); a record that is not whole stops
// the program, since nothing it holds can be vouched for.
std::optional<CurrentRecord> run_under_way() {
    if (!exists(kRunRecordFileName) && !exists(temporary_name_of(kRunRecordFileName)))
        return std::nullopt;
    std::optional<CurrentRecord> current = whole_record();
    if (!current) stop_with_error(kRecordDamaged);
    return current;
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
    const std::optional<CurrentRecord> current = whole_record();
    return !current || write_record(current->lines + line);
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

// A new run's identity: 64 bits drawn from the system's random source with
// the time and the process, so two runs begun in one folder never share it.
std::string new_run_id() {
    std::random_device source;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::string seed = std::to_string(source()) + "," + std::to_string(source()) + "," +
                             std::to_string(now.tv_sec) + "." + std::to_string(now.tv_nsec) + "," +
                             std::to_string(::getpid());
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(content_sum(seed)));
    return digits;
}

// The "input" lines of the input files as they are now (those there).
std::string input_lines() {
    std::string lines;
    for (const char* name : kRunInputs) {
        if (const std::optional<std::string> bytes = read_whole_file(name))
            lines += record_file_line(kRecordInputKey, name, *bytes);
    }
    return lines;
}

// The stage of a later program: that of the last program of a stage that
// ended in the run; none before one did.
RunStage stage_of_run(const RunRecord& record) {
    for (auto it = record.ended.rbegin(); it != record.ended.rend(); ++it)
        if (it->stage != RunStage::none) return it->stage;
    return RunStage::none;
}

RunStage stage_of_place(RunPlace place, const RunRecord& record) {
    switch (place) {
    case RunPlace::completed:
        return RunStage::completed;
    case RunPlace::construction:
        return RunStage::construction;
    case RunPlace::later:
        return stage_of_run(record);
    case RunPlace::first:
        break;
    }
    return RunStage::none;
}

} // namespace

std::string mark_program_start(const char* program, RunPlace place) {
    if (place == RunPlace::first) {
        const std::string run_id = new_run_id();
        if (!write_record(record_mark_line(kRecordRunKey, run_id) + earlier_lines() +
                          record_start_line(program, RunStage::none) + input_lines()))
            stop_with_error(kRecordNotWritten);
        return run_id;
    }
    const std::optional<CurrentRecord> current = run_under_way();
    if (!current) {
        // The check list of a run is there and its record is not: the pages
        // of that run would be taken for this one's.
        if (exists(kCheckListPageFile)) stop_with_error(kRecordMissing);
        return {};
    }
    if (!write_record(current->lines +
                      record_start_line(program, stage_of_place(place, current->record))))
        stop_with_error(kRecordNotWritten);
    return current->record.run_id;
}

bool in_same_run(const std::string& run_id) {
    if (run_id.empty()) return true;
    if (!exists(kRunRecordFileName) && !exists(temporary_name_of(kRunRecordFileName))) return false;
    // A record spoilt by a failed write is this run's still: its end mark
    // fails with the write's message.
    const std::optional<CurrentRecord> current = whole_record();
    return !current || current->record.run_id == run_id;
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

void tie_run_studies(int studies) {
    const std::optional<CurrentRecord> current = run_under_way();
    if (!current) return;
    const RunRecord& record = current->record;
    if (!record.studies) {
        // The program that began the run: what its input studies is the run's.
        if (record.starts != 1) stop_with_error(kRunNotBegun);
        if (!write_record(current->lines +
                          record_mark_line(kRecordStudiesKey, std::to_string(studies))))
            stop_with_error(kRecordNotWritten);
        return;
    }
    if (record.running_stage != RunStage::none && !studies_stage(studies, record.running_stage)) {
        stop_with_error("(ERROR)-入力データは" + std::string(stage_name(record.running_stage)) +
                        "を検討しない設定です.プログラム(" + record.running +
                        ")は実行できません.計算の初め(AUDSHEET)からもう一度計算してください.");
    }
}

bool readable_in_run(const std::string& name, std::FILE* file) {
    if (!is_bare_file_name(name) || is_exchange_file(name)) return true;
    const std::optional<CurrentRecord> current = run_under_way();
    if (!current) return true;
    const RunRecord& record = current->record;
    const auto listed = std::find_if(record.files.begin(), record.files.end(),
                                     [&](const RecordedFile& f) { return f.name == name; });
    const auto input = std::find_if(record.inputs.begin(), record.inputs.end(),
                                    [&](const RecordedFile& f) { return f.name == name; });
    if (listed == record.files.end() && !is_run_input(name))
        return std::find(record.earlier.begin(), record.earlier.end(), name) ==
               record.earlier.end();
    const std::optional<std::string> bytes = read_rest(file);
    std::rewind(file);
    if (listed == record.files.end()) {
        // An input: as the run found it when it began. One that cannot be
        // read (a folder of that name) is left to its reader's message.
        if (!bytes) return true;
        if (input == record.inputs.end() || !matches_record(*input, *bytes)) {
            stop_with_error("(ERROR)-ファイル(" + name +
                            ")が計算の初め(AUDSHEET)に読み込まれたものと違います."
                            "もう一度計算してください.");
        }
        return true;
    }
    if (!bytes || !matches_record(*listed, *bytes)) {
        stop_with_error("(ERROR)-ファイル(" + name +
                        ")がこの計算で書かれた後に変わっています.もう一度計算してください.");
    }
    // The construction stage follows the completed state in a run and checks
    // its pile: a program reads the files of its stage and of the stages
    // before it, never those of a stage after it (the completed state's
    // report run again after the construction stage's calculation).
    if (record.running_stage != RunStage::none && listed->stage > record.running_stage) {
        stop_with_error("(ERROR)-ファイル(" + name + ")はこの計算の" + stage_name(listed->stage) +
                        "の検討で書かれたもので," + stage_name(record.running_stage) +
                        "の検討には使えません.もう一度計算してください.");
    }
    return true;
}

} // namespace wtn
