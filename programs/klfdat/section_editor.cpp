/*
 * Runs the editing of one cross-section, from opening it to storing its surfaces in the field
 * book. Both edit and add fill section_, which the screen and the shot entry share, and then go
 * through the command loop. Changes stay in section_ until the user ends, switches to another
 * surface or closes the window; a surface emptied by deletion is written at once. A new section
 * enters the book with its first stored surface, so it starts with the ground.
 */
#include "programs/klfdat/section_editor.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/sections/surface_keys.h"

namespace vorentis::klfdat {

// Members are built in the order of their declaration, so section_ must stand before screen_, and
// screen_ before entry_.
SectionEditor::SectionEditor(Frame& frame, FieldBook& book)
    : frame_(frame), book_(book), screen_(frame, book, section_), entry_(frame, book, section_, screen_) {}

void SectionEditor::choose_surface(int surface) {
    section_.surface = surface;
    MODEREC& modes = book_.modes[surface - 1];
    modes.visible = true;
    // A depth is measured down from the ground, so it has no meaning on the ground itself.
    if (surface == ground_surface) modes.entry_by_depth = false;
}

void SectionEditor::edit(int index) {
    book_.mark_changed(index);
    open(index, false);
    work(0);
    screen_.close();
}

SectionEditor::Addition SectionEditor::add(int index) {
    section_.surface = ground_surface;
    open(index, true);
    Addition addition = Addition::no_station;
    if (ask_station()) addition = work(entry_.ask_first_height()) ? Addition::added : Addition::no_shots;
    screen_.close();
    return addition;
}

void SectionEditor::open(int index, bool is_new) {
    // Everything but the working surface starts afresh; its number is read before the assignment
    // replaces it.
    section_ = {.index = index, .is_new = is_new, .surface = section_.surface};
    if (!is_new) {
        section_.station = book_.section(index).station;
        section_.kind = book_.section(index).kind;
    }
    load_surface();
    screen_.open();
}

void SectionEditor::load_surface() {
    const XSECROW row = section_.is_new ? book_.project().blank_section(0) : book_.section(section_.index);
    section_.others = book_.surfaces(row);
    // Emptied but not removed, so that surface n stays at index n - 1.
    section_.others[section_.surface - 1].clear();
    section_.shots = book_.shots(row, section_.surface);
    section_.current = 0;
    screen_.fit();
}

bool SectionEditor::ask_station() {
    screen_.show("END ENTRY");
    if (section_.index == 0) {
        frame_.say(command_row, 61, "START OF FILE");
    } else {
        frame_.say(command_row, 49, "PRIOR STATION =");
        frame_.stress(command_row, 65, masked(frame_.state.STAFMT, book_.section(section_.index - 1).station));
    }
    const Entry entry = required_entry(frame_.machine, screen_.station_field().also_ended_by({'E'}));
    // After 'E' the station of the new section stays empty, and the result is false.
    if (entry.key == keys::enter) section_.station = entry.number();
    return section_.station.has_value();
}

bool SectionEditor::work(double first_instrument_height) {
    try {
        if (section_.shots.empty()) entry_.add_shots(first_instrument_height);
        if (!take_commands()) return false;
        SAVESECT();
        return true;
    } catch (const HangUp&) {
        // There is no leaving a surface without storing it, and a closed window is no exception.
        if (!section_.shots.empty()) write(finished_shots().value_or(shots_as_entered()));
        throw;
    }
}

bool SectionEditor::take_commands() {
    // A layer may be empty and still take commands, but a ground without shots ends the loop with
    // false, and nothing is stored.
    while (section_.surface != ground_surface || !section_.shots.empty()) {
        screen_.show(screen_.is_graphic() ? "ADD,DELETE,SURFACES,TEXT,ZOOM,MODES,END EDIT"
                                          : "ADD,DELETE,SURFACES,GRAPHIC,MODES,END EDIT");
        const Key key = frame_.keyboard.wait();
        if (key == 'E') return true;
        if (!move_cursor(key)) obey(key);
    }
    return false;
}

bool SectionEditor::move_cursor(Key key) {
    int target = section_.current;
    switch (key) {
    case keys::up:
    case keys::left: target -= 1; break;
    case keys::down:
    case keys::right: target += 1; break;
    case keys::page_up: target -= ListPosition::page_size; break;
    case keys::page_down: target += ListPosition::page_size; break;
    case keys::home: target = 0; break;
    default: return false;
    }
    // A move past either end is dropped, not shortened, yet the key still counts as handled.
    if (target >= 0 && target < section_.count()) section_.current = target;
    return true;
}

void SectionEditor::obey(Key key) {
    if (key == 'S') {
        clear_command_line(frame_);
        // The key that the list returns takes the place of 'S' and is looked up as a surface key
        // below.
        key = SURFLIST(frame_, book_.project());
    } else if (key == 'A') {
        add_shots();
    } else if (key == 'T' || key == 'G') {
        screen_.set_graphic(key == 'G');
    } else if (key == 'Z') {
        screen_.zoom();
    } else if (key == 'M') {
        screen_.change_modes();
    } else if (!section_.shots.empty()) {
        if (key == 'D') delete_shot();
        if (key == 'P') entry_.pin_current();
        if (key == keys::enter) entry_.edit_current();
    }
    if (const auto surface = surface_for_key(book_.project(), key)) switch_to(*surface);
}

void SectionEditor::switch_to(int surface) {
    if (surface == section_.surface) return;
    // Must come before choose_surface, because the shots are stored under section_.surface.
    SAVESECT();
    if (surface > book_.project().NO) book_.mark_changed(section_.index);
    choose_surface(surface);
    load_surface();
    if (section_.shots.empty()) entry_.add_shots(0);
}

void SectionEditor::add_shots() {
    const auto last =
        std::find_if(section_.shots.rbegin(), section_.shots.rend(), [](const Shot& shot) { return shot.entered; });
    // Points that were not entered are passed over, so the height comes from the last shot that
    // was; 0 if there is none.
    entry_.add_shots(last == section_.shots.rend() ? 0 : last->instrument_height);
}

void SectionEditor::delete_shot() {
    if (section_.surface == ground_surface && section_.count() == 1) return;
    // The cursor keys move on until a 'D' picks the shot; the 'D' itself moves nothing.
    for (Key key = 0; key != 'D'; move_cursor(key)) {
        screen_.show();
        screen_.show_prompt(7, "INDICATE SHOT TO ^DELETE");
        key = frame_.keyboard.wait();
    }
    clear_command_line(frame_);
    if (!ask_yes_no(frame_, command_row, 7, "DELETE (Y/N) ", false)) return;

    section_.shots.erase(section_.shots.begin() + section_.current);
    // When the last of 5 shots goes, index 4 becomes 3; when the only one goes, -1 becomes 0.
    section_.current = std::max(std::min(section_.current, section_.count() - 1), 0);
    if (!section_.shots.empty()) return;
    // SAVESECT skips an empty surface, so without this the book would keep the deleted shot.
    write_when_disk_is_ready({});
    entry_.add_shots(0);
}

void SectionEditor::SAVESECT() {
    if (section_.shots.empty()) return;
    const std::optional<Shots> finished = finished_shots();
    // The user has to leave in order to raise MNOP, so the shots are then kept as they were entered.
    if (!finished) screen_.report_overflow();
    write_when_disk_is_ready(finished.value_or(shots_as_entered()));
}

Shots SectionEditor::shots_as_entered() const { return sorted_shots(section_.shots, frame_.state.TOL()); }

std::optional<Shots> SectionEditor::finished_shots() const {
    // With point generation on, accept has already shaped the layer after each shot, so sorting is
    // enough.
    if (!screen_.is_layer() || book_.modes[section_.surface - 1].point_generation) return shots_as_entered();
    const Neighbours neighbours = neighbours_of(section_.surface, book_.project().NO, section_.others);
    Shots layer = PTGEN(section_.shots, PointGeneration::absolute, neighbours, frame_.state.TOL());
    if (std::ssize(layer) > book_.project().MNOP) return std::nullopt;
    return layer;
}

void SectionEditor::write(const Shots& shots) {
    if (section_.is_new) {
        book_.insert_section(section_.index, section_.station.value_or(0), shots);
        // From here on the other surfaces must be stored in this same section, not inserted as
        // another one.
        section_.is_new = false;
    } else {
        book_.store(section_.index, section_.surface, shots);
    }
}

void SectionEditor::write_when_disk_is_ready(const Shots& shots) {
    for (;;) {
        try {
            return write(shots);
        } catch (const Error& error) {
            // Only a disk that is not ready leads to another try; other faults go to the caller.
            if (error.fault() != Fault::disk_not_ready) throw;
        }
        clear_command_line(frame_);
        const std::string_view request = "REPLACE DATA DISK IN LOGGED DRIVE";
        frame_.stress(24, 24, request);
        press_any_key(frame_, command_row, 27);
        frame_.say(24, 24, blanks(static_cast<int>(request.size())));
    }
}

}  // namespace vorentis::klfdat
