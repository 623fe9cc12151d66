#include "lib/design/right_of_way_hand_over.h"

#include "lib/design/right_of_way_files.h"

namespace vorentis {

void follow_with_right_of_way(Frame& frame, MovedAlignment moved) {
    const auto basis = read_right_of_way_basis(frame.files);
    if (!basis) return;
    frame.state.FUNCODE = static_cast<int>(*basis);
    const MovedAlignment own = *basis == RightOfWayBasis::design ? MovedAlignment::design : MovedAlignment::survey;
    if (moved != own && moved != MovedAlignment::both) return;
    frame.state.FUNCODE = recompute_right_of_way;
    frame.hand_over("KLROFW");
}

void hand_over_design_run(Frame& frame) {
    // Reading the right of way put its basis in `FUNCODE`: the request goes back in for KLCOOR to find.
    frame.state.FUNCODE = process_design_elements;
    frame.hand_over("KLCOOR");
}

bool design_run_handed_over(const Frame& frame) {
    return frame.state.FUNCODE == process_design_elements && frame.state_handed_over();
}

void hand_over_end_area_run(Frame& frame) {
    if (frame.state.FUNCODE == process_design_elements) frame.state.FUNCODE = 0;
    frame.hand_over("KLCOOR");
}

}  // namespace vorentis
