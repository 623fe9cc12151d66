#include "programs/klinstal/klinstal.h"

#include "lib/frame/prompts.h"

namespace vorentis {
namespace {

constexpr const char* installation_directory = R"(C:\OZWL)";

/// The installer's screen, in the third title set.
void INSTSCREEN(Frame& frame) {
    const TitleSet titles = TITLESET({.CARRY3 = 3});
    frame.normal_colour();
    frame.screen.clear();
    BORDER2(frame.screen, frame.state.FGCOLOR, frame.state.BGCOLOR);
    frame.stress(1, 32, titles.spaced_title);
    frame.stress(3, 23, titles.maker_line);
    frame.stress(5, 29, "I N S T A L L A T I O N");
}

/// Asks for a diskette until its marker file is in the drive.
void DISKPROMPT(Frame& frame, int diskette) {
    const std::string number = std::to_string(diskette);
    while (!frame.disk.exists("KLIDENT" + number + ".NUM")) {
        INSTSCREEN(frame);
        frame.stress(15, 32, "INSERT DISK #" + number);
        frame.say(17, 25, "Strike a key when ready . . .");
        frame.keyboard.wait();
        frame.screen.clear();
    }
}

void farewell(Frame& frame, std::string_view news, int seconds) {
    INSTSCREEN(frame);
    frame.stress(15, 19, "K E S T R A V O   " + std::string(news));
    PAUSE(frame.machine, seconds);
    frame.screen.clear();
}

void prepare_directory(Machine& machine) {
    if (!machine.drives.is_directory(installation_directory)) machine.disk.make_directory(installation_directory);
    machine.drives.change_directory(installation_directory);
    try {
        // An older starter of this name would be run in place of the new one.
        machine.disk.rename("C:KLCOPY.com", "C:klcopy.old");
    } catch (const Error&) {
        return;
    }
}

/// Copies every file of the diskette, and reads each back.
void copy_diskette(Machine& machine) {
    for (const std::string& source : machine.drives.matching("*.*")) {
        const std::string target = "C:" + source.substr(source.rfind('\\') + 1);
        const std::string contents = machine.disk.read(source);
        machine.disk.write(target, contents);
        require(machine.disk.read(target) == contents, Fault::device_io);
    }
}

void install(Frame& frame) {
    DISKPROMPT(frame, 1);
    prepare_directory(frame.machine);
    frame.screen.clear();
    copy_diskette(frame.machine);
    const int diskettes = frame.disk.exists("KLDISK3.5") ? 3 : 5;
    for (int diskette = 2; diskette <= diskettes; ++diskette) {
        DISKPROMPT(frame, diskette);
        copy_diskette(frame.machine);
    }
}

}  // namespace

void KLINSTAL(Machine& machine) {
    // There is no shared state yet: the frame only lends its standard colours.
    Frame frame(machine, 0);
    CAPLOCK(machine, true);
    machine.run("VIDINIT");
    frame.screen.set_mode(VideoMode::text);
    INSTSCREEN(frame);
    frame.say_marked(15, 26, "READY TO INSTALL TO DRIVE {C:}");
    if (!ask_yes_no(frame, 17, 32, "PROCEED (Y/N) ", true)) return farewell(frame, "INSTALLATION TERMINATED", 4);

    try {
        install(frame);
    } catch (const Error& error) {
        frame.say(17, 21, "Strike a key to return to DOS . . . ");
        frame.screen.show_cursor(true);
        frame.keyboard.wait();
        frame.screen.set_mode(VideoMode::text);
        Machine::end(std::string("the installation failed: ") + error.what());
    }
    farewell(frame, "SUCCESSFULLY INSTALLED", 5);
}

}  // namespace vorentis
