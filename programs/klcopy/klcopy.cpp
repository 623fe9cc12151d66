#include "programs/klcopy/klcopy.h"

#include "lib/frame/prompts.h"
#include "lib/klulib/frames.h"
#include "platform/text_reader.h"

namespace vorentis {
namespace {

constexpr int third_title_set = 3;
constexpr const char* installed_engine = R"(C:\ZHV\ZHVEXE\KLSECT.EXE)";

void install_engine(Disk& disk) {
    try {
        if (!disk.exists(installed_engine)) disk.write(installed_engine, disk.read("KLSECT.EXE"));
    } catch (const Error&) {
        // Without the contouring package's directory there are no maps, and no use for the engine.
        return;
    }
}

/// The colours and the Num Lock preference from the host's settings file KLSTAT, or else the standard ones.
COMVAR host_settings(Disk& disk) {
    try {
        TextReader reader(disk.read("KLSTAT"));
        // The first five values are the host's own business.
        reader.number();
        reader.text();
        reader.number();
        reader.text();
        reader.number();
        COMVAR state;
        for (int* setting : {&state.FGCOLOR, &state.BGCOLOR, &state.HICOLOR, &state.NUMLKPREF})
            *setting = reader.integer();
        return state;
    } catch (const Error&) {
        return {};
    }
}

}  // namespace

void KLCOPY(Machine& machine) {
    CAPLOCK(machine, true);
    // The menu hears no more of a cut-off save once this start has tried it, so the user must hear of it here.
    try {
        machine.disk.finish_committed_change();
    } catch (const Error& error) {
        const std::string text = cut_off_save_text(error);
        machine.screen.set_mode(VideoMode::text);
        machine.screen.colour(15, 0);
        machine.screen.print_at(24, 40 - (static_cast<int>(text.size()) - 1) / 2, text);
        PAUSE(machine, 4);
    }
    install_engine(machine.disk);
    machine.state = host_settings(machine.disk);
    if (machine.state.NUMLKPREF == 0) NUMLOCK(machine, false);
    machine.state.CARRY3 = third_title_set;
    machine.state.OKMARK = "COPY";
    try {
        machine.chain("KLMENU");
    } catch (const Error&) {
        machine.screen.set_mode(VideoMode::text);
        machine.screen.colour(15, 0);
        machine.screen.print_at(24, 28, "PROGRAM FILES NOT PRESENT");
        PAUSE(machine, 4);
        machine.screen.set_mode(VideoMode::text);
        Machine::end("PROGRAM FILES NOT PRESENT");
    }
}

}  // namespace vorentis
