/*
 * Runs the dialogue of the alignment editor: each round draws the PI table and the menu, waits for
 * a key, obeys it and widens the home view to take in the alignment as it now is. side_table_ is
 * the state of the dialogue: while it is null, keys go to the PI table, otherwise to the side
 * table it points to. The entry forms work directly on edit_ by reference, so nothing has to be
 * copied back after them.
 */
#include "programs/klhorz/editor.h"

#include <array>
#include <utility>

#include "lib/frame/prompts.h"
#include "lib/graphics/menu_bar.h"
#include "programs/klhorz/curve_entry.h"
#include "programs/klhorz/equation_entry.h"
#include "programs/klhorz/hand_overs.h"
#include "programs/klhorz/side_tables.h"

namespace vorentis::klhorz {

struct SideTable {
    Key key;
    const char* command;
    void (*show)(SideWindow&, const AlignmentEdit&, int index);
};

namespace {

constexpr SideTable equation_table{'Q', "EQUATIONS", show_equation_table};
constexpr SideTable curve_table{'C', "CURVES", show_curve_table};
constexpr SideTable superelevation_table{'S', "SUPERELEVATION", show_superelevation_table};
constexpr SideTable coordinate_table{'N', "NORTH/EAST/STA", show_coordinate_table};
// Tables are told apart by address, here and in side_table_, so these must be pointers to the
// objects above and not copies.
constexpr std::array side_tables{&equation_table, &curve_table, &superelevation_table, &coordinate_table};

}  // namespace

Editor::Editor(Frame& frame, AlignmentEdit edit)
    : frame_(frame),
      edit_(std::move(edit)),
      table_(frame, edit_.traverse),
      entry_(frame, edit_, table_),
      window_(frame) {
    // Redraws the open side table for the PI the list stands on. The lambda holds this, so a
    // copied Editor would have a list that still draws for the old one.
    table_.list.follow = [this] {
        if (side_table_ != nullptr) side_table_->show(window_, edit_, current());
    };
    fit_plan();
}

void Editor::run() {
    while (true) {
        table_.show(edit_.is_design() ? "DESIGN ALIGNMENT" : "SURVEY ALIGNMENT");
        MENUBAR(frame_, commands());
        obey(table_.list.wait_for_command());
        // Edits only ever widen the full view, and the window stays where the user left it.
        extents_.include(edit_.traverse.alignment());
        view_.home = extents_.home_window();
    }
}

bool Editor::offers(const SideTable& table) const {
    return &table != &superelevation_table || edit_.takes_superelevation();
}

// The menu leaves out the table already open. With the equations open and superelevation allowed
// it reads CURVES,SUPERELEVATION,NORTH/EAST/STA,GRAPHICS,END.
std::string Editor::commands() const {
    if (side_table_ == nullptr) {
        return std::string("ADD,DELETE,FIX/UNFIX,OPTIONS,GRAPHICS,") + (edit_.is_design() ? "RESTORE,END" : "END");
    }
    std::string others;
    for (const SideTable* table : side_tables) {
        if (table != side_table_ && offers(*table)) others += std::string(table->command) + ",";
    }
    return others + (edit_.takes_superelevation() ? "GRAPHICS,END" : "GRAPHICS,END OPTIONS");
}

void Editor::obey(Key key) {
    // Without PIs there is no current one for the other commands to index, so just adding and
    // ending get through.
    if (edit_.traverse.pis.empty() && key != 'A' && key != 'E') return;
    // The table is switched before the key is passed on; the handler for side tables then has no
    // case for that key and leaves it at that.
    for (const SideTable* table : side_tables) {
        if (key == table->key && offers(*table)) side_table_ = table;
    }
    if (key == 'G') {
        show_plan();
    } else if (side_table_ == nullptr) {
        obey_in_pi_table(key);
    } else {
        obey_in_side_table(key);
    }
}

void Editor::obey_in_pi_table(Key key) {
    switch (key) {
    case 'A': add_pis(); break;
    case 'D':
        if (edit_.traverse.size() > 2) entry_.remove();
        break;
    case 'F': {
        // The first PI has no course leading to it from which it could be placed, so it comes out
        // fixed whatever it was.
        bool& fixed = edit_.traverse.pis[current()].record.fixed;
        fixed = !fixed || current() == 0;
        break;
    }
    case 'O': side_table_ = &curve_table; break;
    case 'R':
        if (edit_.is_design()) offer_restore(frame_);
        break;
    case 'E': end_edit(frame_, edit_); break;
    case keys::enter: entry_.change(current()); break;
    default: break;
    }
}

void Editor::obey_in_side_table(Key key) {
    if (key == 'E') side_table_ = nullptr;
    if (key == keys::left) window_.edge = SideWindow::left_half;
    if (key == keys::right) window_.edge = SideWindow::right_half;
    if (key != keys::enter) return;

    // Equations do not depend on the PI, but a curve needs a course on either side, and
    // superelevation needs a curve that exists.
    if (side_table_ == &equation_table) {
        enter_equations(window_, edit_, current());
    } else if (side_table_ == &curve_table && edit_.traverse.is_inner(current())) {
        enter_curve(window_, edit_, current());
    } else if (side_table_ == &superelevation_table && edit_.traverse.elements()[current()].curve.exists()) {
        enter_superelevation(window_, edit_, current());
    }
}

void Editor::add_pis() {
    const int count = edit_.traverse.size();
    if (count == MAXPI) return command_notice(frame_, 22, masked("YOU HAVE REACHED THE LIMIT OF ## PI'S", MAXPI));
    if (count > 0) {
        show_commands(frame_, 7, "INDICATE PLACE TO ^ADD");
        // A place equal to count lies behind the last PI: with 5 PIs, 0 to 4 insert before that PI
        // and 5 appends.
        const int place = table_.list.indicate_place('A');
        if (place < count) return entry_.insert_before(place);
    }
    entry_.append();
    fit_plan();
}

void Editor::show_plan() {
    ALIGNPLOT(frame_, view_,
              {.reference{ALIGNGEOM(edit_.survey_reference), AlignmentRole::survey, dotted_line},
               .subject{edit_.traverse.elements(), edit_.role}});
}

void Editor::fit_plan() {
    const Alignment alignment = edit_.traverse.alignment();
    if (alignment.empty()) return;
    // Starts again from the first point, so that earlier extents drop out. The survey reference
    // counts too, because show_plan() draws it along with the alignment.
    extents_ = PlanExtents(alignment.front().point);
    extents_.include(alignment);
    extents_.include(edit_.survey_reference);
    view_.reset(extents_.home_window());
}

}  // namespace vorentis::klhorz
