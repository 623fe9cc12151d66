// vorentis: shows the screen, feeds the keys, and keeps the machine alive from one program to the next.

#include <dlfcn.h>
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "console/options.h"
#include "console/root.h"
#include "console/script.h"
#include "console/supervisor.h"
#include "console/terminal.h"
#include "console/window/window.h"
#include "platform/executables.h"

namespace vorentis::console {
namespace {

/// Null when there is no display.
std::unique_ptr<FrontEnd> open_window(SharedBlock& block) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return nullptr;
    // Loaded at run time, so a run with --script or --terminal does not need the window library.
    void* library = dlopen((installation_folder() + "/lib/libvorentis_window.so").c_str(), RTLD_NOW);
    // Once a display is announced, a library that does not load ends the run; there is no falling
    // back to the terminal.
    if (library == nullptr) throw Failure(dlerror());
    // The library stays loaded, because the code of the front end, its destructor included, lives
    // in it.
    const auto entry = reinterpret_cast<decltype(&vorentis_open_window)>(dlsym(library, "vorentis_open_window"));
    return std::unique_ptr<FrontEnd>(entry(block));
}

std::string read_script(const std::string& path) {
    try {
        // A pipe will do, but no script is longer than this: /dev/zero is not one.
        constexpr long longest_script = 16L << 20;
        return Descriptor::open(path, O_RDONLY).read_all(longest_script);
    } catch (const Error&) {
        throw Failure("cannot read the script " + path);
    }
}

// A script comes before any display. Without one the window is tried, then the terminal. With
// --terminal the window is never tried, even if there is no terminal.
std::unique_ptr<FrontEnd> open_front_end(const Options& options, SharedBlock& block) {
    if (options.script) {
        stop_scripts_on_signals();
        return std::make_unique<Script>(read_script(*options.script), block);
    }
    if (auto window = options.terminal ? nullptr : open_window(block)) return window;
    if (has_terminal()) return open_terminal(block);
    throw Failure(options.terminal ? "there is no terminal" : "there is no display, no terminal and no --script");
}

void enter_starting_directory(Drives& drives, const std::string& given) {
    const std::string directory = given.empty() ? system_directory : given;
    try {
        const std::string path = drives.full_path(directory);
        // The layout comes before the change of directory, so that what it puts on drive C is
        // there to be entered.
        if (path.starts_with('C')) lay_out_system(drives);
        drives.change_drive(path.front());
        drives.change_directory(path);
    } catch (const Error&) {
        throw Failure("there is no directory " + directory + " in " + drives.root());
    }
}

Status run(const Options& options) {
    const std::string root = std::filesystem::absolute(options.root);
    // The claim has to be a named variable to last for the whole run. Being declared first, it is
    // given up last, after the drives and the shared memory are gone.
    const Descriptor claim = claim_root(root);
    const SharedMemory memory;
    SharedBlock& block = memory.block();
    block.root.set(root);
    Drives drives(root, block.directories);
    // Done before a front end opens, so a wrong directory ends the run before any window appears.
    enter_starting_directory(drives, options.directory);
    // The front end lives until supervise returns or throws. It is therefore gone before main
    // writes an error message.
    return supervise(memory, *open_front_end(options, block), options.program);
}

int complain(std::string_view text, Status status) {
    // The text is printed up to its null character, so a caller must pass a whole C string, not a
    // slice.
    std::fprintf(stderr, "vorentis: %s%s", text.data(), text.ends_with('\n') ? "" : "\n");
    return static_cast<int>(status);
}

}  // namespace
}  // namespace vorentis::console

int main(int argc, char** argv) {
    using namespace vorentis::console;
    try {
        return static_cast<int>(run(parse_options({argv + 1, argv + argc})));
    } catch (const Failure& failure) {
        // This handler has to stand before the general one, which would also catch a Failure but
        // lose its status.
        return complain(failure.what(), failure.status);
    } catch (const std::exception& error) {
        return complain(error.what(), Status::failed);
    }
}
