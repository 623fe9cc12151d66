/*
 * Shows a menu of listings, lets the user mark them, and prints the marked ones in menu order. The
 * table of listings drives it all: an index into it is the place on the screen, the bit in the
 * marks and the print function to call. One Printout serves the whole run, and it is created only
 * once something has been marked.
 */
#include "programs/klhcop/klhcop.h"

#include <array>
#include <bitset>

#include "programs/klhcop/alignment_listings.h"
#include "programs/klhcop/element_listings.h"

namespace vorentis {
namespace klhcop {
namespace {

struct Listing {
    const char* name;
    void (*print)(Printout&, const std::string& name);
};

// The order here sets both the menu and the printing order. The first column_length entries form
// the left column and the rest the right.
constexpr std::array listings{
    Listing{"SURVEY ALIGNMENT", print_survey_alignment}, Listing{"DESIGN ALIGNMENT", print_design_alignment},
    Listing{"RIGHT-OF-WAY", print_right_of_way},         Listing{"SURFACE LIBRARIES", print_surface_libraries},
    Listing{"TEMPLATE LIBRARY", print_template_library}, Listing{"TEMPLATE LOCATIONS", print_template_locations},
    Listing{"DESIGN PROFILE", print_design_profile},     Listing{"DITCH PROFILES", print_ditch_profiles},
};
constexpr int listing_count = listings.size();
constexpr int column_length = 4;

using Marks = std::bitset<listing_count>;

/// Without a cursor when it is on no listing.
void show_menu(Frame& frame, const Marks& marks, int cursor) {
    for (int item = 0; item < listing_count; ++item) {
        const int row = 11 + 2 * (item % column_length);
        const int column = item < column_length ? 17 : 44;
        // The brackets or blanks must come first, since they cover the place of the mark. Item 5,
        // for example, has its row at 11 + 2 * 1 = 13 and its column at 44.
        frame.stress(row, column, item == cursor ? "[ ]" : "   ");
        if (marks[item]) frame.stress(row, column + 1, "\x04");
        frame.say(row, column + 3, listings[item].name);
    }
}

/// Lets the user mark listings. Leaving by "E" marks none.
Marks HCOPMENU(Frame& frame) {
    frame.TITLEBLK();
    frame.TITLEBOX("PRINT DESIGN DATA");
    frame.say(24, 10, "USE SPACEBAR TO MARK THE DATA YOU WISH TO PRINT.... PRESS ENTER");
    Marks marks;
    int cursor = 0;
    while (true) {
        show_menu(frame, marks, cursor);
        int step = 0;
        switch (frame.keyboard.wait()) {
        case ' ': marks.flip(cursor); break;
        case keys::up: step = -1; break;
        case keys::down: step = 1; break;
        case keys::left: step = -column_length; break;
        case keys::right: step = column_length; break;
        case 'E': return {};
        case keys::enter:
            // Takes the brackets off the screen and leaves the marks, which stay visible during
            // printing.
            show_menu(frame, marks, -1);
            frame.say(24, 5, blanks(72));
            return marks;
        default: break;
        }
        // A step that would leave the list is ignored: left from item 2 would give -2. Down from
        // item 3 leads to item 4, the top of the right column.
        if (cursor + step >= 0 && cursor + step < listing_count) cursor += step;
    }
}

/// Tells which listing is being printed.
void PRINTMSG(Frame& frame, std::string_view name) {
    frame.say(21, 27, "PRINTING: ");
    // The padding wipes out what remains of a longer name before it; the longest, TEMPLATE
    // LOCATIONS, has 18 characters.
    frame.stress(21, 37, padded(name, 18));
}

void print_design_data(Frame& frame) {
    const Marks marks = HCOPMENU(frame);
    if (marks.none()) return;
    Printout printout(frame);
    for (int item = 0; item < listing_count; ++item) {
        if (!marks[item]) continue;
        PRINTMSG(frame, listings[item].name);
        listings[item].print(printout, listings[item].name);
        printout.report.form_feed();
    }
}

}  // namespace
}  // namespace klhcop

const Program KLHCOP{16, klhcop::print_design_data};

}  // namespace vorentis
