/*
 * Reads and writes the program's text files, which are stored as code page 932 with CR LF line
 * ends and held in memory as UTF-8 strings, one per line. Reading goes from the raw bytes through
 * a check for a foreign encoding and the decoding to the split into lines, and it reports whether
 * the last line had its line end. Writing joins the lines with CR LF, encodes them, and hands the
 * bytes to replace_file_whole, turning each failure into a DataError that names the path. Two
 * small helpers test for a regular file and join a folder and a name.
 */
#include "text_file.h"

#include "cp932_codec.h"
#include "number_text.h"
#include "whole_file_write.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace wtn {

std::vector<std::string> read_text_file(const std::string& path) {
    // The flag for the last line's end is filled in but not passed back to callers of this
    // overload.
    bool last_line_ended = true;
    return read_text_file(path, last_line_ended);
}

std::vector<std::string> read_text_file(const std::string& path, bool& last_line_ended) {
    return text_file_lines(read_file_bytes(path), path, last_line_ended);
}

std::string read_file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError("ファイル「" + path + "」が開けません。");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() means a read error; reaching the end of the file is normal.
    if (in.bad()) throw DataError("ファイル「" + path + "」が読み込めません。");
    return bytes;
}

std::vector<std::string> text_file_lines(const std::string& bytes, const std::string& path,
                                         bool& last_line_ended) {
    // A file saved in another encoding (an editor's UTF-8) is told as such:
    // decoded as code page 932 it would give other characters, or none.
    if (const char* encoding = foreign_encoding(bytes)) {
        throw DataError("ファイル「" + path + "」は" + encoding +
                        "で保存されています。シフトJIS（CP932）で保存されたファイルでなければ読めま"
                        "せん。");
    }
    std::string text;
    try {
        text = cp932_to_utf8(bytes);
    } catch (const CodecError&) {
        throw DataError("ファイル「" + path + "」にシフトJISでない文字があります。");
    }
    // An empty file counts as ended; "a\r\nb" gives false, because its last line has no line end.
    last_line_ended = text.empty() || text.back() == '\n';
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final "\n" adds no empty trailing line, since start reaches the end; "a\r\n\r\n" gives "a"
    // and "".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        std::string line = text.substr(start, end - start);
        // Only one trailing CR is removed, so both CR LF and a bare LF end a line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void write_text_file(const std::string& path, const std::vector<std::string>& lines) {
    std::string utf8;
    for (const auto& line : lines) {
        utf8 += line;
        // Every line, the last one included, gets its CR LF.
        utf8 += "\r\n";
    }
    std::string bytes;
    try {
        bytes = utf8_to_cp932(utf8);
    } catch (const CodecError&) {
        throw DataError("ファイル「" + path +
                        "」に書けない文字があります（シフトJISにない文字）。");
    }
    // write_failed, and any outcome not listed, leaves the switch and reaches the throw after it.
    switch (replace_file_whole(path, bytes)) {
    case WholeFileWrite::written:
        return;
    case WholeFileWrite::not_permitted:
        throw DataError("ファイル「" + path + "」は書き込みが許可されていません。");
    case WholeFileWrite::cannot_create:
        throw DataError("ファイル「" + path + "」が作成できません。");
    case WholeFileWrite::write_failed:
        break;
    }
    throw DataError("ファイル「" + path + "」に書き込めません。");
}

bool file_exists(const std::string& path) {
    struct stat info {};
    // Only a regular file counts; a directory or other kind of entry gives false, and stat follows
    // symbolic links.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string join_path(const std::string& folder, const std::string& name) {
    // An empty folder gives the name alone; "a/" with "b" gives "a/b", and "a" with "b" also gives
    // "a/b".
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

} // namespace wtn
