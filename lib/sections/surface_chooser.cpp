/*
 * Lets the user pick one surface, mark several, or pick a section set. A Chooser draws the columns
 * and keeps the pointer; it deals with the arrow keys itself and returns when a key that its
 * caller asked for is pressed. SURFPICK takes the surface then at the pointer, while mark_surfaces
 * goes on collecting marks until Enter finds some or "E" gives up. ALIGNPICK works without a
 * Chooser, on three fixed lines.
 */
#include "lib/sections/surface_chooser.h"

#include <algorithm>
#include <set>

#include "lib/frame/prompts.h"
#include "lib/frame/row_menu.h"
#include "platform/code_page.h"

namespace vorentis {
namespace {

constexpr int heading_row = 11;
constexpr int prompt_row = 24;
// For a column that has the screen to itself.
constexpr int lone_column = 33;

using Columns = std::vector<SurfaceColumn>;

SurfaceColumn class_column(const Project& project, SurfaceClass kind, int screen_column) {
    return {class_word(kind) + " SURFACES", screen_column, project.global_number(kind, 1), project.count(kind)};
}

Columns columns_of_set(const Project& project) {
    if (project.set == SectionSet::survey) return {class_column(project, SurfaceClass::original, lone_column)};
    return {class_column(project, SurfaceClass::original, 11), class_column(project, SurfaceClass::design, 34),
            class_column(project, SurfaceClass::actual, 55)};
}

/// The columns on the screen, and the pointer that moves among their names while the chooser waits for a key.
class Chooser {
public:
    // The first column must hold at least one surface: the pointer starts on its first number, and
    // looking up the place of a number that no column holds fails a check.
    Chooser(Frame& frame, const Project& project, Columns columns)
        : frame_(frame), columns_(std::move(columns), heading_row), current_(columns_.first_surface()) {
        columns_.draw(frame, project);
    }

    int current() const { return current_; }

    /// Moves the pointer until one of these keys is pressed.
    Key wait_for_command(std::initializer_list<Key> commands) {
        // The pointer is on the screen just while a key is awaited. It is erased before the key is
        // acted on, and the next round or call draws it at the current surface.
        for (;;) {
            write_beside(current_, pointer_gap, "►");
            const Key key = frame_.keyboard.wait();
            write_beside(current_, pointer_gap, " ");
            if (std::ranges::find(commands, key) != commands.end()) return key;
            current_ = columns_.after_key(current_, key);
        }
    }

    // The mark stands one cell left of the name and the pointer two, so a marked surface can show
    // both.
    void show_mark(int surface, bool marked) { write_beside(surface, 1, marked ? "♦" : " "); }

private:
    static constexpr int pointer_gap = 2;

    void write_beside(int surface, int gap, std::string_view sign) {
        frame_.stress(columns_.row_of(surface), columns_.column_of(surface) - gap, glyphs(sign));
    }

    Frame& frame_;
    // Declared before `current_`, whose first value is read from it.
    SurfaceColumns columns_;
    int current_;
};

// Takes all marks off the screen, changes the set, and draws those that are left. This way the
// marks dropped with another group vanish without being tracked.
void toggle_mark(Chooser& chooser, std::set<int>& marked, const MarkingRules& rules) {
    const int surface = chooser.current();
    for (const int old : marked) chooser.show_mark(old, false);
    // If the surface was marked, erasing it is all there is to do and the other marks stay.
    // Otherwise marks of other groups go first: with 4 and 5 marked in one group, marking 7 of
    // another leaves 7 alone.
    if (marked.erase(surface) == 0) {
        // The test is needed because calling an empty std::function throws.
        if (rules.group_of)
            std::erase_if(marked, [&](int other) { return rules.group_of(other) != rules.group_of(surface); });
        marked.insert(surface);
    }
    for (const int kept : marked) chooser.show_mark(kept, true);
}

}  // namespace

std::optional<int> SURFPICK(Frame& frame, const Project& project, const ChooserPrompt& prompt) {
    frame.say(prompt_row, prompt.column, prompt.text);
    Chooser chooser(frame, project, columns_of_set(project));
    if (chooser.wait_for_command({keys::enter, 'E'}) == 'E') return std::nullopt;
    return chooser.current();
}

// Each class moves to the middle column when the other has no surfaces. The count passed in
// replaces the project's own, so the list can stop short of the last design surface.
std::vector<SurfaceColumn> design_and_actual_columns(const Project& project, int design_surfaces) {
    SurfaceColumn design = class_column(project, SurfaceClass::design, project.NA > 0 ? 23 : lone_column);
    design.count = design_surfaces;
    const SurfaceColumn actual = class_column(project, SurfaceClass::actual, design_surfaces > 0 ? 46 : lone_column);
    Columns columns{design, actual};
    // An empty column must go, since the pointer starts in whichever column comes first. The
    // caller has to see to it that at least one class has surfaces.
    std::erase_if(columns, [](const SurfaceColumn& column) { return column.count == 0; });
    return columns;
}

std::vector<SurfaceColumn> material_column(const Project& project) {
    return {{"ORIGINAL MATERIALS", lone_column, ground_surface, project.NO}};
}

std::optional<std::vector<int>> mark_surfaces(Frame& frame, const Project& project,
                                              const std::vector<SurfaceColumn>& columns, const MarkingRules& rules) {
    Chooser chooser(frame, project, columns);
    // A set keeps the numbers in ascending order whatever the order of marking, and the result is
    // copied from it as it stands.
    std::set<int> marked;
    for (;;) {
        // Written on each round, because the notice uses the same row.
        frame.say(prompt_row, rules.prompt.column, rules.prompt.text);
        const Key key = chooser.wait_for_command({' ', keys::enter, 'E'});
        if (key == 'E') return std::nullopt;
        if (key == ' ')
            toggle_mark(chooser, marked, rules);
        else if (marked.empty())
            notice(frame, prompt_row, rules.prompt.column, rules.none_marked);
        else
            return std::vector<int>(marked.begin(), marked.end());
    }
}

std::optional<SectionSet> ALIGNPICK(Frame& frame, std::string_view ending) {
    frame.say(12, 26, "SURVEY ALIGNMENT CROSS-SECTIONS");
    frame.say(13, 31, "(ORIGINAL)");
    frame.say(15, 26, "DESIGN ALIGNMENT CROSS-SECTIONS");
    frame.say(16, 31, "(ORIGINAL, DESIGN, ACTUAL)");
    frame.say(18, 26, "END " + std::string(ending));
    frame.say(prompt_row, 13, glyphs("USE ARROW KEYS (↑ ↓) TO MOVE INDICATOR.... PRESS ENTER"));
    // In the order of the lines on rows 12, 15 and 18, as the picked row's number, counted from 0,
    // is the index.
    constexpr std::array<std::optional<SectionSet>, 3> sets{SectionSet::survey, SectionSet::design, std::nullopt};
    return sets[pick_row(frame, {.first_row = 12, .row_step = 3, .choices = 3, .marker_column = 24})];
}

}  // namespace vorentis
