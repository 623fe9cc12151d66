/*
 * Gives the tests the host folders of sources and built programs.
 */
#include "platform/executables.h"
#include "tests/support/workspace.h"

namespace vorentis {

std::string source_folder() { return SOURCE_FOLDER; }
std::string build_folder() { return installation_folder(); }

}  // namespace vorentis
