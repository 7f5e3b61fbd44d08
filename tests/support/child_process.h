// Runs a program as a child process, as the front end's run chain does, and
// collects what it wrote and how it ended.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace wtn::test {

struct ChildRun {
    std::string program;                    // absolute path
    std::vector<std::string> args;          // without the program name
    std::string work_dir;                   // current folder of the child
    std::map<std::string, std::string> env; // added to (or replacing) the environment
    std::vector<std::string> unset_env;     // removed from the environment
    std::string stdin_text;                 // fed to standard input
    // When not negative, the child is killed (SIGKILL) this many
    // microseconds after it was started, unless it has ended by then.
    long kill_after_microseconds = -1;
    // With kill_after_microseconds: when not empty, the delay counts from
    // the moment the file of this name in work_dir first holds kill_from_text
    // after its first kill_from_offset bytes (polled; a child that ends
    // before is not killed).
    std::string kill_from_file{};
    std::string kill_from_text{};
    std::size_t kill_from_offset = 0;
    // When not negative, the largest file in bytes the child may write
    // (RLIMIT_FSIZE): a write beyond it fails as on a full disk. Standard
    // output and error are files too, so it leaves room for the messages.
    long file_size_limit = -1;
};

struct ChildResult {
    int exit_code = -1; // -1 when the child did not exit normally
    int signal = 0;     // the signal that ended it, if any
    std::string out;    // standard output
    std::string err;    // standard error
};

ChildResult run_child(const ChildRun& run);

// Runs a tool (the viewer, pdftotext, pdftoppm) in work_dir with Qt on its
// offscreen platform, so a viewer run needs no display.
ChildResult run_offscreen(const std::string& program, std::vector<std::string> args,
                          const std::string& work_dir, std::map<std::string, std::string> env = {});

} // namespace wtn::test
