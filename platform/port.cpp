#include "platform/port.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace vorentis {

Descriptor open_port(const std::string& host_path, int access, Fault not_ready) {
    constexpr int flags = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Were the program a reader of its own pipe, the pipe would take whatever it is sent, into nowhere.
    struct stat target {};
    if (stat(host_path.c_str(), &target) == 0 && S_ISFIFO(target.st_mode)) access = O_WRONLY;
    const auto open_existing = [&] { return Descriptor(::open(host_path.c_str(), access | flags)); };

    Descriptor port = open_existing();
    // O_EXCL refuses to make a file at the far end of a link.
    if (!port && errno == ENOENT) port = Descriptor(::open(host_path.c_str(), access | flags | O_CREAT | O_EXCL, 0666));
    // Another program may have made the file in the meantime.
    if (!port && errno == EEXIST) port = open_existing();
    require(static_cast<bool>(port), not_ready);
    return port;
}

}  // namespace vorentis
