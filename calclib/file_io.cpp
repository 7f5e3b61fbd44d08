#include "file_io.h"

#include "error_messages.h"
#include "program_stop.h"
#include "run_record.h"
#include "whole_file_read.h"

#include <cerrno>
#include <exception>
#include <sys/stat.h>

namespace wtn {

namespace {

// Puts a written file in place and notes it in the run record; false when
// it could not be written whole, or the record could not list it.
bool put_in_place(std::FILE* file, const std::string& name) {
    if (std::ferror(file) != 0) {
        abandon_rewrite(file, name);
        return false;
    }
    const long length = close_rewrite(file, name);
    if (length < 0) return false;
    return note_finished_file(name, read_whole_file(name).value_or(std::string()));
}

} // namespace

void FileCloser::operator()(std::FILE* file) const {
    if (file == nullptr) return;
    if (rewritten.empty())
        std::fclose(file);
    else if (std::uncaught_exceptions() > 0)
        abandon_rewrite(file, rewritten);
    else
        put_in_place(file, rewritten);
}

namespace {

// Only regular files are results: a folder or a device put under a result's
// name is the user's.
RemovedOnStop::Stamp stamp_of(const std::string& name) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return {true, static_cast<unsigned long long>(status.st_ino),
            static_cast<long long>(status.st_size),
            static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}

} // namespace

RemovedOnStop::RemovedOnStop(std::initializer_list<const char*> names)
    : names_(names.begin(), names.end()), unwinding_(std::uncaught_exceptions()) {
    for (const std::string& name : names_)
        before_.push_back(stamp_of(name));
}

RemovedOnStop::~RemovedOnStop() {
    if (std::uncaught_exceptions() <= unwinding_) return;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const Stamp now = stamp_of(names_[i]);
        if (now.present && !(now == before_[i])) std::remove(names_[i].c_str());
        if (stamp_of(temporary_name_of(names_[i])).present)
            std::remove(temporary_name_of(names_[i]).c_str());
    }
}

CFile open_file(const std::string& name, const char* mode) {
    if (mode[0] == 'w') {
        std::FILE* file = open_rewrite(name);
        if (file == nullptr) return CFile(nullptr, FileCloser{});
        return CFile(file, FileCloser{name});
    }
    std::string binary_mode;
    for (const char* m = mode; *m != '\0'; ++m) {
        if (*m != 't' && *m != 'b') binary_mode += *m;
    }
    binary_mode += 'b';
    std::FILE* file = std::fopen(name.c_str(), binary_mode.c_str());
    // A file an earlier run left and this run did not write is, for this
    // run, not there: its values belong to another input.
    if (file != nullptr && binary_mode[0] == 'r' && !readable_in_run(name, file)) {
        std::fclose(file);
        errno = ENOENT;
        return CFile(nullptr, FileCloser{});
    }
    return CFile(file);
}

CFile open_or_stop(const std::string& name, const char* mode) {
    CFile file = open_file(name, mode);
    if (!file) stop_with_error("印字用ファイル(" + name + ")がオープンできません.");
    return file;
}

bool close_written(CFile& file) {
    if (!file) return true;
    const std::string name = file.get_deleter().rewritten;
    std::FILE* stream = file.release();
    if (name.empty()) {
        const bool failed = std::ferror(stream) != 0;
        return std::fclose(stream) == 0 && !failed;
    }
    return put_in_place(stream, name);
}

void close_written_or_stop(CFile& file, const std::string& name) {
    if (!close_written(file))
        stop_with_error("(ERROR)-ファイル(" + name + ")の書き込みに失敗しました.");
}

} // namespace wtn
