// Reading a file's bytes whole, for the sums the run record keeps and the
// fingerprint of the calculation input.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace wtn {

// The rest of an open file from where it stands, or nothing when a read fails.
std::optional<std::string> read_rest(std::FILE* file);

// The whole contents of the named file, or nothing when it cannot be opened
// or read.
std::optional<std::string> read_whole_file(const std::string& name);

} // namespace wtn
