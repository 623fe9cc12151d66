#include "lib/sections/surface_keys.h"

#include <algorithm>
#include <array>
#include <span>

#include "lib/graphics/panel.h"
#include "platform/code_page.h"

namespace vorentis {
namespace {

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

void list_column(Frame& frame, const Project& project, const KeyColumn& column, int top) {
    const std::string heading = class_word(column.kind) + " SURFACES";
    frame.say(top + 1, column.name_column, heading);
    frame.say(top + 2, column.name_column, std::string(heading.size(), glyphs("─").front()));
    for (int number = 1; number <= project.count(column.kind); ++number) {
        const int row = top + 2 + number;
        frame.say(row, column.name_column, project.surface(project.global_number(column.kind, number)).name);
        frame.stress(row, column.name_column + 15, column.key_name + std::to_string(number));
    }
}

}  // namespace

std::optional<int> surface_for_key(const Project& project, Key key) {
    for (const KeyColumn& column : columns_of(project)) {
        const int number = key - column.first_key + 1;
        if (number >= 1 && number <= project.count(column.kind)) return project.global_number(column.kind, number);
    }
    return std::nullopt;
}

Key SURFLIST(Frame& frame, const Project& project) {
    const bool survey = project.set == SectionSet::survey;
    const bool over_graphics = frame.screen.mode() != VideoMode::text;
    const int rows = survey ? project.NO : std::max({project.NO, project.ND, project.NA});
    const int top = round_to_integer(over_graphics ? 7.45 - rows / 2.0 : 12 - (rows + 5) / 2.0);
    const Panel panel(frame, {top, survey ? 25 : 5, top + rows + 5, survey ? 56 : 76});
    for (const KeyColumn& column : columns_of(project)) list_column(frame, project, column, top);
    frame.say(top + rows + 4, 27, "PRESS ANY KEY TO CONTINUE...");
    return frame.keyboard.wait();
}

}  // namespace vorentis
