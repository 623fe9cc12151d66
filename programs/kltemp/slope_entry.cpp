/*
 * Asks for everything that describes the slopes of a side and stores the answers in the design.
 * The guided entry goes through the special slopes of a cut, the kind of side slope, then an angle
 * and, where needed, a depth for each slope, and last the overbreak. The slope editor calls the
 * same questions one at a time. Each question puts up its form on the panel first, because the
 * input routine only fills in the value fields of the form that stands there.
 */
#include "programs/kltemp/slope_entry.h"

#include <algorithm>
#include <array>

#include "platform/code_page.h"

namespace vorentis::kltemp {
namespace {

constexpr double largest_overbreak = 99.999;

/// Always four characters, so that the titles keep their places.
std::string detail_word(const Workbench& bench) { return bench.scene.detail == Detail::cut ? " CUT" : "FILL"; }

double ask_number(Workbench& bench, const Field& field, std::optional<double> old_value) {
    return required_entry(bench.frame.machine, old_value ? field.editing(*old_value) : field).number();
}

// The arrow starts on the offered kind and stops at the first and last rows without wrapping
// round.
SlopeKind choose_kind(Workbench& bench, SlopeKind offered) {
    constexpr std::array kinds{SlopeKind::single, SlopeKind::depth_controlled, SlopeKind::right_of_way_controlled};
    const std::array<std::string, 3> names{"SINGLE ", "DEPTH-CONTROLLED ", "R.O.W.-CONTROLLED "};
    bench.panel.clear_commands();
    bench.panel.show_title("");
    bench.frame.stress(TextPanel::first_row, TextPanel::left_edge, "CHOOSE " + detail_word(bench) + "SLOPE TYPE");

    int chosen = static_cast<int>(std::ranges::find(kinds, offered) - kinds.begin());
    for (;;) {
        // Rewriting all three rows on each pass wipes out the arrow of the pass before, as their
        // text begins with blanks.
        for (int choice = 0; choice < 3; ++choice) {
            bench.panel.show_row(TextPanel::first_row + 1 + choice,
                                 "  " + names[choice] + detail_word(bench) + "SLOPE");
        }
        bench.frame.stress(TextPanel::first_row + 1 + chosen, TextPanel::left_edge, glyphs("►"));
        const Key key = bench.frame.keyboard.wait();
        if (key == keys::enter) return kinds[chosen];
        if (key == keys::up) chosen = std::max(chosen - 1, 0);
        if (key == keys::down) chosen = std::min(chosen + 1, 2);
    }
}

// A right-of-way-controlled table is always a pair, default and maximum. A depth-controlled one
// has at least 2 slopes: one with a depth and the unlimited one.
int slope_count(Workbench& bench, SlopeKind kind) {
    if (kind == SlopeKind::single) return 1;
    if (kind == SlopeKind::right_of_way_controlled) return 2;
    bench.panel.show_title("NUMBER OF SLOPE VARIATIONS:");
    return required_entry(bench.frame.machine, bench.panel.field(22, 63, 2, 0, 2, max_side_slopes)).integer();
}

// Only a depth-controlled slope before the last needs a question. For a right-of-way pair, index 0
// gets unlimited_depth and index 1 maximum_slope_depth.
double depth_for(Workbench& bench, SlopeKind kind, bool last) {
    if (kind == SlopeKind::single) return 0;
    if (kind == SlopeKind::right_of_way_controlled) return last ? maximum_slope_depth : unlimited_depth;
    return last ? unlimited_depth : ask_maximum_depth(bench);
}

}  // namespace

// Starts in the H/V field; the right arrow goes to %S and the left arrow back. Each pass builds
// its field afresh from the old angle, so digits typed before a switch or a served command are not
// carried over.
std::optional<double> SLOPEINPUT(Workbench& bench, const SlopeQuestion& question) {
    const SlopeForms old = question.old_angle ? forms_of(*question.old_angle) : SlopeForms{};
    std::vector<Key> exit_keys = keys_of(question.commands);
    exit_keys.insert(exit_keys.end(), {keys::left, keys::right});
    if (question.may_escape) exit_keys.push_back(keys::escape);

    for (bool in_percent = false;;) {
        bench.draw(question.cursor);
        bench.panel.show_commands(question.commands);
        Field field = bench.panel.value_field(TextPanel::slope_row, TextPanel::field_columns[in_percent ? 1 : 0]);
        // A form can be missing: a wall has no %S, a level slope no H/V. The field then opens
        // without an old value.
        if (const auto value = in_percent ? old.percent : old.run_per_rise) field = field.editing(*value);
        const Entry entry = required_entry(bench.frame.machine, field.also_ended_by(exit_keys));
        if (entry.key == keys::escape) return std::nullopt;
        if (entry.key == keys::enter) {
            // An H/V of 2 and a %S of 50 both give atan(0.5), about 26.6 degrees. The detail
            // matters only for an H/V of 0.
            const double angle =
                in_percent ? angle_from_percent(entry.number()) : angle_from_run(entry.number(), bench.scene.detail);
            bench.panel.clear_commands();
            bench.panel.show_slope(forms_of(angle));
            return angle;
        }
        // A key that the bench does not serve is an arrow at this point, as enter and escape have
        // already returned.
        if (!bench.serve(entry.key)) in_percent = entry.key == keys::right;
    }
}

void show_special_form(Workbench& bench, int special) {
    const std::string title = "SLOPE IN " + bench.library.layer_name(special);
    // Centres the title: 18 characters get 14.1 - 9 = 5.1, so 5 blanks. The extra 0.1 keeps titles
    // of odd length off an exact half when rounding.
    bench.panel.show_slope_form(blanks(round_to_integer(14.1 - static_cast<double>(title.size()) / 2)) + title);
}

// The index counts from 0 and is shown from 1. For depth-controlled slopes the last row is left
// open after the equals sign, where the depth is typed or printed.
void show_side_slope_form(Workbench& bench, SlopeKind kind, int index, bool unlimited) {
    const std::string slope = detail_word(bench) + "SLOPE";
    switch (kind) {
    case SlopeKind::single: return bench.panel.show_slope_form(blanks(9) + slope);
    case SlopeKind::right_of_way_controlled:
        return bench.panel.show_slope_form(blanks(6) + (index == 0 ? "DEFAULT " : "MAXIMUM ") + slope);
    case SlopeKind::depth_controlled:
        bench.panel.show_slope_form(blanks(8) + slope + masked(" ##", index + 1));
        return bench.panel.show_row(TextPanel::last_row,
                                    unlimited ? "   MAXIMUM DEPTH = UNLIMITED" : "   MAXIMUM DEPTH =");
    }
}

double ask_maximum_depth(Workbench& bench, std::optional<double> old_depth) {
    // The limit passed for a new depth is 0, but lowest_value when an old depth is edited.
    return ask_number(bench, bench.panel.value_field(TextPanel::last_row, 70, old_depth ? lowest_value : 0), old_depth);
}

void ask_overbreak(Workbench& bench, std::optional<double> old_distance) {
    bench.draw();
    bench.panel.clear_commands();
    bench.panel.show_title("  ENTER OVERBREAK DISTANCE");
    const Field field = bench.panel.field(22, 61, 2, bench.frame.state.DECIMALS, 0, largest_overbreak);
    bench.design.overbreak = ask_number(bench, field, old_distance);
}

void enter_special_slope(Workbench& bench, Side side, const std::string& commands) {
    std::vector<double>& angles = bench.design.special_slopes[side];
    // The number of special slopes so far is also the index of the next layer, so the title must
    // be put up before the new angle is stored. Callers make sure that such a layer exists.
    show_special_form(bench, static_cast<int>(angles.size()));
    angles.push_back(*SLOPEINPUT(bench, {commands}));
}

void enter_side_slopes(Workbench& bench, Side side, const std::string& commands) {
    SlopeTable& slopes = bench.side_slopes(side);
    slopes.clear();
    bench.STATUSLINE("SLOPE ENTRY");
    bench.draw();
    // The arrow starts on the kind that the right side has in cut, whichever side or detail is
    // being entered.
    const SlopeKind kind = choose_kind(bench, kind_of(bench.design.side_slopes[Detail::cut][Side::right]));
    const int count = slope_count(bench, kind);
    for (int index = 0; index < count; ++index) {
        const bool last = index == count - 1;
        show_side_slope_form(bench, kind, index, last);
        const double angle = *SLOPEINPUT(bench, {.commands = commands, .cursor = bench.hinge(side)});
        slopes.push_back({angle, depth_for(bench, kind, last)});
        // Sorting after each slope keeps the unfinished table in order for the next picture.
        // Depths entered as 20 and then 10 stand as 10, 20 before the third slope is asked for.
        sort_by_depth(slopes);
    }
}

// Expects a side without special slopes: the layer named in the question and the one that
// enter_special_slope takes agree only if that list starts out empty.
void SLOPEENTRY(Workbench& bench, Side side) {
    const std::string commands = "ZOOM,MODES,QUIT";
    const bool cut = bench.scene.detail == Detail::cut;
    bench.STATUSLINE("SLOPE ENTRY");
    for (int special = 0; cut && special < bench.library.layer_count(); ++special) {
        bench.draw();
        bench.panel.show_slope_form("");
        const std::string& layer = bench.library.layer_name(special);
        // The first refusal ends the questions, because special slopes may not skip a layer.
        if (!bench.panel.ask("DO YOU WANT A SPECIAL SLOPE IN " + layer + "? (Y/N) ", false)) break;
        enter_special_slope(bench, side, commands);
    }
    enter_side_slopes(bench, side, commands);
    // The design holds one overbreak distance for both sides, so it is asked for once.
    if (cut && side == Side::right && bench.library.roles.has_overbreak) ask_overbreak(bench);
}

}  // namespace vorentis::kltemp
