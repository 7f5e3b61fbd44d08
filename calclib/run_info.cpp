#include "run_info.h"

#include "error_messages.h"
#include "file_io.h"
#include "text_lines.h"

#include <sys/stat.h>

namespace wtn {

namespace {

constexpr const char* kRunInfoCut =
    "(ERROR)-計算情報ファイル(CAL_FILE.INF)が途中で切れています.もう一度計算してください.";

bool exists(const std::string& name) {
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0;
}

} // namespace

int read_run_info(RunInfo& info) {
    info = RunInfo{};
    CFile file = open_file(kRunInfoFileName, "rt");
    if (!file) {
        // Only its temporary file there: a program was killed rewriting it.
        if (exists(temporary_name_of(kRunInfoFileName))) stop_with_error(kRunInfoCut);
        return 1;
    }
    LineReader reader(file.get());
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < kRunInfoLines && reader.next(line))
        lines.push_back(line);
    // What cannot be read (a folder of that name) is no file: the check-list
    // program's write then says so.
    if (reader.failed()) return 1;
    if (static_cast<int>(lines.size()) < kRunInfoLines || !reader.line_ended())
        stop_with_error(kRunInfoCut);
    info = run_info_from_lines(lines);
    return 0;
}

int write_run_info(const RunInfo& info) {
    CFile file = open_file(kRunInfoFileName, "wt");
    if (!file) return 1;
    for (const std::string& line :
         run_info_lines(info, [](int value) { return std::to_string(value); })) {
        write_crlf_line(file.get(), line);
    }
    return close_written(file) ? 0 : 1;
}

} // namespace wtn
