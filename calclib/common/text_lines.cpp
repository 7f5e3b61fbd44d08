/*
 * Reads text as lines: LineReader takes bytes from a FILE one at a time up to each '\n', counts
 * the lines and notes whether the last one ended in a newline. read_lines collects every line of a
 * file, and write_crlf_line writes one line ending in CRLF.
 */
#include "text_lines.h"

#include <memory>

namespace wtn {

bool LineReader::next(std::string& line) {
    line.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file_)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    // End of file right after a '\n' gives no further line, so "a\n" is one line and "a\nb" is
    // two.
    if (!any) return false;
    ++line_number_;
    line_ended_ = c == '\n';
    // A CR belongs to the line end, wherever the line came from.
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool LineReader::failed() const {
    return std::ferror(file_) != 0;
}

std::size_t control_character_at(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // Tab is allowed. The result is the index of the first other control byte or DEL, or npos
        // when there is none.
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return i;
    }
    return std::string_view::npos;
}

bool read_lines(const std::string& path, std::vector<std::string>& lines, bool* last_line_ended) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return false;
    lines.clear();
    LineReader reader(file.get());
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    if (last_line_ended) *last_line_ended = reader.line_ended();
    // Returns false on a read error, but the lines read before the error are kept.
    return !reader.failed();
}

void write_crlf_line(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputs("\r\n", file);
}

} // namespace wtn
