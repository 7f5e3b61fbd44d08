#include "whole_file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wtn {

namespace {

constexpr const char* kTemporaryEnding = ".tmp~";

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
    return path + kTemporaryEnding;
}

bool ends_with(const std::string& name, const std::string& ending) {
    return name.size() > ending.size() &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// Removes the temporary file at path when no writer holds it: one left by a
// writer that was killed. A writer holds its temporary file locked from
// the moment it made it to the moment it renamed it.
void remove_if_left(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(descriptor);
}

// Removes the temporary files that writers killed before left beside
// target, of target's kind (the same extension): the next export to a
// folder clears what an interrupted one left there.
void remove_left_temporaries(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string::npos || dot == 0) return;
    const std::string ending = base.substr(dot) + kTemporaryEnding;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (ends_with(name, ending)) remove_if_left(folder + name);
    }
    ::closedir(listing);
}

// Makes the temporary file, locked for as long as it is written; -1 when
// it cannot be made or another writer is writing it.
int create_temporary(const std::string& temporary) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
            ::close(descriptor);
            return -1;
        }
        if (errno != EEXIST) return -1;
        remove_if_left(temporary);
    }
    return -1;
}

} // namespace

WholeFileWrite replace_file_whole(const std::string& path, std::string_view bytes) {
    const std::string target = link_target(path);
    // A file that exists is replaced as writing into it would be: only when
    // it may be written, and keeping its permission bits.
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    if (replaces && ::access(target.c_str(), W_OK) != 0) return WholeFileWrite::not_permitted;
    remove_left_temporaries(target);
    const std::string temporary = temporary_name(target);
    const int descriptor = create_temporary(temporary);
    std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        if (descriptor >= 0) {
            ::unlink(temporary.c_str());
            ::close(descriptor);
        }
        return WholeFileWrite::cannot_create;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    if (replaces) ok = ::fchmod(::fileno(file), existing.st_mode & 07777) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    // Renamed while still locked, so no one takes it for a killed writer's.
    if (ok) ok = std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    ok = std::fclose(file) == 0 && ok;
    if (ok) return WholeFileWrite::written;
    return WholeFileWrite::write_failed;
}

} // namespace wtn
