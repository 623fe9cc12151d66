/*
 * Writes the messages of row 24, and turns a printer that is not ready into a message and an exit
 * from the program.
 */
#include "lib/print/run_notices.h"

#include "platform/error.h"

namespace vorentis {

namespace {

constexpr int notice_row = 24;

// Covers columns 5 to 76, which takes in the texts written below.
void clear_notice(Frame& frame) { frame.say(notice_row, 5, blanks(72)); }

void blink_at(Frame& frame, int column, std::string_view text) {
    frame.blinking_colour();
    frame.screen.print_at(notice_row, column, text);
}

}  // namespace

void offer_termination(Frame& frame) {
    blink_at(frame, 34, "F1 ");
    frame.say(notice_row, 37, "TO TERMINATE");
}

void show_terminated(Frame& frame) {
    clear_notice(frame);
    blink_at(frame, 36, "TERMINATED");
    frame.stress(notice_row, 31, "****");
    frame.stress(notice_row, 47, "****");
}

Report printed_report(Frame& frame) {
    try {
        return Report::on_printer(frame);
    } catch (const Error&) {
        clear_notice(frame);
        frame.stress(notice_row, 16, "CHECK PRINTER STATUS.  PRESS ANY KEY TO CONTINUE...");
        frame.keyboard.wait();
        // There is no report to return, so this path relies on SAVESTATE leaving the program.
        frame.SAVESTATE();
    }
}

}  // namespace vorentis
