/*
 * Reads the command line in one pass over the arguments, with every mistake ending in the same
 * usage text.
 */
#include "console/options.h"

#include "console/failure.h"
#include "console/root.h"

namespace vorentis::console {

Options parse_options(const std::vector<std::string>& arguments) {
    const auto wrong = [] {
        return Failure("usage: vorentis [--root DIR] [--cd DOSPATH] [--terminal | --script FILE] [PROGRAM]");
    };
    Options options{.root = default_root()};
    // The program has a default name, so its text cannot tell whether one was given.
    bool program_named = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Moves the loop's own iterator on, so the value is not read again as an option. It is
        // taken as it stands: "--root --terminal" names a folder "--terminal".
        const auto value = [&] {
            if (++argument == arguments.end()) throw wrong();
            return *argument;
        };
        if (*argument == "--root") {
            options.root = value();
        } else if (*argument == "--cd") {
            options.directory = value();
        } else if (*argument == "--script") {
            options.script = value();
        } else if (*argument == "--terminal") {
            options.terminal = true;
        } else if (argument->starts_with('-') || program_named) {
            throw wrong();
        } else {
            options.program = *argument;
            program_named = true;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.terminal && options.script) throw wrong();
    return options;
}

}  // namespace vorentis::console
