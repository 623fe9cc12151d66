/*
 * Lets the user move a marker through one library at a time and edit, add or delete surfaces
 * there. A loop redraws the screen, waits for a command and runs it; changes go straight into the
 * Libraries object that the caller passed in. current_ is shared by marker, checks and entry, and
 * equals count() while a surface is being typed at the end. Where templates exist, design surfaces
 * cannot be added or deleted.
 */
#include "programs/kllayr/library_screen.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "platform/code_page.h"
#include "programs/kllayr/surface_row.h"

namespace vorentis::kllayr {
namespace {

constexpr int marker_column = 5;

class LibraryScreen {
public:
    LibraryScreen(Frame& frame, Libraries& libraries)
        : frame_(frame), libraries_(libraries), has_templates_(frame.files.exists("TMP")) {}

    void run() {
        for (;;) {
            // Commands can leave current_ past the end, after an append or after deleting the last
            // row. In an empty library the upper bound is -1, and the outer max still gives 0.
            current_ = std::max(0, std::min(current_, count() - 1));
            draw_screen();
            draw_rows();
            show_commands(frame_, 7, "^ADD SURFACE         ^DELETE SURFACE        ^NEXT LIBRARY           ^END");
            switch (move_marker(0, count() - 1, 0, {keys::enter, 'A', 'D', 'N', 'E'})) {
            case keys::enter: edit(); break;
            case 'A': add(); break;
            case 'D': remove(); break;
            case 'N': next_library(); break;
            default: return;
            }
        }
    }

private:
    Library& library() { return libraries_[kind_]; }
    int count() { return static_cast<int>(library().size()); }
    bool designing() const { return kind_ == SurfaceClass::design; }
    /// The ground can be neither deleted nor preceded by another surface.
    int first_movable() const { return kind_ == SurfaceClass::original ? 1 : 0; }

    void draw_screen() {
        EDITBORD(frame_.machine, class_word(kind_) + " SURFACE LIBRARY");
        frame_.say(3, 4, " SURF #  MATERIAL NAME");
        if (kind_ != SurfaceClass::original) return;
        frame_.say(2, 30, "%  COMP FACTOR   REMOVAL METHOD   BOUNDARY TYPE");
        frame_.say(3, 26, "    (- FOR SHRINK)   (NORMAL/STRIP)    (ABS/PARAL)");
    }

    void draw_rows() {
        // All rows are blanked, so that nothing is left of a longer library or a deleted surface.
        for (int index = 0; index < max_surfaces_per_class; ++index) {
            blank_row(frame_, index);
            if (index < count()) draw_row(frame_, kind_, index, library()[index].surface);
        }
    }

    // Relies on the value of a class being its index in surface_classes; after the last class it
    // starts again with the first.
    void next_library() { kind_ = surface_classes[(static_cast<std::size_t>(kind_) + 1) % surface_classes.size()]; }

    /// Moves the marker between two indices, `rows_above` their rows, until one of the commands is given.
    Key move_marker(int lowest, int highest, int rows_above, std::initializer_list<Key> commands) {
        for (;;) {
            // The lower limit is applied last, so an empty range such as 0 to -1 gives 0.
            current_ = std::max(lowest, std::min(current_, highest));
            const int row = screen_row_of(current_) - rows_above;
            // The marker overwrites one cell, which is put back after each key; a caller that
            // wants the marker to stay draws it again.
            const Cell covered = frame_.screen.cell(row, marker_column);
            frame_.stress(row, marker_column, glyphs("►"));
            const Key key = frame_.keyboard.wait();
            frame_.screen.put(row, marker_column, covered);
            if (std::ranges::find(commands, key) != commands.end()) return key;
            if (key == keys::down) ++current_;
            if (key == keys::up) --current_;
        }
    }

    void refuse(const Refusal& refusal) { command_notice(frame_, refusal.column, refusal.text); }

    /// A template holds one detail for each design surface.
    bool refused_for_templates() {
        if (!designing() || !has_templates_) return false;
        refuse({7, "YOU CAN'T NOT CHANGE THE NUMBER OF DESIGN SURFACES -- YOU HAVE TEMPLATES"});
        return true;
    }

    /// The rules for the design names hold only for a surface that is in the library already.
    std::optional<Refusal> check_name(const SURFROW& named) {
        if (!designing() || current_ == count()) return std::nullopt;
        // Templates have no details for an overbreak surface, so its coming or going would shift all the others.
        if (has_templates_ && named.named_overbreak() != library()[current_].surface.named_overbreak() &&
            current_ == count() - 1)
            return Refusal{11, "YOU CANNOT RENAME TO OR FROM OVERBREAK -- YOU HAVE TEMPLATES"};
        return check_design_name(library(), current_, named);
    }

