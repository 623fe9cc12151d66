#include "lib/sections/surface_columns.h"

#include "lib/sections/surface_chooser.h"
#include "platform/code_page.h"

namespace vorentis {
namespace {

struct Arrangement {
    std::string_view heading;
    int heading_column;
    int first_column;
    int column_spacing;
};

constexpr Arrangement all_classes{"ORIGINAL SURFACES  DESIGN SURFACES   ACTUAL SURFACES", 15, 17, 18};
constexpr Arrangement original_and_design{"ORIGINAL SURFACES       DESIGN SURFACES", 21, 23, 23};
constexpr Arrangement survey_originals{"SURVEY ORIGINAL SURFACES", 29, 35, 0};

}  // namespace

SurfaceColumns::SurfaceColumns(Frame& frame, const Project& project, int heading_row, int surface, bool with_actual)
    : frame_(frame),
      project_(project),
      heading_row_(heading_row),
      surface_(surface),
      last_surface_(with_actual ? project.last_stored_surface() : project.NO + project.ND) {
    const Arrangement& design_set = with_actual ? all_classes : original_and_design;
    const Arrangement& arrangement = project.set == SectionSet::survey ? survey_originals : design_set;
    first_column_ = arrangement.first_column;
    column_spacing_ = arrangement.column_spacing;

    frame.say(heading_row, arrangement.heading_column, arrangement.heading);
    frame.say(heading_row + 1, arrangement.heading_column, std::string(arrangement.heading.size(), glyphs("─")[0]));
    for (int each = 1; each <= last_surface_; ++each)
        frame.say(row_of(each), column_of(each), project.surface(each).name);
    frame.stress(row_of(surface_), column_of(surface_) - 2, glyphs("►"));
}

void SurfaceColumns::move(Key key) {
    const int next = surface_after_key(project_, surface_, key);
    if (next > last_surface_) return;
    frame_.say(row_of(surface_), column_of(surface_) - 2, " ");
    surface_ = next;
    frame_.stress(row_of(surface_), column_of(surface_) - 2, glyphs("►"));
}

int SurfaceColumns::row_of(int surface) const { return heading_row_ + 1 + project_.number_in_class(surface); }

int SurfaceColumns::column_of(int surface) const {
    return first_column_ + column_spacing_ * static_cast<int>(project_.class_of(surface));
}

}  // namespace vorentis
