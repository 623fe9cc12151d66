#include "lib/sections/surface_chooser.h"

#include <algorithm>
#include <set>

#include "lib/frame/prompts.h"
#include "lib/frame/row_menu.h"
#include "platform/code_page.h"

namespace vorentis {
namespace {

constexpr int heading_row = 11;
constexpr int first_name_row = 13;
constexpr int prompt_row = 24;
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

int column_index(const Columns& columns, int surface) {
    const auto holds = [&](const SurfaceColumn& c) { return surface >= c.first && surface < c.first + c.count; };
    const auto found = std::ranges::find_if(columns, holds);
    require(found != columns.end());
    return static_cast<int>(found - columns.begin());
}

int after_key(const Columns& columns, int surface, Key key) {
    const int index = column_index(columns, surface);
    const SurfaceColumn& here = columns[index];
    if (key == keys::down) return std::min(surface + 1, here.first + here.count - 1);
    if (key == keys::up) return std::max(surface - 1, here.first);
    if (key != keys::left && key != keys::right) return surface;

    const int step = key == keys::right ? 1 : -1;
    for (int other = index + step; other >= 0 && other < std::ssize(columns); other += step) {
        const SurfaceColumn& there = columns[other];
        if (there.count > 0) return there.first + std::min(surface - here.first, there.count - 1);
    }
    return surface;
}

/// The columns on the screen, and the pointer that moves among their names.
class Chooser {
public:
    Chooser(Frame& frame, const Project& project, Columns columns)
        : frame_(frame), columns_(std::move(columns)), current_(columns_.at(0).first) {
        for (const SurfaceColumn& column : columns_) {
            frame.say(heading_row, column.screen_column, column.heading);
            frame.say(heading_row + 1, column.screen_column, std::string(column.heading.size(), glyphs("─").front()));
            for (int row = 0; row < column.count; ++row)
                frame.say(first_name_row + row, column.screen_column, project.surface(column.first + row).name);
        }
    }

    int current() const { return current_; }

    /// Moves the pointer until one of these keys is pressed.
    Key wait_for_command(std::initializer_list<Key> commands) {
        for (;;) {
            write_beside(current_, pointer_gap, "►");
            const Key key = frame_.keyboard.wait();
            write_beside(current_, pointer_gap, " ");
            if (std::ranges::find(commands, key) != commands.end()) return key;
            current_ = after_key(columns_, current_, key);
        }
    }

    void show_mark(int surface, bool marked) { write_beside(surface, 1, marked ? "♦" : " "); }

private:
    static constexpr int pointer_gap = 2;

    void write_beside(int surface, int gap, std::string_view sign) {
        const SurfaceColumn& column = columns_[column_index(columns_, surface)];
        frame_.stress(first_name_row + surface - column.first, column.screen_column - gap, glyphs(sign));
    }

    Frame& frame_;
    Columns columns_;
    int current_;
};

void toggle_mark(Chooser& chooser, std::set<int>& marked, const MarkingRules& rules) {
    const int surface = chooser.current();
    for (const int old : marked) chooser.show_mark(old, false);
    if (marked.erase(surface) == 0) {
        if (rules.group_of)
            std::erase_if(marked, [&](int other) { return rules.group_of(other) != rules.group_of(surface); });
        marked.insert(surface);
    }
    for (const int kept : marked) chooser.show_mark(kept, true);
}

}  // namespace

int surface_after_key(const Project& project, int surface, Key key) {
    return after_key(columns_of_set(project), surface, key);
}

std::optional<int> SURFPICK(Frame& frame, const Project& project, const ChooserPrompt& prompt) {
    frame.say(prompt_row, prompt.column, prompt.text);
    Chooser chooser(frame, project, columns_of_set(project));
    if (chooser.wait_for_command({keys::enter, 'E'}) == 'E') return std::nullopt;
    return chooser.current();
}

std::vector<SurfaceColumn> design_and_actual_columns(const Project& project, int design_surfaces) {
    SurfaceColumn design = class_column(project, SurfaceClass::design, project.NA > 0 ? 23 : lone_column);
    design.count = design_surfaces;
    const SurfaceColumn actual = class_column(project, SurfaceClass::actual, design_surfaces > 0 ? 46 : lone_column);
    Columns columns{design, actual};
    std::erase_if(columns, [](const SurfaceColumn& column) { return column.count == 0; });
    return columns;
}

std::vector<SurfaceColumn> material_column(const Project& project) {
    return {{"ORIGINAL MATERIALS", lone_column, ground_surface, project.NO}};
}

std::optional<std::vector<int>> mark_surfaces(Frame& frame, const Project& project,
                                              const std::vector<SurfaceColumn>& columns, const MarkingRules& rules) {
    Chooser chooser(frame, project, columns);
    std::set<int> marked;
    for (;;) {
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
    constexpr std::array<std::optional<SectionSet>, 3> sets{SectionSet::survey, SectionSet::design, std::nullopt};
    return sets[pick_row(frame, {.first_row = 12, .row_step = 3, .choices = 3, .marker_column = 24})];
}

}  // namespace vorentis
