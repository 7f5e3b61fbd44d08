/*
 * Builds and reads a run record. A run record is made of lines of comma-separated fields, each
 * ending in CRLF, and it is closed by a "lines" line that counts the lines before it and carries a
 * 64-bit sum of their bytes. The record_*_line functions and closed_record produce lines.
 * closed_record_length finds where a record's closing line begins. parse_run_record walks the
 * bytes one line at a time and passes each line's fields to add_line, which grows a RecordReading.
 * On the closing line it checks the count and the sum, and then drops the files whose last listing
 * came from a stopped run.
 */
#include "run_record_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace wtn {

namespace {

bool ends_with(std::string_view name, std::string_view ending) {
    // The strict greater-than means a name that is only the ending, such as ".PDT", does not
    // count.
    return name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending;
}

// The comma-separated fields of a line; the record's names hold no comma.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t comma = line.find(',', from);
        // When no comma is left, comma - from is still huge, so substr takes the rest of the line.
        // An empty line gives one empty field, and "a,,b" gives three fields.
        fields.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos) return fields;
        from = comma + 1;
    }
}

// The size field: digits only, as the programs write it.
bool read_size(const std::string& text, long& size) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, size);
    // from_chars takes a minus sign, so size >= 0 refuses "-5". A plus sign or a blank is refused
    // by from_chars itself.
    return error == std::errc() && at == end && size >= 0;
}

// Digits of a sum: kSumDigits lowercase hexadecimal digits.
constexpr std::size_t kSumDigits = 16;

bool read_sum(const std::string& text, std::uint64_t& sum) {
    // Exactly 16 lowercase digits are accepted, so each sum has one spelling: "00000000000000ff"
    // is read, but "ff" and "00000000000000FF" are refused.
    if (text.size() != kSumDigits ||
        text.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), sum, 16);
    return error == std::errc() && at == text.data() + text.size();
}

// A "file" or "input" line's name, size and sum; false when one is not as
// the programs write it.
bool read_recorded_file(const std::vector<std::string>& fields, RecordedFile& file) {
    // fields[0] is the key, which the caller has already matched. The name must be bare so it
    // cannot hold a folder or a comma.
    if (fields.size() != 4 || !is_bare_file_name(fields[1])) return false;
    file.name = fields[1];
    return read_size(fields[2], file.size) && read_sum(fields[3], file.sum);
}

// Whether files lists name.
bool is_listed(const std::vector<RecordedFile>& files, std::string_view name) {
    return std::any_of(files.begin(), files.end(),
                       [&](const RecordedFile& file) { return file.name == name; });
}

// Lists file in files, or updates the listing of its name; its index.
std::size_t list_file(std::vector<RecordedFile>& files, RecordedFile file) {
    // A name listed again keeps its first position but takes the later size, sum and stage. The
    // returned index lets add_line keep file_run in step with files.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].name == file.name) {
            files[i] = std::move(file);
            return i;
        }
    }
    files.push_back(std::move(file));
    return files.size() - 1;
}

// The count and the sum of a closing line "lines,N,SUM", or nothing for
// another line.
struct Closing {
    long count = 0;
    std::uint64_t sum = 0;
};

std::optional<Closing> closing_of(const std::vector<std::string>& fields) {
    Closing closing;
    if (fields.size() != 3 || fields[0] != kRecordLinesKey ||
        !read_size(fields[1], closing.count) || !read_sum(fields[2], closing.sum))
        return std::nullopt;
    return closing;
}

std::string sum_digits(std::uint64_t sum) {
    char digits[kSumDigits + 1];
    // %016llx pads to the 16 lowercase digits that read_sum demands. The buffer holds those digits
    // plus the terminator.
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(sum));
    return digits;
}

// The record as it is read: the program running, and for each file listed
// the program run (0-based, in start order) that listed it last.
struct RecordReading {
    RunRecord record;
    // The program whose start line has no end or stop yet; it is empty between programs.
    std::string running;
    // Holds one entry per start line, in order, and is set true once that program's stop line is
    // read.
    std::vector<bool> run_stopped;
    // Runs parallel to record.files; each entry is an index into run_stopped.
    std::vector<std::size_t> file_run;
};

