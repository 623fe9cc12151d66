/*
 * Chooses the host folder that holds the drives, locks it for one console and fills its drive C:
 * on first use. claim_root has to come first, since it makes the folder for C: that lay_out_system
 * builds in. C:\OZWL doubles as the mark of a finished lay-out, so it is made last.
 */
#include "console/root.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "console/failure.h"
#include "platform/executables.h"

namespace vorentis::console {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string default_root() {
    // A variable that is set but empty counts as unset.
    if (std::string root = environment("VORENTIS_ROOT"); !root.empty()) return root;
    const std::string data = environment("XDG_DATA_HOME");
    return (data.empty() ? environment("HOME") + "/.local/share" : data) + "/vorentis";
}

Descriptor claim_root(const std::string& root) {
    fs::create_directories(root);
    Descriptor folder = Descriptor::open(root, O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a second console fail at once instead of waiting. The lock belongs to the open
    // folder, so closing the returned descriptor releases it.
    if (flock(folder.number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) throw Failure("another console is using " + root);
        throw Failure("the disk of " + root + " cannot lock folders (" + std::strerror(errno) +
                      "), so no console can keep others off the root there");
    }
    CurrentDirectories none;
    fs::create_directory(Drives(root, none).host_path(R"(C:\)"));
    return folder;
}

void lay_out_system(const Drives& drives) {
    if (drives.is_directory(system_directory)) return;
    const fs::path shipped = installation_folder() + "/share/system";
    for (const char* directory : {R"(C:\MGW)", R"(C:\MGW\MALDOREX)", R"(C:\ZHV)", R"(C:\ZHV\ZHVEXE)"}) {
        fs::create_directory(drives.host_path(directory));
    }
    const std::string link = drives.host_path(R"(C:\MGW\MALDOREX\EXE)");
    // The link dangles until the rename below, so its own status is asked. Following it would
    // report nothing there after a lay-out that was cut short, and making it again would fail.
    if (!fs::exists(fs::symlink_status(link))) fs::create_directory_symlink("../../OZWL", link);
    if (const fs::path engine = shipped / "KLSECT.EXE"; fs::exists(engine)) {
        fs::copy(engine, drives.host_path(R"(C:\ZHV\ZHVEXE\KLSECT.EXE)"), fs::copy_options::skip_existing);
    }

    // The directory appears last and whole, so a lay-out that was cut short is simply done again.
    const std::string draft = drives.host_path(R"(C:\)") + "/.OZWL.new";
    fs::copy(shipped, draft, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::rename(draft, drives.host_path(system_directory));
}

}  // namespace vorentis::console
