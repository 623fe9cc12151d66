/*
 * Takes shots from the user one at a time and puts them into the working surface of the shared
 * section_. A shot in hand first gets its offset and then its elevation, typed or pinned to
 * another surface. Only accept puts it into the list, so adding or editing that is broken off
 * leaves the shots as they were. On a layer accept also runs PTGEN, after which the list may hold
 * more than the shots that were entered.
 */
#include "programs/klfdat/shot_entry.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/sections/geometry.h"

namespace vorentis::klfdat {
namespace {

using Place = EditorScreen::Place;

/// Shows an old value in a field. One that lies outside the range must not shut the user in.
Field showing(Field field, double old_value, double TOL) {
    // With a low of 0, an old value of -2 and a TOL of 0.01, the low becomes -2.05.
    field.low = std::min(field.low, old_value - 5 * TOL);
    field.high = std::max(field.high, old_value + 5 * TOL);
    return field.editing(old_value);
}

/// An old value that is merely confirmed keeps the digits that the field does not show.
bool was_typed(const Field& field, const Entry& entry) { return entry.text != field.old_value; }

}  // namespace

ShotEntry::ShotEntry(Frame& frame, const FieldBook& book, OpenSection& section, EditorScreen& screen)
    : frame_(frame), book_(book), section_(section), screen_(screen) {}

// The height is asked for on a temporary shot; the caller hands it to add_shots for the first real
// one.
double ShotEntry::ask_first_height() {
    Shot shot;
    screen_.show();
    ask_height(shot);
    return shot.instrument_height;
}

void ShotEntry::add_shots(double instrument_height) {
    for (;;) {
        // Said before a shot is opened, so that the user never types one that cannot be kept.
        if (section_.count() >= book_.project().MNOP) return screen_.report_overflow();
        // The place to which the cursor returns when the entry ends; 0 on an empty surface.
        const int last_entered = std::clamp(section_.current, 0, std::max(section_.count() - 1, 0));
        // One past the last shot stands for the new one, and accept inserts it there.
        section_.current = section_.count();
        ShotInHand& hand = section_.in_hand.emplace(ShotInHand{{.instrument_height = instrument_height}});
        const bool accepted = enter(hand);
        // Carried over to the next shot, and read before the reset below destroys what hand refers
        // to.
        instrument_height = hand.shot.instrument_height;
        section_.in_hand.reset();
        if (accepted) continue;
        section_.current = last_entered;
        return;
    }
}

void ShotEntry::edit_current() {
    // The shot in hand is a copy, so ending the entry leaves the old shot in the list.
    enter(section_.in_hand.emplace(ShotInHand{section_.shots[section_.current], true, true}));
    section_.in_hand.reset();
}

void ShotEntry::pin_current() {
    // Which shots are the outer ones shows only when they are in order.
    section_.replace_shots(sorted_shots(section_.shots, frame_.state.TOL()), section_.shots[section_.current].point());
    if (const auto pin = PINSHOT(frame_, screen_, book_.project(), section_)) accept(*pin);
}

bool ShotEntry::enter(ShotInHand& hand) {
    if (!ask_offset(hand)) return false;
    // The offset is asked for once, but the level again after a change of modes or instrument
    // height, a failed check or a pin that came to nothing.
    Outcome outcome = Outcome::ask_again;
    while (outcome == Outcome::ask_again) outcome = ask_level(hand);
    return outcome == Outcome::accepted;
}

bool ShotEntry::ask_offset(ShotInHand& hand) {
    const double TOL = frame_.state.TOL();
    for (;;) {
        screen_.show(screen_.is_graphic() ? "ZOOM,MODES,END ENTRY" : "MODES,END ENTRY");
        Field field = screen_.field(Place::offset).also_ended_by({'E', 'M'});
        if (screen_.is_graphic()) field = field.also_ended_by({'Z'});
        if (!section_.ground().empty()) {
            // Once there is a ground, a shot may not lie beyond its ends by more than TOL.
            field.low = section_.ground().front().offset - TOL;
            field.high = section_.ground().back().offset + TOL;
        }
        // Must follow the ground's limits, since it widens them again for an old offset that lies
        // outside.
        if (hand.has_offset) field = showing(field, hand.shot.offset, TOL);

        const Entry entry = required_entry(frame_.machine, field);
        if (entry.key == 'E') return false;
        if (entry.key == 'M') screen_.change_modes();
        if (entry.key == 'Z') screen_.zoom();
        // After a change of modes or a zoom the field is built anew and asked again.
        if (entry.key != keys::enter) continue;

        // The value that was typed before stays as it was: a depth still counts from the ground.
        const std::optional<double> reading = screen_.reading_of(hand.shot);
        // The reading above was taken with the old offset. If the ground rises from 100 to 104
        // between the two offsets, a shot 3 deep moves from 97 to 101.
        if (was_typed(field, entry)) hand.shot.offset = to_single(entry.number());
        if (hand.has_elevation && screen_.is_by_depth())
            hand.shot.elevation = elevation_for(hand.shot, reading.value_or(0));
        hand.shot.entered = true;
        hand.has_offset = true;
        return true;
    }
}

ShotEntry::Outcome ShotEntry::ask_level(ShotInHand& hand) {
    const bool has_heights = !screen_.is_by_depth();
    const bool can_pin = section_.surface != ground_surface;
    screen_.show(std::string("MODES") + (has_heights ? ",CHANGE INST HT" : "") +
                 (can_pin ? ",PIN TO ANOTHER SURFACE" : ""));

    // A copy, so that an elevation that fails the check is forgotten and the shot in hand keeps
    // its old one.
    Shot shot = hand.shot;
    const std::optional<double> reading = screen_.reading_of(shot);
    Field field = screen_.field(reading ? Place::reading : Place::elevation).also_ended_by({'M'});
    if (has_heights) field = field.also_ended_by({'C'});
    if (can_pin) field = field.also_ended_by({'P'});
    if (hand.has_elevation) field = showing(field, reading.value_or(shot.elevation), frame_.state.TOL());

    const Entry entry = required_entry(frame_.machine, field);
    std::optional<Pin> result;
    if (entry.key == 'M') screen_.change_modes();
    // Changes the shot in hand itself, so that the next pass works with the new height.
    if (entry.key == 'C') ask_height(hand.shot);
    if (entry.key == 'P') result = PINSHOT(frame_, screen_, book_.project(), section_);
    if (entry.key == keys::enter) {
        if (was_typed(field, entry)) shot.elevation = elevation_for(shot, entry.number());
        if (passes_check(shot)) result = Pin{{shot}};
    }
    if (!result) return Outcome::ask_again;
    // The last shot of the pin becomes the one in hand, and add_shots takes the next instrument
    // height from it.
    hand.shot = result->shots.back();
    return accept(*result) ? Outcome::accepted : Outcome::ended;
}

void ShotEntry::ask_height(Shot& shot) {
    clear_command_line(frame_);
    Field field = screen_.field(Place::instrument_height);
    // A height of 0 means none, so there is no old value to show.
    if (shot.instrument_height != 0) field = showing(field, shot.instrument_height, frame_.state.TOL());
    const Entry entry = INPT(frame_.machine, field);
    if (was_typed(field, entry)) shot.instrument_height = entry.number();
}

/// Rounded as it will be stored, so that a shot typed with a neighbour's figures lies on that neighbour.
double ShotEntry::elevation_for(const Shot& shot, double typed) const {
    if (screen_.is_by_depth()) return to_single(SURFELEV(shot.offset, section_.ground(), frame_.state.TOL()) - typed);
    // With the instrument at 105.2 a reading of 4.7 gives 100.5; without a height the typed figure
    // is the elevation.
    return to_single(shot.instrument_height != 0 ? shot.instrument_height - typed : typed);
}

bool ShotEntry::passes_check(const Shot& shot) {
    // Surfaces numbered above NO are not checked against neighbours.
    if (section_.surface > book_.project().NO) return true;
    const ShotFault fault = SHOTCHK(shot.point(), neighbours(), frame_.state.TOL());
    if (fault == ShotFault::none) return true;
    command_notice(frame_, 6,
                   fault == ShotFault::above_overlying
                       ? "THIS SHOT IS ABOVE THE OVERLYING SURFACE -- PLEASE ENTER A LOWER POINT"
                       : "THIS SHOT IS BELOW THE UNDERLYING SURFACE--PLEASE ENTER A HIGHER POINT");
    return false;
}

bool ShotEntry::accept(const Pin& pin) {
    // Works on a copy, so that going past MNOP leaves the surface as it was.
    Shots shots = section_.shots;
    auto place = shots.begin() + section_.current;
    if (pin.place == Pin::Place::after_last) place = shots.end();
    // A new shot stands at the end, where there is nothing to replace.
    if (pin.place == Pin::Place::instead_of_shot && place != shots.end()) place = shots.erase(place);
    // insert returns the first of the new shots: three put in at index 2 fill 2 to 4, and the
    // cursor goes to 4. The pin must hold at least one shot.
    const auto last_inserted = shots.insert(place, pin.shots.begin(), pin.shots.end()) + std::ssize(pin.shots) - 1;
    int cursor = static_cast<int>(last_inserted - shots.begin());

    if (screen_.is_layer()) {
        const bool absolute = book_.project().surface(section_.surface).absolute;
        const PointGeneration by_boundary = absolute ? PointGeneration::absolute : PointGeneration::parallel;
        const bool generates = book_.modes[section_.surface - 1].point_generation;
        shots = PTGEN(shots, generates ? by_boundary : PointGeneration::off, neighbours(), frame_.state.TOL());
        // Shaping can shift the indexes, so the cursor is found again by position.
        cursor = nearest_shot(shots, pin.shots.back().point());
    }
    // Generated points count towards MNOP too, so this test has to follow PTGEN.
    if (std::ssize(shots) > book_.project().MNOP) {
        screen_.report_overflow();
        return false;
    }
    section_.shots = std::move(shots);
    section_.current = cursor;
    return true;
}

Neighbours ShotEntry::neighbours() const {
    return neighbours_of(section_.surface, book_.project().NO, section_.others);
}

}  // namespace vorentis::klfdat
