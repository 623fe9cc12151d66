/*
 * Keeps a marker on one entry of a list and scrolls the page around it. `ListPosition` does the
 * arithmetic alone; `PagedList` draws through the caller's callbacks and runs the key loop that
 * all marker modes share. The page is redrawn only when its top entry changes.
 */
#include "lib/frame/paged_list.h"

#include <algorithm>

#include "platform/code_page.h"

namespace vorentis {

void ListPosition::go_to(int index) {
    current_ = std::max(index, 0);
    // From top 0, going to entry 12 gives top 3, the least scroll that shows it; going on to entry
    // 1 gives top 1.
    top_ = std::clamp(top_, std::max(current_ - page_size + 1, 0), current_);
}

bool ListPosition::move(Key key, int count) {
    const int last = std::max(count - 1, 0);
    const auto turn_page = [this](int entries) {
        // The top moves first, so the marker keeps its row: entry 4 under top 0 becomes entry 14
        // under top 10.
        top_ = std::max(top_ + entries, 0);
        go_to(current_ + entries);
    };
    switch (key) {
    case keys::up: go_to(current_ - 1); break;
    case keys::down: go_to(std::min(current_ + 1, last)); break;
    case keys::home: go_to(0); break;
    case keys::end: go_to(last); break;
    case keys::page_up: current_ < page_size ? go_to(0) : turn_page(-page_size); break;
    case keys::page_down: last - current_ <= page_size ? go_to(last) : turn_page(page_size); break;
    default: return false;
    }
    return true;
}

PagedList::PagedList(Frame& frame, std::function<int()> count, std::function<void(int, int)> draw)
    : frame_(frame), count_(std::move(count)), draw_(std::move(draw)) {}

// An empty list gives -1 here, which `go_to` raises to 0.
void PagedList::show() { show_at(std::min(current(), count_() - 1)); }

void PagedList::show_at(int index) {
    position.go_to(index);
    draw_page();
}

void PagedList::draw_page() {
    for (int row = ListPosition::first_row; row < screen_rows; ++row) frame_.say(row, 3, blanks(76));
    for (int index = position.top(); position.shows(index) && index < count_(); ++index) {
        frame_.normal_colour();
        draw_(index, position.row_of(index));
    }
    if (follow) follow();
}

Key PagedList::move_marker(int stops, int row_shift) {
    while (true) {
        const std::optional<int> row = stops > 0 ? current_row() + row_shift : empty_marker_row;
        const Cell covered = row ? frame_.screen.cell(*row, marker_column) : Cell{};
        if (row) frame_.stress(*row, marker_column, glyphs("►"));
        const Key key = frame_.keyboard.wait();
        // The covered cell goes back before any redraw, or it would overwrite the new page.
        if (row) frame_.screen.put(*row, marker_column, covered);

        const int top = position.top();
        if (!position.move(key, stops)) return key;
        if (position.top() != top) {
            draw_page();
        } else if (follow) {
            follow();
        }
    }
}

Key PagedList::wait_for_command() { return move_marker(count_(), 0); }

// The confirm key also ends the wait on an empty list, where the result names no entry.
int PagedList::indicate_entry(Key confirm) {
    while (wait_for_command() != confirm) {
    }
    return current();
}

void PagedList::mark_current() { frame_.stress(current_row(), marker_column, glyphs("►")); }

int PagedList::indicate_place(Key confirm) {
    // One stop more than entries, each a row higher: three entries give places on rows 4, 6, 8 and
    // 10. An empty list still has the place on row 4.
    while (move_marker(count_() + 1, -1) != confirm) {
    }
    return current();
}

}  // namespace vorentis
