/*
 * Holds a work file in a growable memory buffer from open_memstream: the constructor opens it,
 * clear rewinds it (or reopens it) between candidates, save_as copies the bytes to disk through
 * open_rewrite, and the destructor frees the buffer.
 */
#include "memory_file.h"

#include "file_replace.h"
#include "run_record.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace wtn {

MemoryFile::MemoryFile() {
    open();
}

MemoryFile::~MemoryFile() {
    close();
}

void MemoryFile::open() {
    stream_ = open_memstream(&buffer_, &size_);
    if (stream_ == nullptr) throw std::bad_alloc();
}

void MemoryFile::close() {
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    // The stream leaves its buffer to the caller, so it is freed after fclose.
    std::free(buffer_);
    buffer_ = nullptr;
    size_ = 0;
}

void MemoryFile::clear() {
    // Writing again from the start keeps the buffer the earlier candidate
    // grew: the stream's size follows its position.
    if (std::fflush(stream_) == 0 && std::fseek(stream_, 0, SEEK_SET) == 0) return;
    close();
    open();
}

void set_aside(const std::string& name) {
    const std::string temporary = temporary_name_of(name);
    // When the move fails, the old file is deleted instead, so no earlier input stays under name.
    if (std::rename(name.c_str(), temporary.c_str()) != 0) std::remove(name.c_str());
}

void remove_set_aside(const std::string& name) {
    std::remove(temporary_name_of(name).c_str());
}

bool MemoryFile::save_as(const std::string& name) {
    // Flushing brings buffer_ and size_ up to every byte written; without it the copy could miss
    // pending bytes.
    if (std::fflush(stream_) != 0) return false;
    std::FILE* file = open_rewrite(name);
    if (file == nullptr) return false;
    if (std::fwrite(buffer_, 1, size_, file) != size_) {
        abandon_rewrite(file, name);
        return false;
    }
    return close_rewrite(file, name) >= 0 &&
           note_finished_file(name, std::string_view(buffer_, size_));
}

} // namespace wtn
