// Line-oriented text files. Readers accept CR LF and LF alike and never keep a
// CR in a line; a last line without a line end is returned as a line. Writers
// end every line with CR LF, as the system's files are read on both sides.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace wtn {

class LineReader {
  public:
    explicit LineReader(std::FILE* file) : file_(file) {}
    // Reads the next line without its line end. False at end of file.
    bool next(std::string& line);
    // True when the stream reported a read error.
    bool failed() const;
    // False when the last line returned ran into the end of the file without
    // a line end: every writer ends its lines, so such a line was cut.
    bool line_ended() const { return line_ended_; }
    // The 1-based number of the line last returned (0 before the first).
    std::size_t line_number() const { return line_number_; }

  private:
    std::FILE* file_;
    bool line_ended_ = true;
    std::size_t line_number_ = 0;
};

// Reads a whole file as lines; false when it cannot be opened or read. When
// last_line_ended is given it tells whether the file's last line was ended.
bool read_lines(const std::string& path, std::vector<std::string>& lines,
                bool* last_line_ended = nullptr);

// Index of the first control character of a line: a byte below 0x20 other
// than a tab (a blank to every reader), or 0x7F; npos when there is none. No
// byte of a code page 932 double-byte character or of a UTF-8 sequence is
// one, so the line may be in either.
std::size_t control_character_at(std::string_view line);

// Writes text followed by CR LF.
void write_crlf_line(std::FILE* file, std::string_view text);

} // namespace wtn
