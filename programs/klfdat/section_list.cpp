/*
 * Shows the sections in pages of three columns and carries out the commands given on them. Each
 * pass of run brings the cursor back into the list, draws the page, waits for one key and obeys
 * it. Adding and editing go to the section editor, which also holds the working surface that the
 * list names and deletes from. The other commands act on the field book, and add and delete first
 * let the user point at a place with the same cursor.
 */
#include "programs/klfdat/section_list.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/graphics/menu_bar.h"
#include "lib/graphics/panel.h"
#include "lib/sections/surface_keys.h"
#include "platform/code_page.h"
#include "programs/klfdat/generation.h"
#include "programs/klfdat/messages.h"
#include "programs/klfdat/section_editor.h"

namespace vorentis::klfdat {
namespace {

constexpr int sections_per_column = 10;
constexpr int sections_per_page = 30;

// Index 13 stands in row 5 + 2 * 3 = 11. The free row above each section is where show marks a
// place to add.
int row_of(int index) { return 5 + 2 * (index % sections_per_column); }
// Index 13 is in the second column, 13 / 10 = 1, so at 6 + 26 = 32; index 30 is back at 6 on the
// next page.
int column_of(int index) { return 6 + 26 * (index % sections_per_page / sections_per_column); }

/// Where a key leads the cursor among so many stops.
int stop_after(Key key, int stop, int stops) {
    // An arrow that would leave the list does nothing, while the page keys go as far as they can:
    // from 5, left stays at 5 and page up goes to 0.
    const auto if_there = [&](int target) { return target >= 0 && target < stops ? target : stop; };
    switch (key) {
    case keys::up: return if_there(stop - 1);
    case keys::down: return if_there(stop + 1);
    case keys::left: return if_there(stop - sections_per_column);
    case keys::right: return if_there(stop + sections_per_column);
    case keys::page_up: return std::max(stop - sections_per_page, 0);
    // Needs at least one stop, or the result would be -1.
    case keys::page_down: return std::min(stop + sections_per_page, stops - 1);
    case keys::home: return 0;
    case keys::end: return stops - 1;
    default: return stop;
    }
}

void say_lines(Frame& frame, int row, int column, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) frame.say(row++, column, line);
}

class SectionList {
public:
    SectionList(Frame& frame, FieldBook& book) : frame_(frame), book_(book), editor_(frame, book) {}

    void run() {
        while (!ended_) {
            // A deletion or a declined addition can leave the cursor one past the last section. An
            // empty list gives 0.
            cursor_ = std::max(std::min(cursor_, count() - 1), 0);
            show();
            MENUBAR(frame_, has_layers() ? "ADD,DELETE,SURFACES,PHANTOM,CONTROL,GENERATE,END"
                                         : "ADD,DELETE,SURFACES,PHANTOM,END");
            obey(frame_.keyboard.wait());
        }
    }

private:
    enum class Pointing { at_section, before_section };

    const Project& project() const { return book_.project(); }
    int count() const { return project().NX(); }
    bool has_layers() const { return project().NO > 1; }

    void obey(Key key) {
        if (key == 'E') ended_ = true;
        if (key == 'A') add();
        if (count() > 0) obey_at_section(key);
        // The answer from the surface list replaces 'S'; other keys are tried as surface keys
        // themselves.
        const Key switching_key = key == 'S' ? SURFLIST(frame_, project()) : key;
        if (const auto surface = surface_for_key(project(), switching_key)) editor_.choose_surface(*surface);
    }

    void obey_at_section(Key key) {
        // Keys that do not move the cursor leave it where it is, so the commands below act on the
        // marked section.
        cursor_ = stop_after(key, cursor_, count());
        if (key == keys::enter) editor_.edit(cursor_);
        if (key == 'D') remove();
        if (key == 'P') toggle(SectionKind::phantom);
        if (key == 'C' && has_layers()) toggle(SectionKind::control);
        if (key == 'G' && has_layers()) generate();
    }

    void show(Pointing pointing = Pointing::at_section) {
        EDITBORD(frame_.machine, frame_title(frame_.state, project().set, "CROSS-SECTIONS"));
        frame_.say(2, 5, "SURFACE: ");
        frame_.stress(2, 14, project().full_name(editor_.surface()));
        const int page = cursor_ / sections_per_page;
        // The cursor may stand one past the last section while a place is chosen: with 30 sections
        // it is then at index 30, on page 2 of 2.
        const int last_page = std::max(count() - 1, cursor_) / sections_per_page;
        frame_.say(2, 62, masked("PAGE ## OF ##", page + 1, last_page + 1));
        frame_.stress(3, 5, "X-SEC #    STATION        X-SEC #    STATION        X-SEC #    STATION");

        const int first = page * sections_per_page;
        for (int index = first; index < std::min(first + sections_per_page, count()); ++index) {
            const XSECROW& section = book_.section(index);
            frame_.say(row_of(index), column_of(index),
                       masked("###    " + frame_.state.STAFMT, index + 1, section.station) + kind_mark(section.kind));
        }
        const int row = row_of(cursor_) - (pointing == Pointing::before_section ? 1 : 0);
        if (count() > 0) frame_.stress(row, column_of(cursor_) - 1, glyphs("►"));
    }

