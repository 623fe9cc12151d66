#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace vorentis {

/// A bracketed field on the screen, described in one expression:
/// `Field::number(15, 67, 3, 0, 10, 999).editing(40).also_ended_by({'A'})`.
struct Field {
    enum class Kind { text, text_with_quotes, number };
    struct Colours {
        int normal, background, highlight;
    };

    /// A text of at most `width` characters, whose first stands at `column`.
    static Field text(int row, int column, int width);
    /// The same, but the double quote and the apostrophe may be typed, as in an angle.
    static Field text_with_quotes(int row, int column, int width);
    /// A number with `width` positions before the point. With 3 decimals the field starts one column further left.
    static Field number(int row, int column, int width, int decimals, double low, double high);

    /// Edit mode: the old value is shown, and kept unless something is typed and confirmed with Enter.
    Field editing(std::string value) const;
    Field editing(double value) const;
    /// Exit keys besides Enter.
    Field also_ended_by(const std::vector<Key>& more) const;
    /// Other colours than those of the shared state.
    Field in_colours(Colours other) const;
    /// No colour is changed, as suits a graphics screen.
    Field in_present_colours() const;
    /// A text that does not take these characters either; `say_why` is called with each of them that is typed,
    /// and is left to take its words away again.
    Field refusing(std::string characters, std::function<void(Key)> say_why) const;
    /// One of several fields that the user moves between: every exit key keeps what was typed, a stray key leaves
    /// an old number standing, and Num Lock stays off for the arrows.
    Field in_a_form() const;

    int row = 1;
    int column = 2;
    int width = 1;
    int decimals = 0;
    Kind kind = Kind::text;
    double low = 0;
    double high = 0;
    std::optional<std::string> old_value;
    std::vector<Key> exit_keys{keys::enter};
    std::optional<Colours> colours;
    bool keeps_colours = false;
    bool part_of_form = false;
    std::string refused_characters;
    std::function<void(Key)> say_why;
};

/// What the user left in a field, and the key that ended the entry.
struct Entry {
    Key key = keys::enter;
    std::string text;

    bool empty() const { return text.empty(); }
    double number() const;
    int integer() const;
};

/// The field editor. A number outside the field's range is answered with an arrow and asked again; an empty
/// field is accepted. Any exit key but Enter discards what was typed.
Entry INPT(Machine& machine, const Field& field);

/// Asks again for as long as Enter leaves the field empty.
Entry required_entry(Machine& machine, const Field& field);

}  // namespace vorentis
