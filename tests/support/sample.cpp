/*
 * Builds the sample road by running host commands one after another; a command that exits with
 * anything but 0 becomes an exception that carries its error text.
 */
#include "tests/support/sample.h"

#include <stdexcept>

#include "lib/frame/state_file.h"
#include "tests/support/host.h"

namespace vorentis {
namespace {

std::string output_of(const std::vector<std::string>& command) {
    const ConsoleRun run = run_command(command);
    if (run.status != 0) throw std::runtime_error(command.back() + ": " + run.errors);
    return run.output;
}

}  // namespace

void load_sample(Workspace& workspace) {
    output_of({source_folder() + "/sample/make", workspace.root, build_folder()});
    run_sample_script(workspace, "volumes");
    TextReader stored(workspace.disk.read(KLCOMVAR));
    // The programs ran in processes of their own, so the state they stored has to be read back
    // into the workspace.
    workspace.state = read_state(stored);
}

std::string run_sample_script(Workspace& workspace, const std::string& name) {
    return output_of({build_folder() + "/bin/vorentis", "--root", workspace.root, "--script",
                      source_folder() + "/sample/" + name + ".keys"});
}

}  // namespace vorentis