    void indicate(Pointing pointing, std::string_view prompt, Key confirm) {
        // A new section can also go after the last one, which takes one more stop.
        const int stops = pointing == Pointing::before_section ? count() + 1 : count();
        // The cursor moves after each key and before the next drawing; the confirming key does not
        // move it.
        for (Key key = 0; key != confirm; cursor_ = stop_after(key, cursor_, stops)) {
            show(pointing);
            show_commands(frame_, 7, prompt);
            key = frame_.keyboard.wait();
        }
    }

    void add() {
        if (count() >= max_sections)
            return command_notice(frame_, 17, "YOU HAVE REACHED THE LIMIT OF 999 CROSS-SECTIONS");
        if (editor_.surface() != ground_surface) return explain_ground_first();
        if (count() > 0) indicate(Pointing::before_section, "INDICATE PLACE TO ^ADD", 'A');

        // After the last section the entry goes on, section by section, until the user declines one.
        const bool continuous = cursor_ == count();
        SectionEditor::Addition addition = editor_.add(cursor_);
        while (continuous && addition == SectionEditor::Addition::added && count() < max_sections) {
            // The section just added stands at cursor_, so one further is again the end: with 5
            // sections the first goes in at 5 and the next at 6.
            addition = editor_.add(++cursor_);
        }
        // When the very first section is left without shots, the whole list ends; declining its
        // station does not end it.
        if (addition == SectionEditor::Addition::no_shots && count() == 0) ended_ = true;
    }

    void explain_ground_first() {
        const Panel panel(frame_, {9, 18, 16, 63});
        say_lines(frame_, 11, 22,
                  {"ON A NEW CROSS-SECTION, YOU MUST ENTER", "THE TOP ORIGINAL SURFACE FIRST.  (THE",
                   "F1 KEY TOGGLES TO THIS SURFACE.)"});
        press_any_key(frame_, 15, 27);
    }

    bool confirmed(int column, std::string_view question) {
        clear_command_line(frame_);
        return ask_yes_no(frame_, command_row, column, question, false);
    }

    void remove() {
        indicate(Pointing::at_section, "INDICATE X-SEC TO ^DELETE", 'D');
        // Off the ground, a no to this question leads on to the one about deleting the whole
        // section.
        const bool surface_only =
            editor_.surface() != ground_surface && confirmed(7, "DELETE ONLY THE DATA FOR THIS SURFACE (Y/N) ");
        if (!confirmed(7, "DELETE (Y/N) ")) return;
        if (!surface_only) return book_.delete_section(cursor_);
        book_.mark_changed(cursor_);
        // Storing no shots clears this surface and leaves the section in the list.
        book_.store(cursor_, editor_.surface(), {});
    }

    void toggle(SectionKind kind) {
        // A section has one kind at a time: marking a phantom as control replaces the mark, and
        // giving the same command twice makes it regular.
        book_.set_kind(cursor_, book_.section(cursor_).kind == kind ? SectionKind::regular : kind);
    }

    bool generation_confirmed() {
        // A named object, so that the panel lasts until the question has been answered.
        const Panel panel(frame_, {8, 13, 18, 68});
        say_lines(frame_, 10, 17,
                  {"YOU ARE ABOUT TO GENERATE ORIGINAL SUBSURFACES.", "THIS WILL OVERWRITE ANY DATA FOR THESE SURFACES",
                   "AT NON-CONTROL STATIONS.  IF YOU HAVE NOT MARKED",
                   "ANY STATIONS AS CONTROL STATIONS, ALL SUBSURFACE", "DATA WILL BE ERASED."});
        return ask_yes_no(frame_, 16, 24, "DO YOU WISH TO PROCEED? (Y/N) ", false);
    }

    void generate() {
        if (!generation_confirmed()) return;
        frame_.TITLEBLK();
        frame_.TITLEBOX("GENERATE SUBSURFACES");
        GENSUBS(frame_, book_);
    }

    Frame& frame_;
    FieldBook& book_;
    SectionEditor editor_;
    // Counts from 0, and equals count() when the place after the last section is meant.
    int cursor_ = 0;
    bool ended_ = false;
};

}  // namespace

void run_section_list(Frame& frame, FieldBook& book) { SectionList(frame, book).run(); }

}  // namespace vorentis::klfdat
