/*
 * Starts the editor on the survey or the design alignment, as FUNCODE tells, and sets the program
 * number to match.
 */
#include "programs/klhorz/klhorz.h"

#include "programs/klhorz/editor.h"
#include "programs/klhorz/hand_overs.h"

namespace vorentis {
namespace klhorz {
namespace {

constexpr int survey_program_number = 4;
constexpr int design_program_number = 7;

void edit_alignment(Frame& frame) {
    const bool survey = frame.state.FUNCODE == 2;
    frame.set_program_number(survey ? survey_program_number : design_program_number);
    // Without KLNAG the user must first agree to a separate design alignment; declining returns
    // before anything is loaded.
    if (!survey && !frame.files.exists(KLNAG) && !wants_design_alignment(frame)) return;
    Editor(frame, LOADALIGN(frame.files, survey ? AlignmentRole::survey : AlignmentRole::design, frame.state.TOL()))
        .run();
}

}  // namespace
}  // namespace klhorz

// The design number stands here as the initial one; edit_alignment() sets the number for the
// actual run.
const Program KLHORZ{klhorz::design_program_number, klhorz::edit_alignment};

}  // namespace vorentis
