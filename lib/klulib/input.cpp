/*
 * Describes, edits and checks one bracketed entry on the text screen. A caller builds a Field,
 * chaining modifiers that each return a changed copy, and passes it to INPT, which sets the
 * keyboard locks and runs a FieldEditor over it. The editor loops on single keys: an exit key ends
 * the entry, another key is tried against the rules for texts or numbers, and the line is redrawn
 * from what has been typed. A number out of range sends the user round again. The result is an
 * Entry, which holds text and converts it to a number on request.
 */
#include "lib/klulib/input.h"

#include <algorithm>

#include "lib/klulib/frames.h"
#include "platform/code_page.h"
#include "platform/values.h"

namespace vorentis {
namespace {

bool is_keypad_key(Key key) { return key >= keys::home && key <= keys::del; }

// The range test comes first, so that a key code beyond the printable characters is not narrowed
// to a char that happens to match.
bool is_refused_character(const Field& field, Key key) {
    return key >= ' ' && key <= '~' && field.refused_characters.find(static_cast<char>(key)) != std::string::npos;
}

// The backquote and the tilde are refused in every text, the latter by the upper bound '}'.
bool fits_text(const Field& field, const std::string& typed, Key key) {
    const bool quote = key == '"' || key == '\'';
    return std::ssize(typed) < field.width && key >= ' ' && key <= '}' && key != '`' &&
           (!quote || field.kind == Field::Kind::text_with_quotes) && !is_refused_character(field, key);
}

// Without a point, find returns npos and the minimum falls back to the size, so "12" and "12.5"
// both give 2. A minus sign counts as a position.
int whole_length(const std::string& typed) { return static_cast<int>(std::min(typed.find('.'), typed.size())); }

bool fits_number(const Field& field, const std::string& typed, Key key) {
    const bool has_point = typed.find('.') != std::string::npos;
    if (key == '.') return field.decimals > 0 && !has_point;
    if (key == '-') return typed.empty();
    if (key < '0' || key > '9') return false;
    // The difference counts the point itself. With 2 decimals, "12.5" gives 4 - 2 = 2 and takes
    // one more digit; "12.50" gives 3 and takes none.
    return has_point ? std::ssize(typed) - whole_length(typed) <= field.decimals : std::ssize(typed) < field.width;
}

// Edits one field for the length of one INPT call. It keeps a reference to the Field, which must
// outlive it, and width_ is worked out from numeric_, so numeric_ has to stay declared before it.
class FieldEditor {
public:
    FieldEditor(Machine& machine, const Field& field)
        : machine_(machine),
          field_(field),
          numeric_(field.kind == Field::Kind::number),
          column_(field.decimals == 3 ? field.column - 1 : field.column),
          width_(numeric_ && field.decimals > 0 ? field.width + 1 + field.decimals : field.width),
          colours_(field.colours.value_or(
              Field::Colours{machine.state.FGCOLOR, machine.state.BGCOLOR, machine.state.HICOLOR})) {}

    Entry run() {
        set_colour(colours_.highlight);
        Entry entry = read_entry();
        // The test also meets an old value that is kept, so one outside the range holds the user
        // here whichever exit key is pressed. An empty entry passes untested.
        while (numeric_ && !entry.empty() && (entry.number() < field_.low || entry.number() > field_.high)) {
            point_towards_range(entry.number());
            entry = read_entry();
        }
        set_colour(colours_.normal);
        show_between(' ', entry.empty() ? blanks(width_) : formatted(entry.text), ' ');
        return entry;
    }

private:
    void set_colour(int foreground) {
        if (field_.keeps_colours) return;
        machine_.screen.colour(foreground, colours_.background);
        machine_.screen.border(colours_.background);
    }

    // Gives the value as it stands at rest: a text padded to the field, a number through a mask
    // such as "###.##" for width 3 and 2 decimals.
    std::string formatted(const std::string& value) const {
        if (!numeric_) return value + blanks(width_ - static_cast<int>(value.size()));
        std::string mask(width_, '#');
        if (field_.decimals > 0) mask[field_.width] = '.';
        return masked(mask, leading_number(value));
    }

    void show_between(char before, const std::string& text, char after) {
        // The brackets take the cells on either side of the field, so printing starts one column
        // before it.
        machine_.screen.print_at(field_.row, column_ - 1, before + text + after);
    }

    /// The whole part of a number grows leftwards from the point, its decimals rightwards.
    int indent(const std::string& typed) const { return numeric_ ? field_.width - whole_length(typed) : 0; }

    void place_cursor(const std::string& typed) {
        const int behind = indent(typed) + static_cast<int>(typed.size());
        // In a field without decimals the digits end at the last cell, and the cursor stays on it
        // instead of on the closing bracket. With decimals it stands behind the text: for width 3,
        // "12" puts it 3 cells in, where the point will go.
        machine_.screen.locate(field_.row, column_ + (numeric_ && field_.decimals == 0 ? behind - 1 : behind));
    }

