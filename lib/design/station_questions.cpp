/*
 * Turns equated stations, typed or stored, into running ones. `question` wraps the yes/no question
 * and its place on the screen in an `OccursBefore`, which the alignment code calls with the index
 * of the equation in doubt. `ask_station_range` reads both limits through `ask_station`, which
 * places each one by `place_station`; an "E" at either field travels back up as an empty optional.
 * `running_sections_or_warn` converts the stations of stored sections without asking, and leaves
 * through `PHANTWARN` when that gives no result.
 */
#include "lib/design/station_questions.h"

#include <utility>

#include "lib/frame/prompts.h"

namespace vorentis {
namespace {

/// The question takes two rows, from `row`.
bool ask_occurs_before(Frame& frame, int row, double station, std::size_t number, const EQNREC& equation) {
    const std::string& STAFMT = frame.state.STAFMT;
    frame.say(row, 12, masked("DOES STATION " + STAFMT + " OCCUR BEFORE EQUATION _### (Y/N)", station, number));
    frame.say(
        row + 1, 16,
        masked("(EQUATION _### - " + STAFMT + " BACK = " + STAFMT + " AHEAD)", number, equation.back, equation.ahead));
    frame.stress(row, 67, "[ ]");
    frame.screen.locate(row, 68);
    return wait_at_cursor(frame, {'Y', 'N'}) == 'Y';
}

OccursBefore question(Frame& frame, const Equations& equations, double station, QuestionPlace place) {
    // `frame` and `equations` are held by reference, so the callback may be used only while both
    // still exist. Equations count from 0 in `index` but from 1 on the screen, hence the `index +
    // 1` below.
    return [&frame, &equations, station, place](std::size_t index) {
        const auto ask_on = [&](int row) {
            return ask_occurs_before(frame, row, station, index + 1, equations[index]);
        };
        const auto blank = [&](int row) { frame.say(row, 3, blanks(76)); };
        // The answer is kept here so that each branch can tidy its rows before returning it.
        bool before = false;
        if (place == QuestionPlace::command_line) {
            clear_command_line(frame);
            before = ask_on(24);
            blank(24);
            clear_command_line(frame);
        } else if (place == QuestionPlace::under_range) {
            before = ask_on(15);
            blank(15);
            blank(16);
        } else {
            // The box spans columns 9 to 72 and the question columns 12 to 69 of rows 21 and 22,
            // so restoring `covered` removes all of it.
            const WINBUF covered = MAKEWIND(frame.screen, {19, 9, 24, 72}, frame.state.HICOLOR, frame.state.BGCOLOR);
            before = ask_on(21);
            KILLWIND(frame.screen, covered);
        }
        return before;
    };
}

}  // namespace

Field station_field(const COMVAR& state, int row, int column) {
    return Field::number(row, column, 6, state.DECIMALS, -99999.999, 999999.999);
}

double EQASK(Frame& frame, const Equations& equations, double equated, QuestionPlace place) {
    return running_station(equations, equated, question(frame, equations, equated, place));
}

PlacedStation place_station(Frame& frame, const Equations& equations, double equated, QuestionPlace place) {
    return place_range_limit(equations, equated, question(frame, equations, equated, place));
}

std::optional<PlacedStation> ask_station(Frame& frame, const Equations& equations, int row, int column,
                                         QuestionPlace place) {
    const Entry entry = required_entry(frame.machine, station_field(frame.state, row, column).also_ended_by({'E'}));
    // Tested before `number()` is read: a field left by "E" has no station to place.
    if (entry.key == 'E') return std::nullopt;
    return place_station(frame, equations, entry.number(), place);
}

std::optional<StationRange> ask_station_range(Frame& frame, const Equations& equations, int column) {
    constexpr int row = 13;
    frame.say(row, 10, "STARTING STATION:");
    frame.say(row, 47, "ENDING STATION:");
    const auto start = ask_station(frame, equations, row, column, QuestionPlace::under_range);
    if (!start) return std::nullopt;
    // The first label ends at column 26 and the second at 61, so 35 columns keep both fields
    // equally far from their labels.
    const auto end = ask_station(frame, equations, row, column + 35, QuestionPlace::under_range);
    if (!end) return std::nullopt;
    return StationRange{*start, *end};
}

void PHANTWARN(Frame& frame) {
    const std::string alignment = frame.state.TWOALIGN == 0 ? "SURVEY" : "DESIGN";
    MAKEWIND(frame.screen, {9, 13, 19, 68}, frame.state.HICOLOR, frame.state.BGCOLOR);
    frame.stress(11, 16, "YOU MUST HAVE A CROSS-SECTION AT THE STATION BACK");
    frame.stress(12, 16, "AND STATION AHEAD OF EACH OF THE STATION EQUATIONS");
    frame.stress(13, 16, "ON THE " + alignment + " ALIGNMENT.  IF YOU DO NOT HAVE DATA");
    frame.stress(14, 16, "FOR THESE STATIONS, ENTER ARBITRARY DATA FOR THESE");
    frame.stress(15, 16, "STATIONS AND MAKE THEM PHANTOM CROSS-SECTIONS.");
    press_any_key(frame, 17, 27);
    frame.SAVESTATE();
}

std::vector<double> running_sections_or_warn(Frame& frame, const Equations& equations, const Project& project) {
    // A project without sections passes even if there are equations, and gets no warning.
    if (project.sections.empty()) return {};
    auto running = strict_running_stations(equations, section_stations(project));
    if (!running) PHANTWARN(frame);
    // Reached only with a value, since `PHANTWARN` does not return.
    return std::move(*running);
}

}  // namespace vorentis
