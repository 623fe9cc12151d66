/*
 * Finds the host file to execute for a program named on the drives. A file of at most 64 bytes
 * that opens with the signature is a card, whose name leads to bin/ in the installation folder;
 * another file must itself be executable.
 */
#include "platform/executables.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/descriptor.h"
#include "platform/text_reader.h"
#include "platform/values.h"

namespace vorentis {
namespace {

constexpr std::string_view signature = "VORENTIS PROGRAM ";
constexpr long longest_program_card = 64;

std::optional<std::string> if_executable(const std::string& host_path) {
    return access(host_path.c_str(), X_OK) == 0 ? std::optional(host_path) : std::nullopt;
}

}  // namespace

std::string installation_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::optional<std::string> find_executable(const Drives& drives, std::string_view program) {
    const std::string path = std::string(program) + (upper_case(program).ends_with(".EXE") ? "" : ".EXE");
    if (!drives.is_file(path)) return std::nullopt;
    const std::string host_path = drives.host_path(path);
    const Descriptor file = Descriptor::open(host_path, O_RDONLY);
    // A longer file is not read: its empty card fails the signature test below, so the file counts
    // as an executable itself.
    const std::string card = file.size() <= longest_program_card ? file.read_all() : "";
    if (!card.starts_with(signature)) return if_executable(host_path);

    const std::string name = TextReader(card).line().substr(signature.size());
    // Without slashes or dots, the name on a card cannot lead out of bin/.
    const bool plain = !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == name.npos;
    return plain ? if_executable(installation_folder() + "/bin/" + name) : std::nullopt;
}

}  // namespace vorentis
