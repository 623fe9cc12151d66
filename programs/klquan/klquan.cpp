#include "programs/klquan/klquan.h"

#include "lib/design/processing_files.h"
#include "lib/frame/prompts.h"
#include "lib/print/run_notices.h"
#include "programs/klquan/mass_dxf.h"
#include "programs/klquan/set_up.h"
#include "programs/klquan/volume_report.h"
#include "programs/klquan/volume_table.h"

namespace vorentis::klquan {
namespace {

/// The printer is tried before the questions, so that they are not answered in vain.
std::optional<Report> open_report(Frame& frame, Output output) {
    if (output == Output::printer) return printed_report(frame);
    if (output == Output::text_file) return Report::in_file(frame, frame.files.path("VOL", ".TXT"));
    return std::nullopt;
}

/// Sections were saved, but the run was broken off before it could have them measured.
[[noreturn]] void have_end_areas_renewed(Frame& frame) {
    frame.stress(14, 13, "THE END AREAS ARE OUT OF DATE AND WILL NOW BE PROCESSED.");
    frame.say(16, 25, "THEN ASK FOR THE VOLUMES AGAIN.");
    press_any_key(frame, 24, 27);
    frame.state.FUNCODE = 1;
    frame.hand_over("KLCOOR");
}

void work(Frame& frame) {
    const auto output = static_cast<Output>(frame.state.FUNCODE);
    frame.TITLEBLK();
    if (frame.files.exists(KLSEC)) have_end_areas_renewed(frame);
    Job job = choose_what_to_measure(frame);
    std::optional<Report> report = open_report(frame, output);
    RANGEOPT(frame, job, output);
    if (report) {
        VOLREPORT(frame, job, *report);
    } else if (output == Output::mass_diagram_dxf) {
        MASSDXF(frame, job);
    } else {
        VOLSCREEN(frame, job);
    }
}

}  // namespace
}  // namespace vorentis::klquan

const vorentis::Program vorentis::KLQUAN{14, klquan::work};
