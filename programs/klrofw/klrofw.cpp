#include "programs/klrofw/klrofw.h"

#include "lib/design/station_range.h"
#include "lib/project/project_file.h"
#include "programs/klrofw/editor.h"
#include "programs/klrofw/plan.h"
#include "programs/klrofw/right_of_way.h"

namespace vorentis {
namespace klrofw {
namespace {

constexpr int recompute_function = 2;
constexpr int process_function = 3;

/// The alignment has moved: the right of way moves with it.
void recompute_coordinates(Frame& frame) {
    const std::optional<RightOfWayLines> lines = read_right_of_way(frame.files);
    ProjectUpdate update(frame.files);
    if (lines) {
        frame.state.FUNCODE = static_cast<int>(lines->header.basis);
        const Alignment basis = read_basis_alignment(frame.files, lines->header.basis);
        write_right_of_way_plan(update, ROWCOORD(*lines, basis, frame.state.in_feet()));
    } else {
        update.remove("COW");
    }
    update.commit();
}

/// The first step of design processing: the right of way's offsets at every section of the design set.
void ROWOFFS(Frame& frame) {
    frame.TITLEBLK();
    frame.TITLEBOX("PROCESS DESIGN ELEMENTS");
    frame.stress(15, 29, "PROCESSING RIGHT-OF-WAY");
    if (const auto basis = read_right_of_way_basis(frame.files)) frame.state.FUNCODE = static_cast<int>(*basis);

    const RightOfWayPlan plan = read_right_of_way_plan(frame.files).value_or(RightOfWayPlan{});
    const Alignment design = read_alignment(frame.files, KLDAG);
    const std::vector<double> stations =
        running_stations(read_equations(frame.files, KLDEQ), section_stations(read_project(frame.files)));

    ProjectUpdate update(frame.files);
    write_right_of_way_offsets(update, offsets_at(plan, design, stations, frame.state.TOL()));
    update.commit();
    frame.say(15, 3, blanks(76));
}

void run(Frame& frame) {
    if (frame.state.FUNCODE == recompute_function) {
        recompute_coordinates(frame);
    } else if (frame.state.FUNCODE == process_function) {
        ROWOFFS(frame);
        frame.hand_over("KLCOOR");
    } else {
        edit_right_of_way(frame);
    }
}

}  // namespace
}  // namespace klrofw

const Program KLROFW{23, klrofw::run};

}  // namespace vorentis
