/*
 * Runs the dialogue that pins a shot to another surface. PINSHOT has the user point out the
 * target, refuses one that may not be used, and then pins by offset, on an interval or by slope.
 * The last two are offered only for surfaces above NO, and their questions depend on whether a
 * shot is in hand. Nothing in the section is changed here: the caller gets the new shots and their
 * place, or nothing.
 */
#include "programs/klfdat/pin_dialogue.h"

#include <cstdlib>

#include "lib/frame/prompts.h"
#include "lib/graphics/panel.h"
#include "lib/sections/surface_columns.h"
#include "programs/klfdat/pinning.h"

namespace vorentis::klfdat {
namespace {

int indicate_target(Frame& frame, const EditorScreen& screen, const Project& project, int surface) {
    clear_command_line(frame);
    const TextBox box = screen.is_graphic() ? TextBox{3, 13, 17, 68} : TextBox{5, 13, 20, 68};
    const Panel panel(frame, box);
    SurfacePointer list(frame, project, set_columns(project, box.top + 1), surface);
    frame.say(box.bottom - 1, 21, "INDICATE SURFACE TO PIN TO, PRESS RETURN");
    // Return alone ends the choice; every other key goes to the list.
    for (Key key = frame.keyboard.wait(); key != keys::enter; key = frame.keyboard.wait()) list.move(key);
    return list.surface();
}

/// A layer that touched any but its direct neighbours would have passed through one.
bool may_pin(const Project& project, int surface, int target) {
    // With NO at 4, surface 3 may be pinned to 2 or 4, but surface 4 not to 5, which is no longer
    // an original surface. Surfaces above NO may go to any.
    return surface > project.NO || (target <= project.NO && std::abs(target - surface) == 1);
}

/// True for the other way than by offset, which is the default.
bool ask_other_way(Frame& frame, std::string_view question, Key other_way) {
    show_commands(frame, 19, std::string(question) + "{[O]}");
    frame.screen.locate(command_row, frame.screen.column() - 2);
    // O and return both give false, so return accepts the default.
    return wait_at_cursor(frame, {'O', other_way, keys::enter}) == other_way;
}

double ask_percent_slope(Frame& frame) {
    for (bool as_ratio = false;;) {
        show_commands(frame, 19, "     %S =            H/V=               ");
        const Field field = Field::number(command_row, as_ratio ? 46 : 30, 5, frame.state.DECIMALS, -9999.999, 9999.999)
                                .also_ended_by({as_ratio ? keys::left : keys::right})
                                .in_colours(frame.colours());
        const Entry entry = required_entry(frame.machine, field);
        if (entry.key == keys::enter) return as_ratio ? percent_of_ratio(entry.number()) : entry.number();
        // Only the arrow that leads to the other field gets here. What was typed is dropped, and
        // the entry starts again as ratio or percent.
        as_ratio = !as_ratio;
    }
}

std::optional<Pin> pin_by_slope(Frame& frame, const OpenSection& section, const Polyline& target) {
    const Shot& end_shot = section.shots[section.current];
    // A lone shot goes outward on its own side of offset 0, and to the right when it lies on 0.
    // Otherwise the first shot goes left; the caller has made sure that any other is the last.
    const bool leftward = section.count() == 1 ? end_shot.offset < 0 : section.current == 0;
    const auto shot = pinned_by_slope(end_shot.point(), leftward ? Outward::left : Outward::right,
                                      ask_percent_slope(frame), target, frame.state.TOL());
    if (shot) return Pin{{*shot}, leftward ? Pin::Place::before_first : Pin::Place::after_last};
    command_notice(frame, 24, "        UNACCEPTABLE SLOPE        ");
    return std::nullopt;
}

}  // namespace

std::optional<Pin> PINSHOT(Frame& frame, EditorScreen& screen, const Project& project, const OpenSection& section) {
    const int target_surface = indicate_target(frame, screen, project, section.surface);
    screen.show();
    const Polyline& target = section.others[target_surface - 1];
    // Choosing the working surface itself is refused too, because its place in others is empty.
    if (!may_pin(project, section.surface, target_surface) || target.empty()) return std::nullopt;

    const double TOL = frame.state.TOL();
    // With nothing in hand, the section must have a current shot.
    const double offset = section.in_hand ? section.in_hand->shot.offset : section.shots[section.current].offset;
    Pin pin;
    if (section.surface > project.NO) {
        const bool at_an_end = section.current == 0 || section.current == section.count() - 1;
        if (section.in_hand) {
            // An interval starts at the shot before the one in hand, so it is not offered when
            // there is none.
            if (section.current > 0 && ask_other_way(frame, " PIN BY OFFSET OR ON INTERVAL? (O/I) ", 'I')) {
                pin.shots = shots_on_interval(section.shots[section.current - 1].offset, offset, target, TOL);
            }
        } else if (at_an_end && ask_other_way(frame, "  PIN BY OFFSET OR BY SLOPE? (O/S) ", 'S')) {
            return pin_by_slope(frame, section, target);
        }
    }
    // This also follows an interval: the shot at the offset itself is added last. If it cannot be
    // pinned, the interval shots are dropped with it.
    const auto shot = pinned_by_offset(offset, target, TOL);
    if (!shot) {
        command_notice(frame, 26, "UNACCEPTABLE CENTERLINE OFFSET");
        return std::nullopt;
    }
    pin.shots.push_back(*shot);
    return pin;
}

}  // namespace vorentis::klfdat