// Adds one line to the reading; false when it is not understood. The run
// line comes first and once; the earlier files before the first start; the
// inputs and the studies within a program's lines, each once.
bool add_line(const std::vector<std::string>& fields, RecordReading& reading, int line_no) {
    RunRecord& record = reading.record;
    const std::string& key = fields[0];
    if (key == kRecordRunKey) {
        std::uint64_t id = 0;
        if (line_no != 1 || fields.size() != 2 || !read_sum(fields[1], id)) return false;
        record.run_id = fields[1];
        return true;
    }
    // Every other line needs the run line before it.
    if (record.run_id.empty()) return false;
    if (key == kRecordEarlierKey) {
        // Earlier files are accepted only while starts is still 0.
        if (fields.size() != 2 || !is_bare_file_name(fields[1]) || record.starts != 0) return false;
        record.earlier.push_back(fields[1]);
        return true;
    }
    if (key == kRecordStartKey) {
        const std::optional<RunStage> stage =
            fields.size() == 3 ? stage_of_word(fields[2]) : std::nullopt;
        if (!stage || !is_bare_file_name(fields[1])) return false;
        // A start line while another program is running leaves that program unfinished.
        if (!reading.running.empty()) record.unfinished.push_back(reading.running);
        reading.running = fields[1];
        record.running_stage = *stage;
        reading.run_stopped.push_back(false);
        ++record.starts;
        return true;
    }
    if ((key == kRecordEndKey || key == kRecordStopKey) && fields.size() == 2) {
        // An end or stop line must name the program that is running now.
        if (reading.running.empty() || fields[1] != reading.running) return false;
        if (key == kRecordStopKey) {
            record.stopped.push_back(reading.running);
            reading.run_stopped.back() = true;
        } else {
            record.ended.push_back({reading.running, record.running_stage});
        }
        reading.running.clear();
        record.running_stage = RunStage::none;
        return true;
    }
    // The keys below are accepted only inside a running program's lines.
    if (reading.running.empty()) return false;
    if (key == kRecordStudiesKey) {
        long studies = 0;
        // A nonzero studies value refuses a second studies line. Values above kStudiesBoth are
        // refused too.
        if (fields.size() != 2 || record.studies || !read_size(fields[1], studies) ||
            studies > kStudiesBoth)
            return false;
        record.studies = static_cast<int>(studies);
        return true;
    }
    RecordedFile file;
    if ((key != kRecordFileKey && key != kRecordInputKey) || !read_recorded_file(fields, file))
        return false;
    if (key == kRecordInputKey) {
        // The same input name twice is refused, whereas a file name repeated is updated by
        // list_file.
        if (is_listed(record.inputs, file.name)) return false;
        record.inputs.push_back(std::move(file));
        return true;
    }
    file.stage = record.running_stage;
    // This is the index of the latest start, since run_stopped grows by one for each start line.
    const std::size_t run = reading.run_stopped.size() - 1;
    const std::size_t at = list_file(record.files, std::move(file));
    // Because files and file_run grow together, a new listing's index equals the old size of
    // file_run.
    if (at == reading.file_run.size())
        reading.file_run.push_back(run);
    else
        reading.file_run[at] = run;
    return true;
}

// The files of a whole record without those a stopped program listed last.
void leave_out_stopped_files(RecordReading& reading) {
    // Example: A is listed by run 0, which ended, and B is listed by run 0 and again by stopped
    // run 1. A is kept and B is dropped, even though run 0 had listed it.
    std::vector<RecordedFile> kept;
    for (std::size_t i = 0; i < reading.record.files.size(); ++i) {
        if (!reading.run_stopped[reading.file_run[i]])
            kept.push_back(std::move(reading.record.files[i]));
    }
    reading.record.files = std::move(kept);
}

} // namespace

bool is_recorded_file_name(std::string_view name) {
    // The comparison is case-sensitive, so ".pdt" does not match.
    return ends_with(name, ".PDT") || ends_with(name, ".PFM") || ends_with(name, ".PZK");
}

bool is_bare_file_name(std::string_view name) {
    // Only printable ASCII other than space, slash and comma is accepted, and "." and ".." are
    // refused. The name therefore cannot leave its folder or split a field.
    return !name.empty() && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return c > ' ' && c < '\x7f' && c != '/' && c != ','; });
}

const char* stage_word(RunStage stage) {
    switch (stage) {
    case RunStage::completed:
        return "completed";
    case RunStage::construction:
        return "construction";
    case RunStage::none:
        break;
    }
    // RunStage::none maps to "-", which stage_of_word reads back as none.
    return "-";
}

std::optional<RunStage> stage_of_word(std::string_view word) {
    for (const RunStage stage : {RunStage::none, RunStage::completed, RunStage::construction})
        if (word == stage_word(stage)) return stage;
    return std::nullopt;
}

// A studies value of 1 covers completed, 2 covers construction, and kStudiesBoth covers both.
// Stage none accepts any value.
bool studies_stage(int studies, RunStage stage) {
    switch (stage) {
    case RunStage::completed:
        return studies == 1 || studies == kStudiesBoth;
    case RunStage::construction:
        return studies == 2 || studies == kStudiesBoth;
    case RunStage::none:
        break;
    }
    return true;
}

