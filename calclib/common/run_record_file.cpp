#include "run_record_file.h"

#include <charconv>

namespace wtn {

namespace {

bool ends_with(std::string_view name, std::string_view ending) {
    return name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending;
}

// The comma-separated fields of a line; the record's names hold no comma.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t comma = line.find(',', from);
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
    return error == std::errc() && at == end && size >= 0;
}

// Adds one line to record; false when it is not understood.
bool add_line(const std::vector<std::string>& fields, std::string& running, RunRecord& record) {
    const std::string& key = fields[0];
    if (key == kRecordStartKey && fields.size() == 2 && !fields[1].empty()) {
        if (!running.empty()) record.unfinished.push_back(running);
        running = fields[1];
        return true;
    }
    if (key == kRecordEndKey && fields.size() == 2) {
        if (running.empty() || fields[1] != running) return false;
        running.clear();
        return true;
    }
    long size = 0;
    if (key != kRecordFileKey || fields.size() != 3 || running.empty() ||
        !is_bare_file_name(fields[1]) || !is_recorded_file_name(fields[1]) ||
        !read_size(fields[2], size))
        return false;
    for (RecordedFile& file : record.files) {
        if (file.name == fields[1]) {
            file.size = size;
            return true;
        }
    }
    record.files.push_back({fields[1], size});
    return true;
}

} // namespace

bool is_recorded_file_name(std::string_view name) {
    return ends_with(name, ".PDT") || ends_with(name, ".PFM") || ends_with(name, ".PZK");
}

bool is_bare_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::string record_mark_line(const char* key, std::string_view program) {
    return std::string(key) + "," + std::string(program) + "\r\n";
}

std::string record_file_line(std::string_view name, long size) {
    return std::string(kRecordFileKey) + "," + std::string(name) + "," + std::to_string(size) +
           "\r\n";
}

RunRecord parse_run_record(const std::string& bytes) {
    RunRecord record;
    std::string running;
    int line_no = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        ++line_no;
        const std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) {
            record.damaged_line = line_no;
            return record;
        }
        std::string line = bytes.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!add_line(fields_of(line), running, record)) {
            record.damaged_line = line_no;
            return record;
        }
    }
    if (line_no == 0) record.damaged_line = 1;
    if (!running.empty()) record.unfinished.push_back(running);
    return record;
}

} // namespace wtn
