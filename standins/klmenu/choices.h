#pragma once

#include <string_view>
#include <vector>

namespace vorentis::klmenu {

/// One line of the menu.
struct Choice {
    enum class Kind {
        program,         ///< starts `program` with `FUNCODE`
        on_section_set,  ///< the same, but with `FUNCODE` doubled when the user picks the survey's sections
        plot,            ///< as `on_section_set`, with the program that suits the plotter
        open_project,
        settings,
    };

    std::string_view label;
    Kind kind;
    std::string_view program;
    int FUNCODE = 0;
};

struct Group {
    std::string_view title;
    std::vector<Choice> choices;
};

/// The menu, in the order in which a road is designed.
const std::vector<Group>& groups();

struct Plotter {
    std::string_view name;
    float PLOTTERID;
    std::string_view program;
};

const std::vector<Plotter>& plotters();
/// The place of a model in `plotters`; that of the first for an unknown one.
int plotter_index(float PLOTTERID);

}  // namespace vorentis::klmenu
