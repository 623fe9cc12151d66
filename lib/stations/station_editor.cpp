/*
 * Runs the screen on which stations are listed, added, moved, deleted and marked. STAGEN makes a
 * list from an interval that the user types, and STAEDIT then loops over key presses until PROCESS
 * or a confirmed RE-STATION ends it. The page handles the pointer and the drawing, while the list
 * holds the stations; the editor joins them by using the page's current index in the list. Before
 * a station field opens, the editor works out the range that keeps the list in order.
 */
#include "lib/stations/station_editor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "lib/frame/prompts.h"
#include "lib/stations/station_page.h"

namespace vorentis {
namespace {

// The letter after each ^ is the key that the editor tests for that command; Enter, which moves a
// station, is not shown.
constexpr std::string_view changing_commands =
    "^ADD                ^DELETE                ^PROCESS                ^QUIT";
constexpr std::string_view marking_commands =
    "^MARK ALL             ^SINGLE MARK             ^PROCESS            ^QUIT";
constexpr std::string_view all_commands = "^ADD   ^DELETE   ^MARK ALL   ^SINGLE MARK   ^RE-STATION    ^PROCESS   ^QUIT";

void report_limit(Frame& frame) { command_notice(frame, 17, "YOU HAVE REACHED THE LIMIT OF 999 CROSS-SECTIONS"); }

/// The stations that keep the list in order at one place.
struct Range {
    double low;
    double high;

