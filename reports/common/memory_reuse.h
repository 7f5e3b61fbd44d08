// The report programs' label search builds an index of a figure's ink for
// each text it places and drops it again, megabytes at a time on a crowded
// figure. Left to its defaults the C library hands such blocks back to the
// system on every release and maps them anew on the next request, which
// costs more processor time than the search itself.
#pragma once

namespace wtn {

// Keeps memory the program frees for its own later requests (called once,
// first thing in a report program's main).
void keep_freed_memory_for_reuse();

} // namespace wtn
