/*
 * Keeps a folder for one program through a non-blocking flock on an open descriptor of it, which
 * stays in `held_` as long as the hold lasts.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace vorentis {
namespace {

// Device and inode together identify a folder, whatever path led to it.
bool same_folder(const Descriptor& one, const Descriptor& other) {
    struct stat first {};
    struct stat second {};
    return fstat(one.number(), &first) == 0 && fstat(other.number(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

bool FolderLock::claim(const Drives& drives, std::string_view directory) {
    return !drives.is_directory(directory) || claim(drives.host_path(directory));
}

bool FolderLock::claim(const std::string& host_folder) {
    // Opening follows the links, so that every name of the folder leads to the same hold.
    Descriptor folder = Descriptor::open(host_folder, O_RDONLY | O_DIRECTORY);
    // flock treats two openings as rivals even within one process, so a repeated claim would be
    // refused by this object's own hold.
    if (held_ && same_folder(held_, folder)) return true;
    if (flock(folder.number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) throw LockRefused();
        throw host_error();
    }
    // Only a lock that was obtained replaces the earlier hold; a refused claim leaves it in place.
    held_ = std::move(folder);
    return true;
}

bool FolderLock::holds(const std::string& host_folder) const {
    if (!held_) return false;
    try {
        return same_folder(held_, Descriptor::open(host_folder, O_RDONLY | O_DIRECTORY));
    } catch (const Error&) {
        return false;
    }
}

}  // namespace vorentis