    /// False when the key leaves the typed text as it is.
    bool apply(Key key, std::string& typed) const {
        if (key == keys::backspace && !typed.empty()) {
            typed.pop_back();
            return true;
        }
        const bool fits = numeric_ ? fits_number(field_, typed, key) : fits_text(field_, typed, key);
        if (fits) typed += static_cast<char>(key);
        return fits;
    }

    Entry read_entry() {
        show_between('[', field_.old_value ? formatted(*field_.old_value) : blanks(width_), ']');
        std::string typed;
        while (true) {
            place_cursor(typed);
            machine_.screen.show_cursor(true);
            const Key key = machine_.keyboard.wait();
            machine_.screen.show_cursor(false);
            // Exit keys are looked for before the key is tried as a character, so a letter among
            // them cannot be typed in this field.
            if (std::ranges::find(field_.exit_keys, key) != field_.exit_keys.end()) {
                // Enter confirms, and in a form so does any exit key. With nothing typed, even
                // after erasing, the old value comes back; a field with an old value therefore
                // cannot be emptied.
                const bool confirmed = key == keys::enter || field_.part_of_form;
                return {key, confirmed && !typed.empty() ? typed : field_.old_value.value_or("")};
            }
            // An old number goes at the first key, an old text at the first character that is accepted.
            if (apply(key, typed) || (numeric_ && !field_.part_of_form)) {
                // Only the display loses the old number here; field_.old_value stays and is still
                // returned if nothing is typed.
                show_between('[', padded(blanks(indent(typed)) + typed, width_), ']');
            } else if (!numeric_ && field_.say_why && is_refused_character(field_, key)) {
                field_.say_why(key);
            }
        }
    }

    // Shows the way to go: down when the number was too high, up when it was too low. The next
    // read_entry draws over the arrow with the old value or blanks, not with the refused number.
    void point_towards_range(double refused) {
        show_between('[', padded(blanks(width_ / 2) + glyphs(refused > field_.high ? "↓" : "↑"), width_), ']');
        PAUSE(machine_, 4);
    }

    Machine& machine_;
    const Field& field_;
    const bool numeric_;
    const int column_;
    const int width_;
    const Field::Colours colours_;
};

}  // namespace

Field Field::text(int row, int column, int width) { return {.row = row, .column = column, .width = width}; }

Field Field::text_with_quotes(int row, int column, int width) {
    return {.row = row, .column = column, .width = width, .kind = Kind::text_with_quotes};
}

Field Field::number(int row, int column, int width, int decimals, double low, double high) {
    // The values are matched to the members of Field by position, so this line depends on the
    // order in which they are declared.
    return {row, column, width, decimals, Kind::number, low, high};
}

Field Field::editing(std::string value) const {
    Field field = *this;
    field.old_value = std::move(value);
    return field;
}

Field Field::editing(double value) const { return editing(number_text(value)); }

Field Field::refusing(std::string characters, std::function<void(Key)> say_why) const {
    Field field = *this;
    field.refused_characters = std::move(characters);
    field.say_why = std::move(say_why);
    return field;
}

Field Field::also_ended_by(const std::vector<Key>& more) const {
    Field field = *this;
    // The keys are added to those already there, so Enter goes on ending the entry.
    field.exit_keys.insert(field.exit_keys.end(), more.begin(), more.end());
    return field;
}

Field Field::in_colours(Colours other) const {
    Field field = *this;
    field.colours = other;
    return field;
}

Field Field::in_present_colours() const {
    Field field = *this;
    field.keeps_colours = true;
    return field;
}

Field Field::in_a_form() const {
    Field field = *this;
    field.part_of_form = true;
    return field;
}

double Entry::number() const { return leading_number(text); }

int Entry::integer() const { return round_to_integer(number()); }

// Caps Lock goes on because exit keys are compared exactly and letters among them are given as
// capitals; it is left on afterwards.
Entry INPT(Machine& machine, const Field& field) {
    CAPLOCK(machine, true);
    const bool manages_num_lock = machine.state.NUMLKPREF == 0;
    // Num Lock would turn the keypad's arrows into digits, so it is on only when no keypad key has
    // to end the entry. Afterwards it is switched off, whatever it was before.
    if (manages_num_lock) NUMLOCK(machine, !field.part_of_form && std::ranges::none_of(field.exit_keys, is_keypad_key));
    Entry entry = FieldEditor(machine, field).run();
    if (manages_num_lock) NUMLOCK(machine, false);
    return entry;
}

Entry required_entry(Machine& machine, const Field& field) {
    while (true) {
        Entry entry = INPT(machine, field);
        // Another exit key may leave the field empty; only Enter is held to an answer.
        if (entry.key != keys::enter || !entry.empty()) return entry;
    }
}

}  // namespace vorentis
