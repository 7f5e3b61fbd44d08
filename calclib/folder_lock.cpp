#include "folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace wtn {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::take() {
    // Not inherited by a program started meanwhile (the chooser), which
    // would hold the folder after this one ended.
    fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return true;
    int result = 0;
    while ((result = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) return true;
    const bool held_elsewhere = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    return !held_elsewhere;
}

} // namespace wtn
