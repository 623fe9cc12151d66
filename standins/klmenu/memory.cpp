/*
 * Keeps the menu's state in a file and a title and unit mark beside each project's data. At the
 * start the state comes from the record handed over, or else from the file, or else from built-in
 * defaults; later it is written back when its text has changed.
 */
#include "standins/klmenu/memory.h"

#include "lib/frame/state_file.h"
#include "platform/values.h"
#include "standins/klmenu/choices.h"

namespace vorentis::klmenu {
namespace {

COMVAR stored_state(Disk& disk) {
    try {
        TextReader reader(disk.read(KLCOMVAR));
        return read_state(reader);
    } catch (const Error&) {
        // Nothing in a missing or damaged state file is more than a minute's typing.
        COMVAR state{.DATADIR = R"(C:\DATA\)", .PAGELEN = 60, .PLOTTERID = plotters().front().PLOTTERID, .PLOTPORT = 1};
        set_units(state, true);
        return state;
    }
}

}  // namespace

std::optional<ProjectCard> read_card(const DataFiles& files) {
    auto reader = files.open_if_present("JOB");
    if (!reader) return std::nullopt;
    // Braces evaluate from left to right, so the title is read before the unit mark, in the order
    // `write_card` writes them. Any mark other than FT counts as metres.
    return ProjectCard{reader->text(), reader->text() == "FT"};
}

void write_card(const DataFiles& files, const ProjectCard& card) {
    files.disk.write(files.path("JOB"), written_line(card.title, card.feet ? "FT" : " M"));
}

COMVAR starting_state(Machine& machine) {
    const COMVAR& given = machine.state;
    // A program that could not read the state file hands over a record without units.
    COMVAR state = given.OKMARK == "OK" && !given.LENFMT.empty() ? given : stored_state(machine.disk);
    // The mark COPY is not OK, so the state above came from the file, and these fields are laid
    // over it.
    if (given.OKMARK == "COPY") {
        state.CARRY3 = given.CARRY3;
        state.FGCOLOR = given.FGCOLOR;
        state.BGCOLOR = given.BGCOLOR;
        state.HICOLOR = given.HICOLOR;
        state.NUMLKPREF = given.NUMLKPREF;
    }
    state.OKMARK = "OK";
    state.RUNMODE = 0;
    return state;
}

void store_state(Machine& machine) {
    const std::string line = state_line(machine.state);
    // A missing file compares unequal, and so is written.
    if (machine.disk.read_if_present(KLCOMVAR) == line) return;
    make_directories(machine, R"(\MGW\MALDOREX)");
    machine.disk.write(KLCOMVAR, line);
}

void make_directories(Machine& machine, const std::string& path) {
    const std::string full = machine.drives.full_path(path) + '\\';
    // The search starts behind the root, as in C:\, and the added final backslash brings in the
    // last directory. For C:\MGW\MALDOREX it tries C:\MGW, then C:\MGW\MALDOREX, so a parent
    // exists before its child.
    for (auto end = full.find('\\', 3); end != std::string::npos; end = full.find('\\', end + 1)) {
        const std::string directory = full.substr(0, end);
        if (!machine.drives.is_directory(directory)) machine.disk.make_directory(directory);
    }
}

}  // namespace vorentis::klmenu
