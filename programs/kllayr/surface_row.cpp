/*
 * Draws and reads the row of one surface in a library. Every class shows a number and a name;
 * original surfaces add compaction, removal method and, below the first, boundary type. Editing
 * offers the stored values, while entering a new surface begins with blanks and insists on an
 * answer. Rows are given by an index from 0 and shown counted from 1.
 */
#include "programs/kllayr/surface_row.h"

#include <optional>

#include "lib/frame/prompts.h"

namespace vorentis::kllayr {
namespace {

/// A field that holds one of two words of equal length, each chosen by its initial.
struct WordChoice {
    int column;
    std::string_view when_false;
    std::string_view when_true;

    std::string word(bool value) const { return std::string(value ? when_true : when_false); }
    std::string word_or_blanks(std::optional<bool> value) const {
        // Both words have the same length, so the size of either serves; STRIP carries a trailing
        // space for that reason.
        return value ? word(*value) : blanks(static_cast<int>(when_true.size()));
    }
};

constexpr WordChoice removal_method{51, "NORMAL", "STRIP "};
constexpr WordChoice boundary_type{66, "PARALLEL", "ABSOLUTE"};

bool choose_word(Frame& frame, int row, const WordChoice& choice, std::optional<bool> stored) {
    // Backspace clears the shown word, but Enter then still takes the stored one; with nothing
    // stored, Enter is ignored until a word is chosen. The optionals are tested for presence, so
    // NORMAL, which is false, counts as a choice.
    std::optional<bool> shown = stored;
    for (;;) {
        frame.stress(row, choice.column - 1, '[' + choice.word_or_blanks(shown) + ']');
        frame.screen.locate(row, choice.column);
        const Key key =
            wait_at_cursor(frame, {choice.when_false[0], choice.when_true[0], keys::backspace, keys::enter});
        if (key == keys::backspace) {
            shown.reset();
        } else if (key != keys::enter) {
            shown = key == choice.when_true[0];
        } else if (const auto chosen = shown ? shown : stored) {
            // Spaces replace the brackets that marked the open field.
            frame.say(row, choice.column - 1, ' ' + choice.word(*chosen) + ' ');
            return *chosen;
        }
    }
}

// Both -99 and 100 fit the three places that draw_row prints.
Field compaction_field(int index) { return Field::number(screen_row_of(index), 35, 3, 0, -99, 100); }

}  // namespace

// Clears columns 5 to 76, from the marker to beyond the closing bracket of the boundary type at
// column 74.
void blank_row(Frame& frame, int index) { frame.say(screen_row_of(index), 5, blanks(72)); }

void draw_number(Frame& frame, int index) { frame.say(screen_row_of(index), 7, masked("##", index + 1)); }

void draw_row(Frame& frame, SurfaceClass kind, int index, const SURFROW& surface) {
    const int row = screen_row_of(index);
    // The mask puts the name at column 13 with 14 places, matching name_field.
    frame.say(row, 7, masked(R"(##    \            \)", index + 1, surface.name));
    if (kind != SurfaceClass::original) return;
    frame.say(row, 35, masked("###", surface.compaction));
    frame.say(row, removal_method.column, removal_method.word(surface.stripped));
    // The first original surface is the ground, for which no boundary type is shown or asked.
    if (index > 0) frame.say(row, boundary_type.column, boundary_type.word(surface.absolute));
}

Field name_field(int index) { return Field::text(screen_row_of(index), 13, 14); }

void edit_material(Frame& frame, int index, SURFROW& surface) {
    const int row = screen_row_of(index);
    surface.compaction = INPT(frame.machine, compaction_field(index).editing(surface.compaction)).integer();
    surface.stripped = choose_word(frame, row, removal_method, surface.stripped);
    if (index > 0) surface.absolute = choose_word(frame, row, boundary_type, surface.absolute);
}

void enter_material(Frame& frame, int index, SURFROW& surface) {
    const int row = screen_row_of(index);
    surface.compaction = required_entry(frame.machine, compaction_field(index)).integer();
    surface.stripped = choose_word(frame, row, removal_method, std::nullopt);
    if (index > 0) surface.absolute = choose_word(frame, row, boundary_type, std::nullopt);
}

}  // namespace vorentis::kllayr
