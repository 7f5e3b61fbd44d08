// Opening, closing and clearing for the batch programs' files and work areas.
#pragma once

#include "file_replace.h"

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace wtn {

// Closes a C stream. One opened for rewriting (rewritten holds its name) is
// put in place (close_rewrite); when it is a page, template or drawing it is
// noted in the run record (run_record.h). One whose write failed is removed
// instead (abandon_rewrite), and so is one a stop unwinds past before its
// writer closed it: a file the program had not finished is no result, and a
// cut file or a page holding its title alone must not pass for one.
struct FileCloser {
    std::string rewritten;
    void operator()(std::FILE* file) const;
};
// An open C stream that is closed when it goes out of scope, also when a
// fatal condition unwinds to main.
using CFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens name with the C mode text ("wt", "rb", ...). Text modes are taken as
// binary, since line ends are handled by the readers and writers themselves.
// A write mode ("w...") writes the file anew under its temporary name
// (open_rewrite), renamed into place when it is closed.
// Returns an empty CFile when the file cannot be opened.
CFile open_file(const std::string& name, const char* mode);

// Opens name or stops the program after the box
// "印字用ファイル(name)がオープンできません.".
CFile open_or_stop(const std::string& name, const char* mode);

// Flushes and closes a file that was written, putting it in place. False,
// with the file removed, when a write, the close or the rename failed, so a
// writer never reports a half-written file as written.
bool close_written(CFile& file);

// Flushes and closes a file that was written; a failed write stops the program
// with a message naming the file, so no result file is left half written
// without the user knowing.
void close_written_or_stop(CFile& file, const std::string& name);

// The files that together make a program's result: a program that stops
// while one is in scope removes those of them it wrote, so a refused run
// leaves no part of its result (a case finished before the refusal, an
// exchange file) that reads as one. A file it did not touch, such as the
// result of an earlier program, stays as it was. A program that ends
// normally keeps them all.
class RemovedOnStop {
  public:
    explicit RemovedOnStop(std::initializer_list<const char*> names);
    ~RemovedOnStop();
    RemovedOnStop(const RemovedOnStop&) = delete;
    RemovedOnStop& operator=(const RemovedOnStop&) = delete;

    // A file as it stood when the program began: its identity, size and
    // time of last change, empty when there was none.
    struct Stamp {
        bool present = false;
        unsigned long long inode = 0;
        long long size = 0;
        long long changed_ns = 0;
        bool operator==(const Stamp&) const = default;
    };

  private:
    std::vector<std::string> names_;
    std::vector<Stamp> before_;
    int unwinding_ = 0;
};

// Largest work area the calculation clears in one piece; a larger request is
// refused with ErrorCode::ZeroFillTooLarge.
inline constexpr std::size_t kZeroFillLimit = 65000;

} // namespace wtn
