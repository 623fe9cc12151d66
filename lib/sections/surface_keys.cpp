/*
 * Turns a key press into the global number of a surface, and draws the list that shows which key
 * belongs to which surface. Both read the same constant table of key columns, chosen by the
 * project's set, so the keys shown and the keys accepted agree. The listing ends by waiting for a
 * key, which is handed back uninterpreted.
 */
#include "lib/sections/surface_keys.h"

#include <algorithm>
#include <array>
#include <span>

#include "lib/graphics/panel.h"
#include "lib/sections/surface_columns.h"

namespace vorentis {
namespace {

// first_key belongs to surface 1 of its class, and key_name is the prefix to which the surface
// number is appended, as in F3.
struct KeyColumn {
    SurfaceClass kind;
    Key first_key;
    const char* key_name;
    int name_column;
};

constexpr std::array<KeyColumn, 3> design_set_columns{{{SurfaceClass::original, keys::function(1), "F", 8},
                                                       {SurfaceClass::design, keys::ctrl_function(1), "^F", 30},
                                                       {SurfaceClass::actual, keys::alt_function(1), "Alt-F", 53}}};
constexpr std::array<KeyColumn, 1> survey_set_columns{{{SurfaceClass::original, keys::function(1), "F", 32}}};

std::span<const KeyColumn> columns_of(const Project& project) {
    if (project.set == SectionSet::survey) return survey_set_columns;
    return design_set_columns;
}

/// The names with their keys beside them.
void list_surfaces(Frame& frame, const Project& project, int heading_row) {
    std::vector<SurfaceColumn> columns;
    for (const KeyColumn& column : columns_of(project)) {
        columns.push_back({class_word(column.kind) + " SURFACES", column.name_column,
                           project.global_number(column.kind, 1), project.count(column.kind)});
    }
    const SurfaceColumns list(columns, heading_row);
    list.draw(frame, project);
    for (const KeyColumn& column : columns_of(project)) {
        for (int number = 1; number <= project.count(column.kind); ++number) {
            const int surface = project.global_number(column.kind, number);
            frame.stress(list.row_of(surface), column.name_column + 15, column.key_name + std::to_string(number));
        }
    }
}

}  // namespace

std::optional<int> surface_for_key(const Project& project, Key key) {
    for (const KeyColumn& column : columns_of(project)) {
        // Needs the keys of a column to be consecutive: the key two above first_key gives 3. Keys
        // below the column give 0 or less, and numbers that the project lacks fail the upper
        // bound.
        const int number = key - column.first_key + 1;
        if (number >= 1 && number <= project.count(column.kind)) return project.global_number(column.kind, number);
    }
    return std::nullopt;
}

Key SURFLIST(Frame& frame, const Project& project) {
    const bool survey = project.set == SectionSet::survey;
    const bool over_graphics = frame.screen.mode() != VideoMode::text;
    const int rows = survey ? project.NO : std::max({project.NO, project.ND, project.NA});
    // On the text screen the box is centred on row 12: five surfaces give 12 - 5 = 7, a box from
    // row 7 to 17. Over graphics 7.45 - 2.5 rounds to 5.
    const int top = round_to_integer(over_graphics ? 7.45 - rows / 2.0 : 12 - (rows + 5) / 2.0);
    const Panel panel(frame, {top, survey ? 25 : 5, top + rows + 5, survey ? 56 : 76});
    list_surfaces(frame, project, top + 1);
    frame.say(top + rows + 4, 27, "PRESS ANY KEY TO CONTINUE...");
    return frame.keyboard.wait();
}

}  // namespace vorentis
