/*
 * Reads every remaining byte of a file into a string in chunks of kReadChunkBytes, giving nothing
 * when the file cannot be opened or a read fails. Once opened, read_whole_file closes the file
 * whichever way the read ends.
 */
#include "whole_file_read.h"

namespace wtn {

namespace {

constexpr std::size_t kReadChunkBytes = 4096;

} // namespace

std::optional<std::string> read_rest(std::FILE* file) {
    std::string bytes;
    char buffer[kReadChunkBytes];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, got);
    // fread returns 0 both at end of file and on error, and ferror tells the two apart.
    if (std::ferror(file) != 0) return std::nullopt;
    return bytes;
}

std::optional<std::string> read_whole_file(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::optional<std::string> bytes = read_rest(file);
    std::fclose(file);
    return bytes;
}

} // namespace wtn
