#include "whole_file_write.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace wtn {

namespace {

// The file a link leads to, or path itself when it leads nowhere yet.
std::string link_target(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string target = real;
    std::free(real);
    return target;
}

// The name the bytes are written under until they replace path.
std::string temporary_name(const std::string& path) {
    return path + ".tmp~";
}

} // namespace

WholeFileWrite replace_file_whole(const std::string& path, std::string_view bytes) {
    const std::string target = link_target(path);
    // A file that exists is replaced as writing into it would be: only when
    // it may be written, and keeping its permission bits.
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    if (replaces && ::access(target.c_str(), W_OK) != 0) return WholeFileWrite::not_permitted;
    const std::string temporary = temporary_name(target);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return WholeFileWrite::cannot_create;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    if (replaces) ok = ::fchmod(::fileno(file), existing.st_mode & 07777) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), target.c_str()) == 0;
    if (ok) return WholeFileWrite::written;
    std::remove(temporary.c_str());
    return WholeFileWrite::write_failed;
}

} // namespace wtn
