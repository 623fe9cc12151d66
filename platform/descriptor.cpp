/*
 * Wraps the host's open, read and write calls so that a failure is thrown as a numbered error
 * taken from `errno`. Opening yields a descriptor that closes itself, and `read_all` builds on
 * `size` and `read_into`. Reads and writes go on from the file's current position, so successive
 * calls carry on where the last one stopped.
 */
#include "platform/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vorentis {

// Call it straight after the failed call, since a later one may overwrite `errno`. Codes not
// listed, such as EACCES, become a path access error.
Error host_error(int line) {
    switch (errno) {
    case ENOENT: return Error(Fault::file_not_found, line);
    case ENOTDIR: return Error(Fault::path_not_found, line);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Error(Fault::disk_full, line);
    case EROFS: return Error(Fault::write_protected, line);
    case EMFILE:
    case ENFILE: return Error(Fault::too_many_files, line);
    case ENAMETOOLONG: return Error(Fault::bad_file_name, line);
    case ENOMEM: return Error(Fault::out_of_memory, line);
    case ENODEV:
    case ENXIO:
    case ESTALE: return Error(Fault::disk_not_ready, line);
    case EIO: return Error(Fault::device_io, line);
    default: return Error(Fault::path_access, line);
    }
}

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

Descriptor Descriptor::open(const std::string& host_path, int flags) {
    Descriptor file(::open(host_path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666));
    if (!file) throw host_error();
    return file;
}

Descriptor Descriptor::open_plain_file(const std::string& host_path, int flags) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    Descriptor file = open(host_path, flags | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.number(), &status) != 0) throw host_error();
    // Checked on the open file rather than on its path, so another file cannot take its place in
    // between.
    require(S_ISREG(status.st_mode), Fault::path_access);
    require(status.st_size <= largest_file, Fault::out_of_memory);
    if (fcntl(file.number(), F_SETFL, fcntl(file.number(), F_GETFL) & ~O_NONBLOCK) != 0) throw host_error();
    return file;
}

long Descriptor::size() const {
    struct stat status {};
    if (fstat(number_, &status) != 0) throw host_error();
    return status.st_size;
}

std::string Descriptor::read_all(long most) const {
    const auto limit = static_cast<std::size_t>(most);
    // The 256 spare bytes let a steady file end inside the first read: 1000 bytes fill 1000 of
    // 1256, and the loop is skipped.
    std::string bytes(std::min(size(), most) + 256, '\0');
    std::size_t filled = read_into(bytes);
    // A file that grows while it is read, or a pipe, is read on in larger room until it ends or passes the limit.
    while (filled == bytes.size() && filled <= limit) {
        bytes.resize(2 * filled);
        filled += read_into(std::span(bytes).subspan(filled));
    }
    require(filled <= limit, Fault::out_of_memory);
    bytes.resize(filled);
    return bytes;
}

// A count below the room given means the file ended, as short reads are continued and interrupted
// ones repeated.
std::size_t Descriptor::read_into(std::span<char> bytes) const {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(number_, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) throw host_error();
        if (count > 0) filled += count;
    }
    return filled;
}

void Descriptor::write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = write(number_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) throw host_error();
        // A write may take only part: after 4 of 10 bytes, the next starts at the fifth.
        if (count > 0) bytes.remove_prefix(count);
    }
}

}  // namespace vorentis
