#pragma once

#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/drives.h"

namespace vorentis {

/// The disk of a folder cannot lock it, as some network and foreign disks cannot: it cannot keep a second program
/// off the files in it. Error 75, the error of a file that cannot be shared.
struct LockRefused : Error {
    explicit LockRefused(int line = __builtin_LINE()) : Error(Fault::path_access, line) {}
};

/// A hold on a folder, so that one program at a time changes the files in it: other programs respect it, whether
/// they run under this console, another one, or another root that links the same folder. It is let go when the
/// program ends or chains the next, and when it goes.
class FolderLock {
public:
    /// Holds the folder of a DOS directory. False when another program holds it. A missing folder needs no hold.
    /// `LockRefused` when its disk cannot lock it.
    bool claim(const Drives& drives, std::string_view directory);
    /// The same for a folder of the host, which must be there.
    bool claim(const std::string& host_folder);
    /// Whether this is the hold on that folder of the host, under whichever of its names.
    bool holds(const std::string& host_folder) const;

private:
    Descriptor held_;
};

}  // namespace vorentis
