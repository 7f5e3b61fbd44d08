// One batch program at a time in a work folder: an advisory lock on the
// current folder itself, held while the program runs and released by the
// system when the process ends, however it ends. Two chains started in one
// folder cannot interleave their programs' writes; that the programs of a
// chain compute one input is the run record's part (run_record.h).
#pragma once

namespace wtn {

class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of the current folder; false when another program
    // holds it. A folder that cannot be opened is not locked and gives true:
    // the program's own file messages then tell what is wrong.
    bool take();

  private:
    int fd_ = -1;
};

} // namespace wtn
