/*
 * Runs the two forms of the menu, one for the project and one for the devices. Each fills a copy
 * of the frame's state and assigns it back as its last step. Esc makes `ask` throw Cancelled,
 * which passes through the helper functions to the handler of the form, so a cancelled form leaves
 * the state untouched. Most helpers repeat their question until the answer is acceptable.
 */
#include "standins/klmenu/forms.h"

#include <cstdlib>

#include "lib/frame/prompts.h"
#include "lib/frame/state_file.h"
#include "standins/klmenu/choices.h"
#include "standins/klmenu/memory.h"

namespace vorentis::klmenu {
namespace {

constexpr int label_column = 7;
constexpr int field_column = 26;
constexpr int hint_row = 23;
constexpr int shortest_page = 20;

/// Esc was pressed somewhere in a form.
struct Cancelled {};

void show_form(Frame& frame, std::string_view title) {
    frame.TITLEBLK();
    frame.TITLEBOX(title);
    frame.say_marked(24, label_column, "{ENTER} TAKES THE VALUE SHOWN     {ESC} CANCELS");
}

// Both forms take their input through here, so callers see only confirmed values and need no test
// for Esc.
Entry ask(Frame& frame, std::string_view label, const Field& field) {
    frame.say(field.row, label_column, label);
    Entry entry = INPT(frame.machine, field.also_ended_by({keys::escape}));
    if (entry.key == keys::escape) throw Cancelled{};
    return entry;
}

std::string ask_text(Frame& frame, int row, std::string_view label, int width, const std::string& old_value) {
    return trimmed(ask(frame, label, Field::text(row, field_column, width).editing(old_value.substr(0, width))).text);
}

std::string ask_code(Frame& frame) {
    while (true) {
        std::string code = ask_text(frame, 12, "PROJECT CODE:", 3, frame.state.JOBCODE);
        // The empty code needs its own test, since find_first_not_of finds nothing wrong with it.
        // "A-1" is refused for its hyphen.
        if (!code.empty() && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == code.npos) return code;
        notice(frame, hint_row, label_column, "THE CODE IS ONE TO THREE LETTERS OR DIGITS");
    }
}

std::string ask_directory(Frame& frame) {
    const Drives& drives = frame.machine.drives;
    while (true) {
        const std::string typed = ask_text(frame, 14, "DATA DIRECTORY:", 50, frame.state.DATADIR);
        try {
            const std::string path = drives.full_path(typed);
            // The first three characters are the root, such as C:\, so only the drive has to
            // exist. open_project makes the directory itself later.
            require(drives.is_directory(path.substr(0, 3)), Fault::path_not_found);
            // File names are appended directly, hence the closing backslash: C:\ROADS becomes
            // C:\ROADS\.
            return path.ends_with('\\') ? path : path + '\\';
        } catch (const Error&) {
            notice(frame, hint_row, label_column, "THERE IS NO SUCH DRIVE, OR THE NAME IS NOT VALID");
        }
    }
}

bool ask_feet(Frame& frame, bool feet) {
    while (true) {
        const std::string letter = ask_text(frame, 20, "FEET/METRES (F/M):", 1, feet ? "F" : "M");
        if (letter == "F" || letter == "M") return letter == "F";
    }
}

/// Stored numbers carry no unit, so a project with data keeps the one it was started in.
bool has_data(const DataFiles& files) { return files.exists("RDP") || files.exists("SAG"); }

int ask_page_length(Frame& frame) {
    frame.say(12, field_column + 6, "(NEGATIVE: FULL HEADER ON PAGE 1 ONLY)");
    const Field field = Field::number(12, field_column, 4, 0, -999, 999).editing(frame.state.PAGELEN);
    while (true) {
        const int lines = ask(frame, "LINES PER PAGE:", field).integer();
        // The sign only chooses the header style, so the size is what counts: -60 passes, while 15
        // and -19 are refused.
        if (std::abs(lines) >= shortest_page) return lines;
        notice(frame, hint_row, label_column, masked("A PAGE HAS AT LEAST ## LINES", shortest_page));
    }
}

const Plotter& ask_plotter(Frame& frame) {
    int count = 0;
    for (const Plotter& plotter : plotters()) {
        frame.say(14 + count, field_column + 6, std::to_string(count + 1) + "  " + std::string(plotter.name));
        ++count;
    }
    // The user sees numbers from 1, the table counts from 0. An unknown stored model is offered as
    // 1. The field is one digit wide, which is enough for up to nine models.
    const Field field = Field::number(14, field_column, 1, 0, 1, count);
    return plotters()[ask(frame, "PLOTTER MODEL:", field.editing(plotter_index(frame.state.PLOTTERID) + 1)).integer() -
                      1];
}

}  // namespace

void open_project(Frame& frame) try {
    show_form(frame, "OPEN OR START A PROJECT");
    COMVAR project = frame.state;
    project.JOBCODE = ask_code(frame);
    project.DATADIR = ask_directory(frame);
    // Built from the copy, so it looks in the project just named and not in the one that is still
    // open.
    const DataFiles files(frame.disk, project);
    const auto card = read_card(files);
    frame.stress(12, field_column + 6, card || has_data(files) ? "(EXISTING PROJECT)" : "(NEW PROJECT)");

    // The title comes from the project's own card, or starts empty, while the operator's name
    // carries over from the state.
    project.PROJTITLE = ask_text(frame, 16, "TITLE:", 50, card ? card->title : "");
    project.OPERNAME = ask_text(frame, 18, "OPERATOR:", 50, project.OPERNAME);
    const bool feet = card ? card->feet : project.in_feet();
    // The unit is fixed only when there are both data and a card to tell it. Data without a card
    // still needs the question, with the present unit offered.
    set_units(project, card && has_data(files) ? feet : ask_feet(frame, feet));

    // The directories must exist before the card is written into them. The state changes last, so
    // an error in either step leaves the present project open.
    make_directories(frame.machine, project.DATADIR);
    write_card(files, {project.PROJTITLE, project.in_feet()});
    frame.state = project;
} catch (const Cancelled&) {
    return;
}

void choose_devices(Frame& frame) try {
    show_form(frame, "PRINTER AND PLOTTER");
    COMVAR chosen = frame.state;
    chosen.PAGELEN = ask_page_length(frame);
    chosen.PLOTTERID = ask_plotter(frame).PLOTTERID;
    // Any stored port other than 2 is offered as 1.
    const Field port = Field::number(22, field_column, 1, 0, 1, 2).editing(chosen.PLOTPORT == 2 ? 2 : 1);
    chosen.PLOTPORT = ask(frame, "PLOTTER PORT: COM", port).integer();
    frame.state = chosen;
} catch (const Cancelled&) {
    return;
}

}  // namespace vorentis::klmenu
