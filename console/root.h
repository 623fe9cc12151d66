#pragma once

#include <string>

#include "platform/descriptor.h"
#include "platform/drives.h"

namespace vorentis::console {

/// The directory that the programs are installed and started in.
inline constexpr const char* system_directory = R"(C:\OZWL)";

/// `$VORENTIS_ROOT`, else "vorentis" in the user's data folder.
std::string default_root();

/// Makes the root and its drive C: if need be, and keeps other consoles off it while the result lives.
Descriptor claim_root(const std::string& root);

/// Unless C:\OZWL is there: puts the programs, the library files and the engine on drive C:, overwriting nothing.
void lay_out_system(const Drives& drives);

}  // namespace vorentis::console
