// One front end per program folder: an advisory lock on a lock file in the
// folder, held for the life of the program and released by the system when
// the process ends, however it ends. The holder writes its process number
// into the file, so that a second start can name it.
#pragma once

#include <string>

namespace wtn::mainwin {

inline constexpr const char* kLockFileName = "WTN_WIN.LCK";

class InstanceLock {
  public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock of folder; false when another front end holds it or
    // the lock file cannot be created there.
    bool acquire(const std::string& folder);
    bool held() const { return fd_ >= 0; }
    // After a refused acquire: true when another front end holds the lock,
    // false when the folder could not take the lock file at all (missing,
    // not a folder, not writable).
    bool held_elsewhere() const { return held_elsewhere_; }
    // After a refused acquire held elsewhere: the process number the holder
    // wrote into the lock file, 0 when it is not known.
    int holder() const { return holder_; }

  private:
    // Room for a process number and its line end.
    static constexpr int kHolderTextSize = 24;
    static int read_holder(int fd);

    int fd_ = -1;
    bool held_elsewhere_ = false;
    int holder_ = 0;
};

} // namespace wtn::mainwin
