/*
 * Reads a request file that holds a case index followed by candidate levels, one per line. It
 * writes the choice back as the chosen index over the same level lines and also builds the path of
 * a program in the running executable's directory.
 */
#include "chooser_exchange.h"

#include "file_io.h"
#include "number_field.h"
#include "text_lines.h"
#include "text_trim.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace wtn {
namespace {

// Spaces and tabs around a value are padding.
constexpr std::string_view kBlanks = kBlanksAndTabs;

bool parse_level(const std::string& text, double& value) {
    const std::string t = trim_blanks(text, kBlanks);
    if (t.empty()) return false;
    // The whole trimmed text must be consumed and the result must be finite: 12.5 is taken, while
    // 12.5m and inf are refused.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && end == t.data() + t.size() && std::isfinite(value);
}

} // namespace

bool read_chooser_request(const std::string& path, ChooserRequest& request, std::string& error) {
    // Reset first so that levels from an earlier request cannot survive into this one.
    request = ChooserRequest{};
    if (!read_lines(path, request.lines)) {
        error = "cannot read " + path;
        return false;
    }
    // A trailing empty line is only the end of the last line.
    while (!request.lines.empty() && trim_blanks(request.lines.back(), kBlanks).empty())
        request.lines.pop_back();
    const std::optional<int> case_index =
        request.lines.empty() ? std::nullopt : whole_integer_field(request.lines[0], kBlanks);
    if (!case_index || (*case_index != 0 && *case_index != 1)) {
        error = "line 1 of " + path + " is not a case index 0 or 1";
        return false;
    }
    request.case_index = *case_index;
    for (std::size_t i = 1; i < request.lines.size(); ++i) {
        double level = 0.0;
        if (!parse_level(request.lines[i], level)) {
            error = "line " + std::to_string(i + 1) + " of " + path + " is not a level";
            return false;
        }
        request.levels.push_back(level);
    }
    if (request.levels.empty()) {
        error = path + " holds no candidate level";
        return false;
    }
    return true;
}

bool write_chooser_choice(const std::string& path, const ChooserRequest& request, int index) {
    std::FILE* file = open_rewrite(path);
    if (file == nullptr) return false;
    // The first line becomes the chosen index; the remaining lines are copied as read, not
    // re-formatted.
    write_crlf_line(file, std::to_string(index));
    for (std::size_t i = 1; i < request.lines.size(); ++i)
        write_crlf_line(file, request.lines[i]);
    // One check after all the writes is enough because the stream's error flag stays set;
    // abandon_rewrite then drops what was written.
    if (std::ferror(file) != 0) {
        abandon_rewrite(file, path);
        return false;
    }
    return close_rewrite(file, path) >= 0;
}

std::string program_beside_self(const std::string& name) {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
    // readlink adds no NUL, and a result that fills the buffer may be cut, so either case falls
    // back to the bare name.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof self) return name;
    const std::string_view path(self, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return name;
    // The trailing slash is kept: /opt/calc/bin/run and name x give /opt/calc/bin/x.
    return std::string(path.substr(0, slash + 1)) + name;
}

} // namespace wtn
