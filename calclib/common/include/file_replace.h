// Writing a result file anew on every run of a program: under a temporary
// name in the same folder, renamed into place when it is complete.
#pragma once

#include <cstdio>
#include <string>

namespace wtn {

// Length the old contents are cut to when a file is opened for rewriting.
inline constexpr long kRewriteKeptLength = 1;

// The temporary name a file is written under: the name with ".TMP~" added,
// which no reader of the system takes for one of its files.
std::string temporary_name_of(const std::string& name);

// Opens name to be written from its start, as fopen(name, "wb") does, but
// writes under temporary_name_of(name): the existing file is moved there and
// written over (its old contents cut to one byte), or a file left there by a
// program killed earlier is, or one is created. close_rewrite renames it
// back into place, so a program killed part way leaves the previous
// complete file or none, never half a file under its name.
// Reusing the old file keeps the run fast: a new file renamed over an
// existing one makes the file system write it out at once, and creating
// files anew makes it search its inode table past every recently deleted
// inode (a chain run rewrites about a hundred files). A target that is no
// regular file (a device, a pipe, a link) is written where it is. Returns
// nullptr when the file cannot be opened for writing (the same cases as
// fopen: no permission, a folder...).
std::FILE* open_rewrite(const std::string& name);

// Flushes a file opened by open_rewrite(name), cuts it to the length
// written (files are written front to back), closes it and renames it into
// place. The length written, or -1 when the flush, the cut, the close or the
// rename failed; the file is then removed, so no half-written file is left.
long close_rewrite(std::FILE* file, const std::string& name);

// Closes a file opened by open_rewrite(name) whose writing failed and
// removes it: name is left absent rather than half written.
void abandon_rewrite(std::FILE* file, const std::string& name);

} // namespace wtn