    /// Whether the station field, with its six places before the point, can take any of them.
    bool can_be_typed(int decimals) const {
        const double scale = std::pow(10.0, decimals);
        // The lowest value with the field's decimals that is not below low. With two decimals,
        // 100.004 becomes 100.01, so a range that ends at 100.009 has no room. The lower limit is
        // a minus sign and five digits, which fill the six places.
        const double first = std::ceil(std::max(low, -99'999.0) * scale) / scale;
        return first <= high && first < 1'000'000;
    }
};

class StationEditor {
public:
    StationEditor(Frame& frame, StationList& list, const StationCommands& commands)
        : frame_(frame), list_(list), commands_(commands), page_(frame, list) {}

    StationChoice run() {
        for (;;) {
            show_commands(frame_, 7, command_bar());
            Key key = page_.wait_for_command(StationPage::Pointer::at_entry);
            // The key that ended the adding replaces A, so that P and Q take effect in the tests
            // below; a returned A matches none of them.
            if (key == 'A' && commands_.changing) key = add();
            if (key == 'P') return StationChoice::process;
            if (key == 'Q' && confirm_quit()) frame_.SAVESTATE();
            // confirm_restation must be set when both flags are, since calling an empty
            // std::function throws.
            if (key == 'R' && commands_.changing && commands_.marking && commands_.confirm_restation())
                return StationChoice::restation;
            if (list_.size() > 0) apply_to_entries(key);
        }
    }

private:
    std::string_view command_bar() const {
        if (!commands_.marking) return changing_commands;
        return commands_.changing ? all_commands : marking_commands;
    }

    void apply_to_entries(Key key) {
        if (commands_.changing && key == 'D' && list_.size() > 1) erase();
        if (commands_.changing && key == keys::enter && !list_.at_equation(page_.current())) move();
        if (commands_.marking && key == 'S') list_.toggle(page_.current());
        if (commands_.marking && key == 'M')
            for (int index = 0; index < list_.size(); ++index) list_.toggle(index);
    }

    bool confirm_quit() {
        clear_command_line(frame_);
        return ask_yes_no(frame_, command_row, 7, "QUIT WITHOUT PROCESSING? (Y/N) ", false);
    }

    /// Returns the key that ended the choice of the place: PROCESS and QUIT still work during it.
    Key add() {
        if (list_.size() >= max_sections) {
            report_limit(frame_);
            return 'A';
        }
        show_commands(frame_, 7, "INDICATE PLACE TO ^ADD");
        const Key key = page_.indicate(StationPage::Pointer::before_entry, {'A', 'P', 'Q'});
        if (key == 'A') add_before(page_.current());
        return key;
    }

    void add_before(int index) {
        const Range range = range_between(index - 1, index);
        if (!may_add_before(index) || !has_room(range)) return;
        // A provisional station gives the page a row in which to open the field; the typed number
        // then replaces it.
        list_.insert(index, range.low);
        page_.draw();
        list_.move(index, required_entry(frame_.machine, page_.station_field(range.low, range.high)).number());
    }

    bool may_add_before(int index) {
        const int count = list_.size();
        // Answers first for an empty list, which has no station 0 to compare.
        if (count == 0) return true;
        if (index == 0 && at_or_before(list_.station(0), list_.start_station))
            command_notice(frame_, 9, "YOU MAY NOT ADD BEFORE THE FIRST STATION ON THE DESIGN ALIGNMENT");
        else if (index == count && at_or_after(list_.station(count - 1), list_.end_station))
            command_notice(frame_, 10, "YOU MAY NOT ADD AFTER THE LAST STATION ON THE DESIGN ALIGNMENT");
        else if (index > 0 && index < count && list_.at_equation(index - 1) && list_.at_equation(index))
            command_notice(frame_, 22, "YOU MAY NOT ADD A STATION AT AN EQUATION");
        else
            return true;
        return false;
    }

    void move() {
        const int index = page_.current();
        const Range range = range_between(index - 1, index + 1);
        if (!has_room(range)) return;
        const double old_station = list_.station(index);
        const double station =
            INPT(frame_.machine, page_.station_field(range.low, range.high).editing(old_station)).number();
        // Moving marks the station to be built, so a value left unchanged within the tolerance
        // must not get there.
        if (std::abs(station - old_station) > frame_.state.TOL()) list_.move(index, station);
    }

    Range range_between(int before, int after) const {
        const double TOL = frame_.state.TOL();
        // Neighbours at 100 and 150 with a tolerance of 0.005 give 100.005 to 149.995. Beyond
        // either end of the list the tolerance widens the range instead, so that the start and end
        // stations themselves can be entered.
        return {before >= 0 ? list_.station(before) + TOL : list_.start_station - TOL,
                after < list_.size() ? list_.station(after) - TOL : list_.end_station + TOL};
    }

    /// The field cannot be left without a station in its range, so it must not be opened when there is none.
    bool has_room(Range range) {
        if (range.can_be_typed(frame_.state.DECIMALS)) return true;
        command_notice(frame_, 23, "THERE IS NO ROOM FOR A STATION HERE");
        return false;
    }

    void erase() {
        show_commands(frame_, 7, "INDICATE X-SEC TO ^DELETE");
        page_.indicate(StationPage::Pointer::at_entry, {'D'});
        if (list_.at_equation(page_.current())) {
            command_notice(frame_, 13, "THIS STATION IS AT AN EQUATION -- YOU MAY NOT DELETE IT");
            return;
        }
        clear_command_line(frame_);
        if (ask_yes_no(frame_, command_row, 7, "DELETE (Y/N) ", false)) list_.erase(page_.current());
    }

    Frame& frame_;
    StationList& list_;
    // Held by reference: the default argument of STAEDIT is a temporary that lives until the call
    // has ended, and so outlasts the editor.
    const StationCommands& commands_;
    StationPage page_;
};

}  // namespace

void show_station_frame(Frame& frame, std::string_view title) {
    frame.TITLEBLK();
    EDITBORD(frame.machine, title);
    frame.say(3, 5, "X-SEC #    STATION        X-SEC #    STATION        X-SEC #    STATION");
}

void print_marked_stations(Frame& frame) {
    frame.say_marked(frame.screen.row(), frame.screen.column(), "MARKED ({\x04}) STATIONS");
}

StationList STAGEN(Frame& frame, const IntervalPrompt& prompt, const Project& project, const Route& route) {
    // The lower limit of 1 keeps a zero interval from the division in next_multiple.
    const Field field = Field::number(prompt.row, prompt.field_column, 3, frame.state.DECIMALS, 1, 999.999);
    frame.say(prompt.row, prompt.column, prompt.text);
    for (;;) {
        if (auto list = StationList::at_interval(project, route, required_entry(frame.machine, field).number())) {
            frame.say(prompt.row, prompt.column, blanks(screen_columns - 2 - prompt.column));
            // list is an optional, so its content would be copied without the explicit move.
            return std::move(*list);
        }
        report_limit(frame);
    }
}

StationChoice STAEDIT(Frame& frame, StationList& list, const StationCommands& commands) {
    return StationEditor(frame, list, commands).run();
}

}  // namespace vorentis
