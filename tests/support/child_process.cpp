/*
 * Runs a program in a forked child with standard input, output and error sent to temporary files,
 * then reports how it ended and what it wrote. run_child creates the three files before forking,
 * so the child only opens them by name. The child sets its folder, environment and file size limit
 * before execv. The parent may first poll a file for a text, then sleep the kill delay and send
 * SIGKILL, and reaps the child exactly once before reading and removing the files. run_offscreen
 * fills a ChildRun and forces Qt's offscreen platform.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wtn::test {
namespace {

std::string temp_file(const std::string& content) {
    char name[] = "/tmp/wtn_child_XXXXXX";
    // mkstemp replaces the XXXXXX in name in place, so name is the created file's path when it is
    // returned.
    int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("cannot create a temporary file");
    // Empty content writes nothing, so the output and error files start empty; a short write
    // counts as a failure.
    if (!content.empty() &&
        write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
        close(fd);
        throw std::runtime_error("cannot write a temporary file");
    }
    close(fd);
    return name;
}

std::string slurp_and_remove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::remove(path.c_str());
    return ss.str();
}

// Waits until file holds text after its first offset bytes or the child pid
// ends; true when the child ended (its status in status), false when the
// text was found.
bool wait_for_text(pid_t pid, const std::string& file, const std::string& text, std::size_t offset,
                   int& status) {
    constexpr long kPollNanoseconds = 50000;
    for (;;) {
        // With WNOHANG this returns 0 while the child runs. Once it reaps the child, status is
        // filled, and the caller must not wait again.
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) return true;
        if (ended < 0 && errno != EINTR) throw std::runtime_error("waiting for the child failed");
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The whole file is read again on each poll. Matches starting before offset are ignored:
        // with offset 100, a text already in the first 100 bytes does not count.
        if (bytes.str().find(text, offset) != std::string::npos) return false;
        // This is 50 microseconds between polls.
        timespec rest{0, kPollNanoseconds};
        nanosleep(&rest, nullptr);
    }
}

} // namespace

ChildResult run_child(const ChildRun& run) {
    const std::string in_path = temp_file(run.stdin_text);
    const std::string out_path = temp_file("");
    const std::string err_path = temp_file("");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Every setup failure in the child exits with 127, the same code a failed execv gives.
        // _exit skips the atexit handlers and stdio buffers copied from the test process.
        if (!run.work_dir.empty() && chdir(run.work_dir.c_str()) != 0) _exit(127);
        // Unsetting runs before setting, so a name in both lists ends up set.
        for (const auto& name : run.unset_env)
            unsetenv(name.c_str());
        for (const auto& [name, value] : run.env)
            setenv(name.c_str(), value.c_str(), 1);
        int in = open(in_path.c_str(), O_RDONLY);
        // O_TRUNC without O_CREAT is enough because temp_file already created these files.
        int out = open(out_path.c_str(), O_WRONLY | O_TRUNC);
        int err = open(err_path.c_str(), O_WRONLY | O_TRUNC);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // The limit also covers the redirected output and error files opened above.
        if (run.file_size_limit >= 0) {
            const rlimit limit{static_cast<rlim_t>(run.file_size_limit),
                               static_cast<rlim_t>(run.file_size_limit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(run.program.c_str()));
        for (const auto& a : run.args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(run.program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    bool ended = false;
    // Here the delay counts from the moment the text appears. If the child ends first, ended is
    // true and status is already filled, so the child is neither killed nor waited for again.
    if (run.kill_after_microseconds >= 0 && !run.kill_from_file.empty())
        ended = wait_for_text(pid, run.work_dir + "/" + run.kill_from_file, run.kill_from_text,
                              run.kill_from_offset, status);
    if (run.kill_after_microseconds >= 0 && !ended) {
        const long micros = run.kill_after_microseconds;
        // For example, 1500000 microseconds gives {1, 500000000}.
        timespec rest{static_cast<std::time_t>(micros / 1000000),
                      static_cast<long>(micros % 1000000) * 1000};
        // nanosleep stores the remaining time in rest, so a sleep interrupted by a signal resumes
        // with only what is left.
        while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
        }
        // A child that has ended is still ours to wait for, so the signal
        // cannot reach another process.
        kill(pid, SIGKILL);
    }
    // A signal caught by the test process interrupts the wait; status then
    // holds nothing, and reading it would report a zero exit for any child.
    while (!ended && waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waiting for the child failed");
    }
    ChildResult result;
    // If neither macro holds, the defaults -1 and 0 stay. A killed child reports signal 9 with
    // exit_code -1.
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    std::remove(in_path.c_str());
    result.out = slurp_and_remove(out_path);
    result.err = slurp_and_remove(err_path);
    return result;
}

ChildResult run_offscreen(const std::string& program, std::vector<std::string> args,
                          const std::string& work_dir, std::map<std::string, std::string> env) {
    ChildRun child;
    child.program = program;
    child.args = std::move(args);
    child.work_dir = work_dir;
    child.env = std::move(env);
    // This is set after the caller's env is moved in, so it overrides any QT_QPA_PLATFORM the
    // caller gave.
    child.env["QT_QPA_PLATFORM"] = "offscreen";
    return run_child(child);
}

} // namespace wtn::test
