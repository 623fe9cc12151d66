/*
 * Shows the design errors as a list to scroll through, with a help window and, outside a host run,
 * a printout. One loop draws the page, waits for a key and acts on it until the viewer ends. The
 * lines come ready made, with a fixed block of columns for each of the five errors, and both the
 * screen heads and the wider printout depend on that layout.
 */
#include "programs/klcoor/error_list.h"

#include <array>

#include "lib/frame/paged_list.h"
#include "lib/frame/prompts.h"
#include "lib/print/report.h"
#include "platform/code_page.h"
#include "platform/error.h"

namespace vorentis::klcoor {
namespace {

constexpr const char* title = "ERROR MESSAGES";

// The name is stressed, the first line follows it on the same row, and the second line goes on the
// row below, further in.
struct Explanation {
    int row;
    const char* name;
    const char* first_line;
    const char* second_line;
};

// The numbers must agree with the ERROR 1 to ERROR 5 heads of the list, and the order with the
// heads of the printout. The rows are set by hand: the second entry has no second line, so the
// third starts two rows down instead of three.
constexpr std::array<Explanation, 5> explanations{{
    {8, "1. NO CATCH POINT FOUND.  ", "THE ORIGINAL GROUND SURFACE DOES NOT",
     "EXTEND OUT FAR ENOUGH, OR DESIGN ELEMENTS NEED MODIFICATION."},
    {11, "2. DITCH TOO SHALLOW.  ", "THE DITCH PROFILE ELEVATION IS TOO HIGH.", ""},
    {13, "3. DITCH PROFILING IMPOSSIBLE.  ", "THE TOE OF FORESLOPE ON THE",
     "TEMPLATE IS NOT LABELED AS A TRANSITION CONTROL TYPE 3."},
    {16, "4. RIGHT-OF-WAY EXCEEDED.  ", "THE CATCH POINT FALLS OUTSIDE THE", "R.O.W. LINE."},
    {19, "5. SUPERELEVATION IMPOSSIBLE.  ", "THE SUPERELEVATION LIMIT ON THE",
     "TEMPLATE IS NOT LABELED AS A TRANSITION CONTROL TYPE 2."},
}};

void show_help(Frame& frame) {
    const WINBUF covered = MAKEWIND(frame.screen, {6, 7, 23, 74}, frame.state.HICOLOR, frame.state.BGCOLOR);
    for (const Explanation& explanation : explanations) {
        frame.stress(explanation.row, 10, explanation.name);
        frame.screen.print(explanation.first_line);
        frame.say(explanation.row + 1, 13, explanation.second_line);
    }
    press_any_key(frame, 22, 27);
    KILLWIND(frame.screen, covered);
}

bool wants_hardcopy(Frame& frame) {
    const WINBUF covered = MAKEWIND(frame.screen, {9, 23, 17, 57}, frame.state.HICOLOR, frame.state.BGCOLOR);
    frame.say(11, 26, "THESE ERROR MESSAGES WILL NOT");
    frame.say(12, 26, "BE SAVED WHEN YOU END. DO YOU");
    frame.say(13, 26, "WISH TO MAKE A HARDCOPY?");
    const bool wanted = ask_yes_no(frame, 15, 26, "         (Y/N) ", true);
    KILLWIND(frame.screen, covered);
    return wanted;
}

/// A line of the list, spread out under the wider heads of the printout.
std::string spread(const std::string& line) {
    constexpr int kinds = 5;
    constexpr int kind_width = 12;
    // The five blocks are counted back from the end of the line, and what stands before them is
    // the station. The line must have at least 60 characters, since the subtraction is unsigned.
    const std::size_t marks = line.size() - kinds * kind_width;
    std::string text = padded(line.substr(0, marks), 14);
    for (std::size_t at = marks; at < line.size(); at += kind_width) {
        // Each block of 12 is cut into 7 and 5 characters with 3 blanks between, and all but the
        // first get 10 blanks in front. A block thus starts 25 columns after the last one, and the
        // whole line is 14 + 5 * 15 + 4 * 10 = 129 wide.
        text += blanks(at > marks ? 10 : 0) + line.substr(at, 7) + blanks(3) + line.substr(at + 7, 5);
    }
    return text;
}

void print_heading(Report& report) {
    report.empty_lines(2);
    report.OUTLINE(
        "                   CATCH POINT               DITCH TOO             DITCH PROFILING"
        "            RIGHT-OF-WAY            SUPERELEVATION");
    report.OUTLINE(
        "                    NOT FOUND                 SHALLOW                IMPOSSIBLE"
        "                 EXCEEDED               IMPOSSIBLE");
    report.OUTLINE(
        "   STATION         LEFT  RIGHT              LEFT  RIGHT              LEFT  RIGHT"
        "              LEFT   RIGHT             LEFT  RIGHT");
    report.rule();
    report.empty_lines();
}

/// False, after a message, when the printer fails.
bool print_list(Frame& frame, const std::vector<std::string>& lines) {
    clear_command_line(frame);
    try {
        Report report = Report::on_printer(frame);
        report.begin_listing(title, [&] { print_heading(report); });
        print_heading(report);
        for (const std::string& line : lines) {
            // Room is asked for the line and the empty one after it together.
            report.make_room(2);
            report.OUTLINE(spread(line));
            report.empty_lines();
        }
        report.finish();
        return true;
    } catch (const Error&) {
        // Part of the list may already be on paper here; the caller still counts it as not
        // printed.
        command_notice(frame, 31, "CHECK PRINTER STATUS");
        return false;
    }
}

void show_page(Frame& frame, const std::vector<std::string>& lines, const ListPosition& position) {
    for (int index = position.top(); position.shows(index) && index < std::ssize(lines); ++index) {
        // The leading blank wipes the marker that an earlier pass left in column 4, and the
        // padding wipes the rest of a longer line.
        frame.say(position.row_of(index), 4, padded(" " + lines[index], 75));
    }
    // Drawn after the lines, which would otherwise blank it out.
    frame.stress(position.row_of(position.current()), 4, glyphs("►"));
}

}  // namespace

void ERRLIST(Frame& frame, const std::vector<std::string>& lines) {
    frame.screen.clear();
    EDITBORD(frame.machine, title);
    frame.say(2, 20, "ERROR 1     ERROR 2     ERROR 3     ERROR 4     ERROR 5");
    frame.say(3, 8, "STATION     LT   RT     LT   RT     LT   RT     LT   RT     LT   RT");

    // In a host run the print command is not offered, P does nothing, and E ends without a
    // question.
    const bool can_print = !frame.state.host_run();
    bool printed = false;
    ListPosition position;
    for (;;) {
        show_commands(frame, 7, std::string("^END VIEWING      ^HELP      ") + (can_print ? "^PRINT HARDCOPY" : ""));
        show_page(frame, lines, position);
        const Key key = frame.keyboard.wait();
        // The question comes only while nothing has been printed. Answering no ends the viewing;
        // answering yes falls through to the printing below.
        if (key == 'E' && (printed || !can_print || !wants_hardcopy(frame))) break;
        // After a printout the list stays up, and the next E ends at once. A failed one leaves
        // `printed` as it was, so a first failure brings the question again and a later one does
        // not undo an earlier success.
        if (can_print && (key == 'E' || key == 'P')) printed |= print_list(frame, lines);
        if (key == 'H') show_help(frame);
        if (key == keys::up || key == keys::down) position.move(key, static_cast<int>(lines.size()));
    }
    frame.TITLEBLK();
}

}  // namespace vorentis::klcoor
