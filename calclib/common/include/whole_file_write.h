// Replacing a file the user named (a project, an exported report) whole: the
// new bytes go to a temporary file beside it and take its name only when
// every byte is on disk, so a failure or a kill at any moment leaves the
// earlier file as it was or the new one complete.
#pragma once

#include <string>
#include <string_view>

namespace wtn {

enum class WholeFileWrite {
    written,
    not_permitted, // the existing file may not be written by this user
    cannot_create, // no temporary file can be made beside it (no folder, no right)
    write_failed,  // a write, the flush to disk or the rename failed
};

// Writes bytes as the whole new contents of path, first under the name
// path + ".tmp~", which the writer holds locked until it is renamed. An
// existing file keeps its permission bits, and one reached by a link is
// replaced where the link leads, so the link stays a link. On any failure
// (a full disk, a file-size limit) the temporary file is removed and path
// is untouched. Temporary files of path's kind (its extension) that no
// writer holds, left beside it by a writer killed before, are removed
// first; a temporary file another writer is writing gives cannot_create.
WholeFileWrite replace_file_whole(const std::string& path, std::string_view bytes);

} // namespace wtn