    /// Asks until the name is acceptable; nothing when another key than Enter ends the field.
    std::optional<std::string> ask_name(const Field& field, std::string_view command_line = "") {
        // The project file lists its values unquoted, parted by commas. The reason stays while the user types on.
        const auto say_why = [this](Key key) {
            clear_command_line(frame_);
            frame_.stress(command_row, 7,
                          key == ',' ? "NO COMMA IN A NAME: THE PROJECT FILE WOULD SPLIT THE NAME THERE"
                                     : "NO QUOTE IN A NAME: THE PROJECT FILE COULD NOT READ THE NAME BACK");
        };
        for (;;) {
            show_commands(frame_, 7, command_line);
            const Entry entry = INPT(frame_.machine, field.refusing(",\"", say_why));
            // A refused comma or quote may have put its reason here, so the command line is
            // restored before the name is judged.
            show_commands(frame_, 7, command_line);
            if (entry.key != keys::enter) return std::nullopt;
            const SURFROW named{trimmed(entry.text)};
            if (named.name.empty()) continue;
            const auto refusal = check_name(named);
            if (!refusal) return named.name;
            refuse(*refusal);
        }
    }

    void edit() {
        if (count() == 0) return;
        SURFROW& surface = library()[current_].surface;
        // Leaving the field by another key than Enter keeps the old name.
        surface.name = ask_name(name_field(current_).editing(surface.name)).value_or(surface.name);
        if (kind_ == SurfaceClass::original) edit_material(frame_, current_, surface);
    }

    void remove() {
        // The original library keeps its ground, so with one entry left there nothing can be
        // deleted; the other classes may become empty.
        if (count() <= first_movable() || refused_for_templates()) return;
        show_commands(frame_, 7, "INDICATE SURFACE TO ^DELETE");
        move_marker(first_movable(), count() - 1, 0, {'D'});
        // move_marker has taken its marker away; it is drawn again to show which surface the
        // question means.
        frame_.stress(screen_row_of(current_), marker_column, glyphs("►"));
        clear_command_line(frame_);
        if (ask_yes_no(frame_, command_row, 7, "DELETE (Y/N) ", false))
            library().erase(library().begin() + current_);
        else
            notice(frame_, command_row, 20, " N ", 1);
    }

    void add() {
        if (count() == max_surfaces_per_class) return refuse({20, "YOU HAVE REACHED THE LIMIT OF 10 SURFACES"});
        if (refused_for_templates()) return;
        // In an empty library current_ is 0, which equals count(), so the choice below leads to
        // append().
        if (count() > 0) indicate_place();
        if (current_ < count())
            insert();
        else if (designing() && count() > 0)
            append_to_design();
        else
            append();
    }

    void indicate_place() {
        for (;;) {
            show_commands(frame_, 7, "INDICATE PLACE TO ^ADD");
            // The place past the last surface counts too, hence count() as the upper limit. The
            // marker stands one row higher than the surface that will move down.
            move_marker(first_movable(), count(), 1, {'A'});
            const bool between = current_ > 0 && current_ < count();
            // With A, UNDERCUT and OVERBREAK in the library, place 2 is refused here, while place
            // 3 passes and is dealt with by append_to_design.
            if (!designing() || !between || !library()[current_ - 1].surface.named_undercut()) return;
            refuse({27, "CANNOT ADD AFTER UNDERCUT"});
        }
    }

    void insert() {
        // The entry goes in before its name is asked, because check_name judges a name by its
        // position in the library. The reference stays valid only while nothing else is inserted
        // or erased, which holds during enter_surface.
        SURFROW& surface = library().insert(library().begin() + current_, LibraryEntry{})->surface;
        draw_rows();
        surface = enter_surface(name_field(current_), "").value_or(surface);
    }

    void append_to_design() {
        const SURFROW last = library().back().surface;
        if (last.named_overbreak()) return refuse({12, "CANNOT ADD -- OVERBREAK MUST REMAIN THE LAST DESIGN SURFACE"});
        if (!last.named_undercut()) return append();
        clear_command_line(frame_);
        // After UNDERCUT no other name is possible, so a yes adds OVERBREAK without asking for
        // one.
        if (ask_yes_no(frame_, command_row, 9, "YOU CAN ONLY ADD OVERBREAK AFTER UNDERCUT.  CONTINUE? (Y/N) ", false))
            library().push_back({{"OVERBREAK"}});
    }

    void append() {
        // current_ equals count() at the start of each turn, as push_back and ++current_ go
        // together. Ending the entry leaves it one past the last surface, which run() corrects.
        for (current_ = count(); current_ < max_surfaces_per_class; ++current_) {
            const auto surface = enter_surface(name_field(current_).also_ended_by({'*'}), "^* TO END ENTRY");
            if (!surface) return;
            library().push_back({*surface});
            // Nothing may follow OVERBREAK, so the entry ends without waiting for the asterisk.
            if (designing() && surface->named_overbreak()) return;
        }
    }

    std::optional<SURFROW> enter_surface(const Field& field, std::string_view command_line) {
        blank_row(frame_, current_);
        draw_number(frame_, current_);
        const auto name = ask_name(field, command_line);
        if (!name) return std::nullopt;
        SURFROW surface{*name};
        if (kind_ == SurfaceClass::original) enter_material(frame_, current_, surface);
        return surface;
    }

    Frame& frame_;
    Libraries& libraries_;
    const bool has_templates_;
    SurfaceClass kind_ = SurfaceClass::original;
    int current_ = 0;
};

}  // namespace

void edit_libraries(Frame& frame, Libraries& libraries) { LibraryScreen(frame, libraries).run(); }

}  // namespace vorentis::kllayr
