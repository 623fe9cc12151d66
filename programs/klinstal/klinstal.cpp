#include "programs/klinstal/klinstal.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "lib/frame/prompts.h"

namespace vorentis {
namespace {

constexpr const char* installation_directory = R"(C:\OZWL)";

/// The libraries that users add to, with the names under which their own versions are kept.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> user_libraries{{
    {"KLTRNSFR.LIB", "KLTRNSFR.OLD"},
    {"KLLABELS.LIB", "KLLABELS.OLD"},
}};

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

void farewell(Frame& frame, std::string_view news, int seconds, const std::vector<std::string>& more_news = {}) {
    INSTSCREEN(frame);
    frame.stress(15, 19, "K E S T R A V O   " + std::string(news));
    for (int row = 17; const std::string& line : more_news) frame.say(row++, 19, line);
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

/// A library that the user has changed is kept under its old name before the diskette's replaces it. Returns
/// the news of it, if any.
std::string keep_users_library(Machine& machine, const std::string& name, const std::string& shipped) {
    const auto* library =
        std::ranges::find(user_libraries, name, &std::pair<std::string_view, std::string_view>::first);
    if (library == user_libraries.end()) return {};
    const auto users = machine.disk.read_if_present("C:" + name);
    if (!users || *users == shipped) return {};
    machine.disk.write("C:" + std::string(library->second), *users);
    return "YOUR " + name + " IS KEPT AS " + std::string(library->second);
}

/// Copies every file of the diskette, and reads each back. Returns the news of the libraries kept.
std::vector<std::string> copy_diskette(Machine& machine) {
    std::vector<std::string> news;
    for (const std::string& source : machine.drives.matching("*.*")) {
        const std::string name = source.substr(source.rfind('\\') + 1);
        const std::string target = "C:" + name;
        const std::string contents = machine.disk.read(source);
        if (std::string kept = keep_users_library(machine, name, contents); !kept.empty()) news.push_back(kept);
        machine.disk.write(target, contents);
        require(machine.disk.read(target) == contents, Fault::device_io);
    }
    return news;
}

/// Returns the news of the libraries kept.
std::vector<std::string> install(Frame& frame) {
    DISKPROMPT(frame, 1);
    prepare_directory(frame.machine);
    frame.screen.clear();
    std::vector<std::string> news = copy_diskette(frame.machine);
    const int diskettes = frame.disk.exists("KLDISK3.5") ? 3 : 5;
    for (int diskette = 2; diskette <= diskettes; ++diskette) {
        DISKPROMPT(frame, diskette);
        std::ranges::move(copy_diskette(frame.machine), std::back_inserter(news));
    }
    return news;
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

    std::vector<std::string> news;
    try {
        news = install(frame);
    } catch (const Error& error) {
        INSTSCREEN(frame);
        frame.stress(15, 19, masked("ERROR NUMBER ##    LINE #####", error.number(), error.line()));
        frame.say(17, 21, "Strike a key to return to DOS . . . ");
        frame.screen.show_cursor(true);
        frame.keyboard.wait();
        frame.screen.set_mode(VideoMode::text);
        Machine::end(std::string("the installation failed: ") + error.what());
    }
    farewell(frame, "SUCCESSFULLY INSTALLED", 5, news);
}

}  // namespace vorentis
