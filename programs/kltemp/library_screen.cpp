/*
 * Runs the list of templates as a loop that draws the screen, waits for one key and carries it
 * out, until E ends it. The entries are a reference to the library's own list, so a change made
 * here shows wherever that library is used. Commands that write collect their changes in one
 * ProjectUpdate and commit it last. Adding and copying then read the list back from the files,
 * while deleting and renaming change it in memory and write it out.
 */
#include "programs/kltemp/library_screen.h"

#include <algorithm>

#include "lib/frame/paged_list.h"
#include "lib/frame/prompts.h"
#include "lib/graphics/menu_bar.h"
#include "programs/kltemp/editing.h"
#include "programs/kltemp/label_screens.h"
#include "programs/kltemp/surfaces.h"

namespace vorentis::kltemp {
namespace {

class LibraryScreen {
public:
    // Both callbacks capture this, so a copied or moved screen would have a list that still calls
    // the old object.
    LibraryScreen(Frame& frame, Library& library)
        : frame_(frame),
          library_(library),
          entries_(library.list),
          list_(
              frame, [this] { return count(); }, [this](int index, int row) { draw_entry(index, row); }) {}

    void run() {
        for (;;) {
            draw();
            const Key key = list_.wait_for_command();
            if (key == 'E') return;
            carry_out(key);
        }
    }

private:
    int count() const { return static_cast<int>(entries_.size()); }

    void draw() {
        EDITBORD(frame_.machine, "TEMPLATE LIBRARY");
        frame_.say(3, 5, "TEMP #     DESCRIPTION");
        list_.show();
        MENUBAR(frame_, "ADD,DELETE,COPY,RENAME,TRANSITION CONTROL,END EDIT");
    }

    void draw_entry(int index, int row) {
        const TMPLREC& entry = entries_[index];
        frame_.say(row, 3,
                   masked(R"(    ##       \                                 \)", entry.number, entry.description));
    }

    void carry_out(Key key) {
        if (key == 'A') ADDTEMP();
        if (key == 'C') COPYTEMP();
        if (key == 'T') TCLIBEDIT(frame_, library_.labels);
        // Everything below works on an existing entry, while ADDTEMP has to work on an empty list
        // and so stands above.
        if (entries_.empty()) return;
        if (key == 'D') DELTEMP();
        if (key == 'R') rename();
        if (key == keys::enter && has_design_surface()) edit_template(frame_, library_, entries_[list_.current()]);
    }

    /// Adds a template, which joins the list only if its entry is carried through to the end.
    void ADDTEMP() {
        if (count() >= max_templates) return show_limit();
        if (!has_design_surface()) return;
        const auto entry = ask_new_entry("^END ENTRY");
        if (entry && enter_template(frame_, library_, *entry)) reload_at(entry->number);
    }

    /// Makes a template of the left side of one and the right side of another.
    void COPYTEMP() {
        if (entries_.empty() || count() >= max_templates) return show_limit();
        const int left = indicate_source("LEFT ");
        const int right = indicate_source("RIGHT");
        const auto entry = ask_new_entry("LEFT SOURCE TEMPLATE # = " + padded(number_text(left), 5) +
                                         "RIGHT SOURCE TEMPLATE # = " + padded(number_text(right), 9) + "^END");
        if (!entry) return;
        const auto read = [&](int number) { return READTEMP(frame_.files, number, library_.shape()); };
        ProjectUpdate update(frame_.files);
        // Both sources are read with the shape of the current project, and the same template may
        // be indicated for both sides.
        save_template(update, entries_, *entry, joined(read(left), read(right)));
        update.commit();
        list_.position = {};
        reload_at(entry->number);
    }

    /// Deletes a template that no location uses.
    void DELTEMP() {
        show_commands(frame_, 7, "INDICATE TEMPLATE TO ^DELETE");
        const int index = list_.indicate_entry('D');
        clear_command_line(frame_);
        if (!ask_yes_no(frame_, command_row, 7, "DELETE TEMPLATE? (Y/N) ", false)) return;
        const int number = entries_[index].number;
        // The set was filled when the library was built, so it knows the locations as they were at
        // that time.
        if (library_.in_use.contains(number)) {
            return command_notice(frame_, 6, "THIS TEMPLATE IS USED IN TEMPLATE LOCATIONS. YOU MAY NOT NOT DELETE IT");
        }
        // The number was copied above because the entry is gone after this. The template's file
        // and the shortened list then go into the same update.
        entries_.erase(entries_.begin() + index);
        ProjectUpdate update(frame_.files);
        update.remove(FNTEMPFILE(number));
        SAVELIST(update, entries_);
        update.commit();
    }

    void rename() {
        // This is a reference into the list, so the typed text is already in the entries when
        // SAVELIST writes them.
        std::string& description = entries_[list_.current()].description;
        description = INPT(frame_.machine, description_field().editing(description)).text;
        ProjectUpdate update(frame_.files);
        SAVELIST(update, entries_);
        update.commit();
    }

    int indicate_source(const std::string& side_word) {
        show_commands(frame_, 7, "INDICATE TEMPLATE TO ^COPY THE {" + side_word + "} SIDE FROM");
        return entries_[list_.indicate_entry('C')].number;
    }

    /// Asks for a number and a description on the row after the last entry.
    std::optional<TMPLREC> ask_new_entry(const std::string& commands) {
        // Moving one past the last entry sets the current row, which the number field and the
        // description field both use.
        list_.show_at(count());
        const Field number_field = Field::number(list_.current_row(), 7, 2, 0, 0, highest_template_number);
        for (;;) {
            show_commands(frame_, 7, commands);
            // E gives up only here; the description that follows is required and has no such way
            // out.
            const Entry typed = required_entry(frame_.machine, number_field.also_ended_by({'E'}));
            if (typed.key == 'E') return std::nullopt;
            const int number = typed.integer();
            // A number that is not found gives the index count(). With entries 3, 7 and 12, typing
            // 5 gives 3 and is accepted, while typing 7 gives 1 and brings the notice.
            if (index_of(number) == count())
                return TMPLREC{number, required_entry(frame_.machine, description_field()).text};
            command_notice(frame_, 7, masked("TEMPLATE ## ALREADY EXISTS.  CHOOSE A DIFFERENT NUMBER", number));
        }
    }

    Field description_field() const { return Field::text(list_.current_row(), 16, 35); }

    int index_of(int number) const {
        return static_cast<int>(std::ranges::find(entries_, number, &TMPLREC::number) - entries_.begin());
    }

    void reload_at(int number) {
        // The read must come first, since the index is looked up in the entries as the files hold
        // them.
        entries_ = read_template_list(frame_.files);
        list_.position.go_to(index_of(number));
    }

    bool has_design_surface() {
        // The notice is given here, so callers need only stop when the answer is false.
        if (library_.roles.NE == 0) command_notice(frame_, 17, "THE PROJECT HAS NO DESIGN SURFACE FOR A TEMPLATE");
        return library_.roles.NE > 0;
    }

    void show_limit() { command_notice(frame_, 20, limit_message(max_templates, "TEMPLATES")); }

    Frame& frame_;
    Library& library_;
    std::vector<TMPLREC>& entries_;
    PagedList list_;
};

}  // namespace

void TEMPLIB(Frame& frame, Library& library) { LibraryScreen(frame, library).run(); }

}  // namespace vorentis::kltemp
