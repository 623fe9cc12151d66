/*
 * Edits and shows the transition control labels, in pages of three columns. Both screens draw with
 * `TCPAGE`, each with its own `PageLayout`. In the editor the marked label decides the page, and
 * `label_after` moves the mark; the viewer has no mark and turns pages with `page_after`.
 * `TCLIBEDIT` changes the caller's labels as the user works, but writes them to the disk only when
 * E ends the edit.
 */
#include "programs/kltemp/label_screens.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/graphics/menu_bar.h"
#include "lib/graphics/panel.h"
#include "platform/code_page.h"

namespace vorentis::kltemp {
namespace {

constexpr int column_length = 10;
constexpr int page_length = 30;
// Pages count from 0, so this is the fourth. The heading in `TCPAGE` has the number of pages in
// its text and must agree.
constexpr int last_page = 3;
constexpr int last_label = label_count - 1;
/// The system has its own use for the codes before this one.
constexpr int first_free_label = control::toe_of_foreslope + 1;

/// Where a page stands on the screen.
struct PageLayout {
    int heading_row, first_row, row_spacing, first_column;

    // Labels run down a column and then on to the next. In the editor's layout, label 47 is the
    // eighth in its column, at row 5 + 7 * 2 = 19, and stands in the second column, at 7 + 25 =
    // 32.
    int row_of(int label) const { return first_row + label % column_length * row_spacing; }
    int column_of(int label) const { return first_column + label % page_length / column_length * 25; }
};

constexpr PageLayout editor_layout{2, 5, 2, 7};
constexpr PageLayout viewer_layout{3, 6, 1, 6};

/// Draws a page, counted from 0, with its headings.
void TCPAGE(Frame& frame, const ControlLabels& labels, int page, const PageLayout& layout) {
    frame.say(layout.heading_row, layout.first_column,
              masked("TC                       TC                       TC        PAGE # OF 4", page + 1));
    frame.say(layout.heading_row + 1, layout.first_column - 1,
              "TYPE  TC LABEL           TYPE  TC LABEL           TYPE  TC LABEL");
    // The last page may run past the last label. Blanks as wide as an entry, 21 characters, then
    // wipe out what another page left there.
    for (int label = page * page_length; label < (page + 1) * page_length; ++label) {
        frame.say(layout.row_of(label), layout.column_of(label),
                  label < label_count ? masked(R"(##   \              \)", label, labels[label]) : blanks(21));
    }
}

int label_after(int label, Key key) {
    // Up, down and the page keys stop at the first free or the last label, but a sideways move
    // that would leave this range is not made at all. From three labels after the first free one,
    // Page Up goes to the first free one, while left stays put.
    const auto limited = [](int wanted) { return std::clamp(wanted, first_free_label, last_label); };
    const auto sideways = [&](int wanted) { return wanted == limited(wanted) ? wanted : label; };
    switch (key) {
    case keys::up: return limited(label - 1);
    case keys::down: return limited(label + 1);
    case keys::left: return sideways(label - column_length);
    case keys::right: return sideways(label + column_length);
    case keys::page_up: return limited(label - page_length);
    case keys::page_down: return limited(label + page_length);
    case keys::home: return first_free_label;
    case keys::end: return last_label;
    default: return label;
    }
}

/// Moves the marker as the user asks, until one of the commands is pressed.
Key choose_label(Frame& frame, const ControlLabels& labels, int& label, std::initializer_list<Key> commands) {
    for (;;) {
        // The page is drawn on each pass, as the last key may have led to a label on another page.
        TCPAGE(frame, labels, label / page_length, editor_layout);
        const int row = editor_layout.row_of(label);
        const int column = editor_layout.column_of(label) - 2;
        frame.stress(row, column, glyphs("►"));
        const Key key = frame.keyboard.wait();
        // The marker is wiped out before the key is acted on, so none is left behind when the
        // label or the page changes.
        frame.say(row, column, " ");
        if (std::ranges::count(commands, key) > 0) return key;
        label = label_after(label, key);
    }
}

void edit_label(Frame& frame, ControlLabels& labels, int label) {
    // The field lies exactly over the label's text in `TCPAGE`: 5 columns in, after the two-digit
    // number and three blanks, and 16 wide.
    const Field field = Field::text(editor_layout.row_of(label), editor_layout.column_of(label) + 5, 16);
    labels[label] = INPT(frame.machine, field.editing(labels[label])).text;
}

void delete_label(Frame& frame, ControlLabels& labels, int& label) {
    show_commands(frame, 7, "INDICATE LABEL TO ^DELETE");
    // Only D ends this choice, so the question below is where the user can still back out. `label`
    // is passed on by reference, so the editor's marker stays at the label chosen here.
    choose_label(frame, labels, label, {'D'});
    clear_command_line(frame);
    // Deleting empties the text and leaves the entry in place, so the other labels keep their
    // numbers.
    if (ask_yes_no(frame, command_row, 7, "DELETE LABEL? (Y/N)     ", false)) labels[label].clear();
}

int page_after(int page, Key key) {
    switch (key) {
    case keys::right:
    case keys::page_down: return std::min(page + 1, last_page);
    case keys::left:
    case keys::page_up: return std::max(page - 1, 0);
    case keys::end: return last_page;
    case keys::home: return 0;
    default: return page;
    }
}

}  // namespace

void TCLIBEDIT(Frame& frame, ControlLabels& labels) {
    EDITBORD(frame.machine, "TRANSITION CONTROL LIBRARY");
    int label = first_free_label;
    for (Key key = 0; key != 'E';) {
        // The menu is put up again on each pass, because `delete_label` shows a command of its own
        // and clears the line.
        MENUBAR(frame, "DELETE LABEL,END EDIT");
        key = choose_label(frame, labels, label, {keys::enter, 'D', 'E'});
        if (key == keys::enter) edit_label(frame, labels, label);
        if (key == 'D') delete_label(frame, labels, label);
    }
    const std::string path = frame.program_file(KLLABELS);
    write_labels(frame.disk, path, labels);
    // Reading the file back gives the caller the labels as they were stored.
    labels = read_labels(frame.disk, path);
}

void view_labels(Canvas& canvas, const ControlLabels& labels) {
    Frame& frame = canvas.frame;
    const Panel panel(frame, {2, 3, 18, 78});
    frame.stress(2, 26, glyphs("╡ TRANSITION CONTROL LIBRARY ╞"));
    frame.say(5, 4, std::string(74, glyphs("─").front()));
    canvas.show_command(17, 37, "END VIEWING");
    int page = 0;
    // A key that `page_after` does not know just draws the same page again.
    for (Key key = 0; key != 'E'; page = page_after(page, key)) {
        TCPAGE(frame, labels, page, viewer_layout);
        key = frame.keyboard.wait();
    }
}

}  // namespace vorentis::kltemp
