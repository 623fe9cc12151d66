/*
 * Puts another program's error on the screen and then leaves by saving the state. The error
 * number, line and program number are read from the shared state, so they must be there before the
 * error is shown. If the way out fails as well, that second error takes the place of the first in
 * the state, is shown in the same way, and ends the run.
 */
#include "programs/kleror/kleror.h"

#include "lib/frame/prompts.h"

namespace vorentis {
namespace {

constexpr int own_number = 22;

std::string_view message(int number) {
    switch (number) {
    case 5: return "(ILLEGAL FUNCTION CALL)";
    case 6: return "(OVERFLOW)";
    case 7: return "(OUT OF MEMORY)";
    case 9: return "(SUBSCRIPT OUT OF RANGE)";
    case 11: return "(DIVISION BY ZERO)";
    case 14: return "(OUT OF STRING SPACE)";
    case 23: return "(LINE BUFFER OVERFLOW)";
    case 24: return "(DEVICE TIMEOUT)";
    case 25: return "(DEVICE FAULT)";
    case 27: return "(OUT OF PAPER)";
    case 50: return "(FIELD OVERFLOW)";
    case 51: return "(INTERNAL ERROR)";
    case 53: return "(FILE NOT FOUND)";
    case 55: return "(FILE ALREADY OPEN)";
    case 57: return "(DEVICE I/O ERROR)";
    case 58: return "(FILE ALREADY EXISTS)";
    case 61: return "(DISK FULL)";
    case 62: return "(INPUT PAST END)";
    case 63: return "(BAD RECORD NUMBER)";
    case 64: return "(BAD FILE NAME)";
    case 67: return "(TOO MANY FILES)";
    case 68: return "(DEVICE UNAVAILABLE)";
    case 69: return "(COMMUNICATION BUFFER OVERFLOW)";
    case 70: return "(DISK WRITE PROTECT)";
    case 71: return "(DISK NOT READY)";
    case 72: return "(DISK MEDIA ERROR)";
    case 75: return "(PATH/FILE ACCESS ERROR)";
    case 76: return "(PATH NOT FOUND)";
    // The limit in this message and the next is the largest signed 16-bit integer.
    case 91: return "(LEFT LINE HAS MORE THAN 32767 POINTS -- FOLLOW FEWER CURVES)";
    case 92: return "(RIGHT LINE HAS MORE THAN 32767 POINTS -- FOLLOW FEWER CURVES)";
    // An unknown number has no text; the screen then shows the numbers alone.
    default: return "";
    }
}

/// Shows the error in the shared state and waits for a key. Returns the same news as one line.
std::string show_error(Frame& frame) {
    const COMVAR& state = frame.state;
    const std::string numbers =
        masked("ERROR NUMBER ##    LINE #####    PROGRAM ##", state.ERRNUM, state.ERRLINE, state.FUNCODE);
    const std::string text(message(state.ERRNUM));
    // The text mode is set before anything is written, whatever mode the failing program left
    // behind.
    frame.screen.set_mode(VideoMode::text);
    frame.TITLEBLK();
    frame.stress(19, 19, numbers);
    // Centres the text about column 40: "(OVERFLOW)" has 10 characters and starts at column 36.
    frame.stress(21, 40 - (static_cast<int>(text.size()) - 1) / 2, text);
    frame.highlight_colour();
    press_any_key(frame, 24, 27);
    return numbers + "  " + text;
}

void report_error(Frame& frame) {
    // Nobody is left to report this program's own death.
    frame.machine.report_crashes_to("", own_number);
    const std::string news = show_error(frame);
    try {
        frame.SAVESTATE();
    } catch (ProgramEnd& end) {
        // With no program to follow, the run ends here, and the news goes along as its failure.
        // The exception is caught by reference, so the rethrown one carries it.
        if (end.next.empty()) end.failure = news;
        throw;
    } catch (const Error& error) {
        // The way out is barred, and trying it again would never end.
        frame.state.ERRNUM = error.number();
        // All three values must be replaced before the error is shown again, or the screen would
        // mix the new error with the old one.
        frame.state.ERRLINE = static_cast<float>(error.line());
        frame.state.FUNCODE = own_number;
        Machine::end(show_error(frame));
    }
}

}  // namespace

const Program KLEROR{own_number, report_error, false};

}  // namespace vorentis