std::string record_mark_line(const char* key, std::string_view program) {
    return std::string(key) + "," + std::string(program) + "\r\n";
}

// Each byte is xored into the sum, which is then multiplied by kPrime. Empty bytes give
// kOffsetBasis itself.
std::uint64_t content_sum(std::string_view bytes) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t sum = kOffsetBasis;
    for (const char byte : bytes) {
        sum ^= static_cast<unsigned char>(byte);
        sum *= kPrime;
    }
    return sum;
}

std::string record_start_line(std::string_view program, RunStage stage) {
    return std::string(kRecordStartKey) + "," + std::string(program) + "," + stage_word(stage) +
           "\r\n";
}

std::string record_file_line(const char* key, std::string_view name, std::string_view bytes) {
    return std::string(key) + "," + std::string(name) + "," + std::to_string(bytes.size()) + "," +
           sum_digits(content_sum(bytes)) + "\r\n";
}

bool matches_record(const RecordedFile& recorded, std::string_view bytes) {
    return static_cast<std::size_t>(recorded.size) == bytes.size() &&
           recorded.sum == content_sum(bytes);
}

std::string closed_record(std::string_view lines) {
    // This counts newlines, which equals the number of lines as long as each line ends in "\n", as
    // the record_*_line functions write them.
    const auto count = std::count(lines.begin(), lines.end(), '\n');
    return std::string(lines) + kRecordLinesKey + "," + std::to_string(count) + "," +
           sum_digits(content_sum(lines)) + "\r\n";
}

// Gives the length of the lines before the closing line when the bytes end in a closing line whose
// count and sum match them. Otherwise it gives nothing.
std::optional<std::size_t> closed_record_length(std::string_view bytes) {
    if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
    const std::size_t last_end = bytes.size() - 1;
    // The search starts before the final newline. For bytes of just "\n", rfind from 0 finds index
    // 0 itself, which the test on the next line treats as no earlier line.
    const std::size_t before = bytes.rfind('\n', last_end == 0 ? 0 : last_end - 1);
    const std::size_t last_start =
        before == std::string_view::npos || before >= last_end ? 0 : before + 1;
    std::string last(bytes.substr(last_start, last_end - last_start));
    if (!last.empty() && last.back() == '\r') last.pop_back();
    const std::optional<Closing> closing = closing_of(fields_of(last));
    const std::string_view lines = bytes.substr(0, last_start);
    if (!closing || closing->count != std::count(lines.begin(), lines.end(), '\n') ||
        closing->sum != content_sum(lines))
        return std::nullopt;
    return last_start;
}

RunRecord parse_run_record(const std::string& bytes) {
    RecordReading reading;
    RunRecord& record = reading.record;
    int line_no = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        ++line_no;
        const std::size_t end = bytes.find('\n', at);
        // A last line without a '\n' is damage, even if it would be a complete closing line.
        if (end == std::string::npos) {
            record.damaged_line = line_no;
            record.damage = "the run record is cut short in a line";
            return record;
        }
        std::string line = bytes.substr(at, end - at);
        const std::size_t line_start = at;
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> fields = fields_of(line);
        // Any line shaped like a closing line ends the reading. The record is still returned, with
        // damage noted when the line is not last, its count is wrong or its sum is wrong.
        if (const std::optional<Closing> closing = closing_of(fields)) {
            // The closing line is the last, counts every line before it and
            // sums their bytes.
            if (at != bytes.size() || closing->count != line_no - 1) {
                record.damaged_line = line_no;
                record.damage = "the run record's closing line does not count the lines before "
                                "it: a line was lost or added";
            } else if (closing->sum != content_sum(std::string_view(bytes).substr(0, line_start))) {
                record.damaged_line = line_no;
                record.damage = "the run record's lines do not have the sum of its closing "
                                "line: a byte of it was changed";
            }
            // A program still running when the record closes is listed as unfinished and named in
            // record.running.
            if (!reading.running.empty()) record.unfinished.push_back(reading.running);
            record.running = reading.running;
            leave_out_stopped_files(reading);
            return record;
        }
        if (!add_line(fields, reading, line_no)) {
            record.damaged_line = line_no;
            record.damage = "the run record has a line not understood";
            return record;
        }
    }
    // Cut after a whole line: the closing line is missing.
    record.damaged_line = line_no + 1;
    record.damage = "the run record ends without its closing line: it was cut short";
    return record;
}

} // namespace wtn
