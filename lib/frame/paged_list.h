#pragma once

#include <functional>
#include <optional>

#include "lib/frame/frame.h"

namespace vorentis {

/// Which entry of a list is current, and which page shows it. Entries count from 0.
class ListPosition {
public:
    static constexpr int page_size = 10;
    static constexpr int first_row = 5;

    int current() const { return current_; }
    /// The entry on the top row.
    int top() const { return top_; }
    /// The screen row of an entry on the page: 5, 7, ... 23.
    int row_of(int index) const { return first_row + 2 * (index - top_); }
    bool shows(int index) const { return index >= top_ && index < top_ + page_size; }

    /// Makes an entry current, scrolling no further than it takes to show it.
    void go_to(int index);
    /// Applies Up, Down, PgUp, PgDn, Home or End to a list of `count` stops; false for any other key.
    bool move(Key key, int count);

private:
    int current_ = 0;
    int top_ = 0;
};

/// The list that most editors show inside the editing frame: ten entries a page on every second row, a marker on
/// the current one, and the rows between for what lies between two entries.
class PagedList {
public:
    /// `draw(index, row)` writes one entry, and whatever belongs on the row under it, onto blank rows.
    PagedList(Frame& frame, std::function<int()> count, std::function<void(int index, int row)> draw);

    /// Called after the page was drawn or the marker moved: for a side table that follows the current entry.
    std::function<void()> follow;
    int marker_column = 5;
    /// Where the marker stands while the list is empty, above the first row; nothing when it is not shown then.
    std::optional<int> empty_marker_row;

    int current() const { return position.current(); }
    int current_row() const { return position.row_of(current()); }

    /// Draws the page afresh, after bringing the current entry back inside a list that has shrunk.
    void show();
    /// Makes an entry current and draws its page. It may be the place after the last entry, for appending.
    void show_at(int index);

    /// Shows the marker and moves it as the user asks, until any other key is pressed; returns that key.
    Key wait_for_command();
    /// "Indicate" mode: the user moves the marker and confirms with the key. Returns the entry.
    int indicate_entry(Key confirm);
    /// Shows the marker on the current entry until the page is drawn again, while a question is asked about it.
    void mark_current();
    /// The same with the marker between the rows. Returns the entry that the place is before, or the count.
    int indicate_place(Key confirm);

    ListPosition position;

private:
    void draw_page();
    Key move_marker(int stops, int row_shift);

    Frame& frame_;
    std::function<int()> count_;
    std::function<void(int, int)> draw_;
};

}  // namespace vorentis
