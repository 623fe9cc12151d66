#include "programs/klrofw/klrofw.h"

#include "lib/design/right_of_way_hand_over.h"
#include "lib/design/station_range.h"
#include "lib/project/project_file.h"
#include "programs/klrofw/editor.h"
#include "programs/klrofw/plan.h"
#include "programs/klrofw/right_of_way.h"

namespace vorentis {
namespace klrofw {
namespace {

/// Lays the stored lines out along their alignment as it lies now, and writes KLCOW. Nothing without lines.
std::optional<RightOfWayPlan> renew_plan(Frame& frame, ProjectUpdate& update) {
    const std::optional<RightOfWayLines> lines = read_right_of_way(frame.files);
    if (!lines) return std::nullopt;
    frame.state.FUNCODE = static_cast<int>(lines->header.basis);
    const Alignment basis = read_basis_alignment(frame.files, lines->header.basis);
    RightOfWayPlan plan = ROWCOORD(*lines, basis, frame.state.in_feet());
    write_right_of_way_plan(update, plan);
    return plan;
}

/// The alignment has moved: the right of way moves with it.
void recompute_coordinates(Frame& frame) {
    ProjectUpdate update(frame.files);
    if (!renew_plan(frame, update)) update.remove("COW");
    update.commit();
}

/// The first step of design processing: the right of way's offsets at every section of the design set.
void ROWOFFS(Frame& frame) {
    frame.TITLEBLK();
    frame.TITLEBOX("PROCESS DESIGN ELEMENTS");
    frame.stress(15, 29, "PROCESSING RIGHT-OF-WAY");

    // The stored coordinates are out of date if a run broke off between moving an alignment and coming here.
    ProjectUpdate update(frame.files);
    std::optional<RightOfWayPlan> plan = renew_plan(frame, update);
    if (!plan) plan = read_right_of_way_plan(frame.files).value_or(RightOfWayPlan{});

    const Alignment design = read_alignment(frame.files, KLDAG);
    const std::vector<double> stations =
        running_stations(read_equations(frame.files, KLDEQ), section_stations(read_project(frame.files)));
    write_right_of_way_offsets(update, offsets_at(*plan, design, stations, frame.state.TOL()));
    update.commit();
    frame.say(15, 3, blanks(76));
}

void run(Frame& frame) {
    if (frame.state.FUNCODE == recompute_right_of_way) {
        recompute_coordinates(frame);
    } else if (frame.state.FUNCODE == process_design_elements) {
        ROWOFFS(frame);
        hand_over_design_run(frame);
    } else {
        edit_right_of_way(frame);
    }
}

}  // namespace
}  // namespace klrofw

const Program KLROFW{23, klrofw::run};

}  // namespace vorentis
