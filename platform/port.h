#pragma once

#include <string>

#include "platform/descriptor.h"
#include "platform/error.h"

namespace vorentis {

/// Opens a port of the root, `ROOT/LPT1` or `ROOT/COMn`, for `access` (O_WRONLY or O_RDWR), never blocking: the
/// device or pipe that the name links to, or else a plain file of that name, made when nothing is there.
/// What a link points at is never made, so a link to a device that is unplugged stays a port that is not ready.
/// A pipe is opened to be written alone, so that one that nobody reads is not ready either. Both are `not_ready`.
Descriptor open_port(const std::string& host_path, int access, Fault not_ready);

}  // namespace vorentis
