#include "file_replace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wtn {

namespace {

// Length of a regular file, or -1 for anything else (a device, a pipe),
// which is written as it is and never cut.
long regular_file_length(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    return static_cast<long>(status.st_size);
}

// True when name is there and is no regular file: written where it is.
bool written_in_place(const std::string& name) {
    struct stat status {};
    return ::lstat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// True when descriptor is the file under temporary, that is, the file was
// written under its temporary name and not in place.
bool written_under(int descriptor, const std::string& temporary) {
    struct stat open_status {};
    struct stat named_status {};
    return ::fstat(descriptor, &open_status) == 0 &&
           ::lstat(temporary.c_str(), &named_status) == 0 &&
           open_status.st_dev == named_status.st_dev && open_status.st_ino == named_status.st_ino;
}

// A descriptor for writing name under its temporary name, or -1.
int open_under_temporary(const std::string& name, const std::string& temporary) {
    int descriptor = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        // The open checked that the file may be written; the descriptor
        // follows it to its temporary name.
        if (::rename(name.c_str(), temporary.c_str()) != 0) {
            ::close(descriptor);
            return -1;
        }
        return descriptor;
    }
    if (errno != ENOENT) return -1;
    return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
}

} // namespace

std::string temporary_name_of(const std::string& name) {
    return name + ".TMP~";
}

std::FILE* open_rewrite(const std::string& name) {
    const int descriptor = written_in_place(name)
                               ? ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)
                               : open_under_temporary(name, temporary_name_of(name));
    if (descriptor < 0) return nullptr;
    if (regular_file_length(descriptor) > kRewriteKeptLength &&
        ::ftruncate(descriptor, kRewriteKeptLength) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) ::close(descriptor);
    return file;
}

long close_rewrite(std::FILE* file, const std::string& name) {
    const std::string temporary = temporary_name_of(name);
    bool written = std::fflush(file) == 0;
    const long length = std::ftell(file);
    const int descriptor = ::fileno(file);
    const bool renamed = written_under(descriptor, temporary);
    if (written && length >= 0 && regular_file_length(descriptor) > length)
        written = ::ftruncate(descriptor, length) == 0;
    written = std::fclose(file) == 0 && written && length >= 0;
    if (renamed && written) written = std::rename(temporary.c_str(), name.c_str()) == 0;
    if (renamed && !written) std::remove(temporary.c_str());
    return written ? length : -1;
}

void abandon_rewrite(std::FILE* file, const std::string& name) {
    const std::string temporary = temporary_name_of(name);
    if (!written_under(::fileno(file), temporary)) {
        close_rewrite(file, name);
        return;
    }
    std::fclose(file);
    std::remove(temporary.c_str());
}

} // namespace wtn
