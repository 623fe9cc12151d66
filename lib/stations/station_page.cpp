/*
 * Shows a station list in pages of 30 and moves a pointer through it by the keyboard. The command
 * loop draws the page, waits for a key with the pointer on show, and either moves the current
 * entry or hands the key back. The current entry ties the steps together: it picks the page, the
 * pointer's cell and the place of the entry field.
 */
#include "lib/stations/station_page.h"

#include <algorithm>
#include <optional>

namespace vorentis {
namespace {

constexpr int column_length = 10;
constexpr int page_length = 30;
constexpr int entry_width = 20;

int row_of(int index) { return 5 + 2 * (index % column_length); }
// Entry 47 stands at row 19, column 32: the eighth line of the middle column.
int column_of(int index) { return 6 + 26 * (index % page_length / column_length); }

/// Where a key takes the pointer among the places 0 to `last`; nothing for a key that does not move it.
std::optional<int> place_after(Key key, int place, int last) {
    switch (key) {
    case keys::up: return std::max(place - 1, 0);
    case keys::down: return std::min(place + 1, last);
    // A step of a whole column may change the page: from place 31 it leads to 21.
    case keys::left: return place >= column_length ? place - column_length : place;
    case keys::right: return place + column_length <= last ? place + column_length : place;
    case keys::page_up: return std::max(place - page_length, 0);
    case keys::page_down: return std::min(place + page_length, last);
    case keys::home: return 0;
    case keys::end: return last;
    default: return std::nullopt;
    }
}

}  // namespace

void StationPage::draw() {
    const int page = current_ / page_length;
    // With 30 entries the pointer may stand at place 30, after the last one, which needs a second,
    // empty page.
    const int last_page = std::max((list_.size() - 1) / page_length, page);
    frame_.say(2, 62, masked("PAGE ## OF ##", page + 1, last_page + 1));

    for (int index = page * page_length; index < (page + 1) * page_length; ++index) {
        // Starts at the pointer's column and also clears places past the list's end, which would
        // otherwise keep an earlier page's text.
        frame_.say(row_of(index), column_of(index) - 1, blanks(entry_width + 2));
        if (index >= list_.size()) continue;
        frame_.say(row_of(index), column_of(index),
                   masked("###    " + frame_.state.STAFMT, index + 1, list_.station(index)));
        if (list_.marked(index)) frame_.stress(row_of(index), frame_.screen.column(), " \x04");
    }
}

Key StationPage::wait_for_command(Pointer pointer) {
    const int last = pointer == Pointer::before_entry ? list_.size() : std::max(list_.size() - 1, 0);
    // The list may have shrunk since the last call, or the pointer may have stood after the last
    // entry.
    current_ = std::min(current_, last);
    for (;;) {
        draw();
        const Key key = wait_with_pointer(pointer);
        const auto place = place_after(key, current_, last);
        if (!place) return key;
        current_ = *place;
    }
}

Key StationPage::indicate(Pointer pointer, std::initializer_list<Key> commands) {
    for (;;) {
        const Key key = wait_for_command(pointer);
        if (std::ranges::find(commands, key) != commands.end()) return key;
    }
}

Key StationPage::wait_with_pointer(Pointer pointer) {
    const int row = row_of(current_) - (pointer == Pointer::before_entry ? 1 : 0);
    const int column = column_of(current_) - 1;
    // Saved and put back after the key, since draw() does not clear the rows between entries.
    const Cell covered = frame_.screen.cell(row, column);
    frame_.stress(row, column, "\x10");
    const Key key = frame_.keyboard.wait();
    frame_.screen.put(row, column, covered);
    return key;
}

Field StationPage::station_field(double low, double high) const {
    return Field::number(row_of(current_), column_of(current_) + 8, 6, frame_.state.DECIMALS, low, high);
}

}  // namespace vorentis
