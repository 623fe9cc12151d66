/*
 * Runs a list by keyboard: each turn of the loop redraws it, waits for one key and acts on it,
 * while virtual methods supply the entries and their rules. A new entry is typed into a row held
 * open by opening_, which makes the list one row longer than count() and shifts the rows below it.
 * That state must be cleared as soon as typing ends, or the row would be counted twice.
 */
#include "lib/design/element_editor.h"

#include <utility>

#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"

namespace vorentis {

// The callbacks capture this and call virtual methods, some of them pure, so they may run only
// after the derived class is constructed. The captured pointer is also a reason why an editor must
// not be copied.
ElementEditor::ElementEditor(Frame& frame, ElementKind kind)
    : frame(frame),
      list(
          frame, [this] { return count() + (opening_ ? 1 : 0); }, [this](int index, int row) { draw(index, row); }),
      kind_(std::move(kind)) {}

void ElementEditor::run() {
    while (true) {
        list.show();
        show_command_line();
        const Key key = list.wait_for_command();
        if (key == 'E') {
            const std::string refusal = objection();
            if (refusal.empty()) return;
            command_notice(frame, 16, refusal);
        } else if (key == 'A') {
            // On an empty list, D and Enter fail their tests and go on to other_command().
            add();
        } else if (key == 'D' && count() > 0) {
            delete_entry();
        } else if (key == keys::enter && count() > 0) {
            clear_command_line(frame);
            edit(list.current(), list.current_row());
        } else {
            other_command(key);
        }
    }
}

void ElementEditor::show_command_line() {
    clear_command_line(frame);
    for (const CommandWord& command : kind_.commands) frame.say_marked(command_row, command.column, "^" + command.word);
}

void ElementEditor::draw(int index, int row) {
    if (index == opening_) {
        draw_label(index, false, row);
        return;
    }
    // Turns a row's index into an entry's. With three entries and the opening at 1, index 0 is
    // entry 0, index 1 is the gap, and indexes 2 and 3 are entries 1 and 2. An opening at 0 counts
    // too, since the test is whether there is a value.
    const int entry = opening_ && index > *opening_ ? index - 1 : index;
    const bool before_opening = index + 1 == opening_;
    const bool has_next = entry + 1 < count();
    draw_label(index, !has_next && !before_opening, row);
    draw_entry(entry, row);
    if (has_next && !before_opening) draw_between(entry, row + 1);
}

void ElementEditor::add() {
    if (count() >= kind_.most) {
        command_notice(frame, kind_.limit_notice.column, kind_.limit_notice.word);
        return;
    }
    int place = 0;
    if (count() > 0) {
        show_commands(frame, 7, "INDICATE PLACE TO ^ADD");
        place = list.indicate_place('A');
    }
    // A place before the end takes one entry. The end, or an empty list, goes on appending until
    // an entry is refused or the limit is reached.
    if (place < count()) {
        add_at(place);
        return;
    }
    while (count() < kind_.most && add_at(count())) {
    }
}

bool ElementEditor::add_at(int index) {
    // Set before the list is shown, so that the callbacks already allow for the empty row.
    opening_ = index;
    // The entry before stays in sight: there may be a question about what lies between the two.
    if (index > 0) list.position.go_to(index - 1);
    list.show_at(index);
    const bool entered = enter(index, list.current_row());
    // By now enter() has put an accepted entry into the list, so the opening must go before the
    // redraw and before complete(). After a refusal, run() redraws.
    opening_.reset();
    if (entered) {
        list.show();
        complete(index, list.current_row());
    }
    return entered;
}

void ElementEditor::delete_entry() {
    show_commands(frame, 7, "INDICATE " + kind_.name + " TO ^DELETE");
    const int index = list.indicate_entry('D');
    list.mark_current();
    if (confirm_delete()) erase(index);
}

bool ElementEditor::confirm_delete() {
    clear_command_line(frame);
    return ask_yes_no(frame, command_row, 7, "DELETE (Y/N) ", false);
}

Entry ElementEditor::ask_new_station(int row, int column) {
    std::string commands = "^END ENTRY";
    std::vector<Key> exits{'E'};
    if (!kind_.blank_entry.empty()) {
        // The exit key is fixed as U, and is offered only to kinds that have a blank entry.
        commands += blanks(8) + "^" + kind_.blank_entry;
        exits.push_back('U');
    }
    show_commands(frame, 7, commands);
    return required_entry(frame.machine, station_field(frame.state, row, column).also_ended_by(exits));
}

std::optional<double> ElementEditor::edit_station_or_blank(int row, int column, std::optional<double> equated) {
    show_commands(frame, 7, "^" + kind_.blank_entry);
    Field field = station_field(frame.state, row, column).also_ended_by({'U'});
    if (equated) {
        field = field.editing(*equated);
    } else {
        frame.say(row, column - 1, blanks(25));
    }
    const Entry entry = INPT(frame.machine, field);
    // U and an empty field both mean that the entry has no station.
    if (entry.key == 'U' || entry.empty()) return std::nullopt;
    return entry.number();
}

double ElementEditor::ask_value(Field field, std::optional<double> present) {
    if (present) field = field.editing(*present);
    while (true) {
        const Entry entry = INPT(frame.machine, field);
        if (!entry.empty()) return entry.number();
    }
}

bool ElementEditor::ask_flag(int row, int column, std::optional<bool> answer) {
    while (true) {
        frame.stress(row, column, "[" + (answer ? flag_text(*answer) : blanks(3)) + "]");
        frame.screen.locate(row, column + 1);
        const Key key = wait_at_cursor(frame, {'Y', 'N', keys::enter});
        if (key != keys::enter) {
            // Y and N only change the answer shown; Enter accepts it. Starting without an answer,
            // Enter does nothing, while Y, N, Enter returns false.
            answer = key == 'Y';
        } else if (answer) {
            frame.say(row, column, " " + flag_text(*answer) + " ");
            return *answer;
        }
    }
}

void ElementEditor::show_side(Side side) {
    // Both texts are ten characters long, so one fully replaces the other.
    frame.stress(3, 67, side == Side::left ? " LEFT SIDE" : "RIGHT SIDE");
    list.show_at(0);
}

std::string flag_text(bool flag) { return flag ? "YES" : " NO"; }

}  // namespace vorentis
