#include "instance_lock.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace wtn::mainwin {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::acquire(const std::string& folder) {
    if (fd_ >= 0) return true;
    held_elsewhere_ = false;
    std::string path = folder.empty() ? kLockFileName : folder + "/" + kLockFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A lock per open file: a second open of the same file, even in the same
    // process, is refused while this one holds it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        held_elsewhere_ = errno == EWOULDBLOCK;
        if (held_elsewhere_) holder_ = read_holder(fd);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    // The process number, for the message of a second start. The lock does
    // not depend on it: a file that cannot take it still holds the lock.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return true;
}

int InstanceLock::read_holder(int fd) {
    char text[kHolderTextSize] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    int pid = 0;
    const auto [end, error] = std::from_chars(text, text + got, pid);
    if (error != std::errc() || end == text || (*end != '\n' && *end != '\0') || pid <= 0) return 0;
    return pid;
}

} // namespace wtn::mainwin
