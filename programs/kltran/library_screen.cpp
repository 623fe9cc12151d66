/*
 * Shows the library of formats as a paged list, on which the user either maintains the formats or
 * picks one for a translation. One screen class serves both: its constructor loads and draws the
 * library, and then `edit` or `select` runs the key loop. The list draws its entries from
 * `library_` through callbacks, so a change to that vector has to be followed by a redraw. Changes
 * are made in memory first and then written out as a whole library.
 */
#include "programs/kltran/library_screen.h"

#include <algorithm>

#include "lib/frame/paged_list.h"
#include "lib/frame/prompts.h"
#include "platform/code_page.h"
#include "programs/kltran/template_editor.h"

namespace vorentis::kltran {
namespace {

class LibraryScreen {
public:
    LibraryScreen(Frame& frame, std::string_view title)
        : frame_(frame),
          title_(title),
          library_(load_library(frame)),
          list_(
              frame, [this] { return count(); }, [this](int index, int row) { draw_entry(index, row); }) {
        draw();
        // An empty library leads straight to a first format. If none comes of it, the library is
        // still empty, and the loops of `edit` and `select` end at once.
        if (library_.empty()) add();
    }

    void edit() {
        // Deleting the last format ends the loop too; `remove` has saved the empty library by
        // then.
        while (!library_.empty()) {
            show_commands(frame_, 7, "^ADD FORMAT     ^DELETE FORMAT     ^COPY FORMAT    ^RENAME FORMAT    ^END");
            switch (list_.wait_for_command()) {
            case 'A': add(); break;
            case keys::enter: edit_current(); break;
            case 'D': remove(); break;
            case 'C': copy(); break;
            case 'R': rename(); break;
            case 'E': return save();
            default: break;
            }
        }
    }

    std::optional<Format> select() {
        show_commands(frame_, 15, glyphs("USE ARROW KEYS (↑ ↓) TO MOVE INDICATOR... PRESS ENTER"));
        while (!library_.empty()) {
            const Key key = list_.wait_for_command();
            // The format is returned by value, as the library goes away with the screen.
            if (key == keys::enter) return library_[list_.current()];
            if (key == 'E') break;
        }
        return std::nullopt;
    }

private:
    int count() const { return static_cast<int>(library_.size()); }

    void draw() {
        EDITBORD(frame_.machine, title_);
        frame_.say(3, 5, "FORMAT #             FORMAT NAME");
        list_.show();
    }

    void draw_entry(int index, int row) {
        frame_.say(row, 6, masked("###", index + 1));
        frame_.say(row, 26, padded(library_[index].name, format_name_length));
    }

    void save() { write_format_library(frame_.disk, frame_.program_file(KLTRNSFR), library_); }

    bool refused_as_protected(std::string_view action) {
        if (!is_protected(library_, list_.current())) return false;
        // The mask is eight characters wide from backslash to backslash, just enough for DELETION
        // and RENAMING.
        command_notice(frame_, 24, masked(R"(THIS FORMAT IS NOT SUBJECT TO \      \)", action));
        return true;
    }

    bool refused_as_full() {
        if (count() < max_formats) return false;
        command_notice(frame_, 21, "YOU HAVE REACHED THE LIMIT OF" + number_text(max_formats) + "  FORMATS");
        return true;
    }

    void edit_name() {
        std::string& name = library_[list_.current()].name;
        clear_command_line(frame_);
        name = INPT(frame_.machine, Field::text(list_.current_row(), 26, format_name_length).editing(name)).text;
    }

    /// A new entry that never got an acceptable template is not in the file, and so vanishes.
    void edit_template() {
        // This reference points into `library_` and is dead once the library is loaded again
        // below.
        Format& format = library_[list_.current()];
        if (const auto layout = FMTEDIT(frame_, format)) {
            format.layout = *layout;
            save();
        } else {
            // Steps off the entry before the reload, which may drop it; `max` keeps the position
            // at 0 when the first entry is concerned.
            list_.position.go_to(std::max(list_.current() - 1, 0));
        }
        library_ = load_library(frame_);
        draw();
    }

    void add() {
        if (refused_as_full()) return;
        // The new entry exists in memory alone until `edit_template` saves it with a layout.
        library_.emplace_back();
        list_.show_at(count() - 1);
        edit_name();
        edit_template();
    }

    void edit_current() {
        if (!refused_as_protected("EDIT")) edit_template();
    }

    void remove() {
        show_commands(frame_, 7, "INDICATE FORMAT TO ^DELETE");
        const int index = list_.indicate_entry('D');
        // The test looks at the list's current entry, so it has to come after the user has
        // indicated one.
        if (refused_as_protected("DELETION")) return;
        clear_command_line(frame_);
        if (!ask_yes_no(frame_, command_row, 7, "DELETE (Y/N) ", false)) return;
        frame_.stress(command_row, 20, " Y ");
        library_.erase(library_.begin() + index);
        list_.show();
        save();
    }

    void copy() {
        if (refused_as_full()) return;
        show_commands(frame_, 7, "INDICATE FORMAT TO ^COPY");
        // Taken by value, so that it does not depend on the vector, which may move its elements as
        // it grows. The copy goes to the end under the same name.
        const Format original = library_[list_.indicate_entry('C')];
        if (refused_as_protected("COPY")) return;
        library_.push_back(original);
        list_.show_at(count() - 1);
        save();
    }

    void rename() {
        if (refused_as_protected("RENAMING")) return;
        edit_name();
        save();
    }

    Frame& frame_;
    std::string_view title_;
    // Declared before `list_`, whose callbacks read it, so that it is built first and destroyed
    // last.
    FormatLibrary library_;
    PagedList list_;
};

}  // namespace

FormatLibrary load_library(Frame& frame) {
    return read_format_library(frame.disk, frame.program_file(KLTRNSFR), frame.titles.product_word);
}

void TRANLIB(Frame& frame) { LibraryScreen(frame, "TRANSLATOR LIBRARY").edit(); }

std::optional<Format> select_format(Frame& frame) { return LibraryScreen(frame, "TRANSLATOR SELECTION").select(); }

}  // namespace vorentis::kltran
