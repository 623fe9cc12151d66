#include "programs/klquan/klquan.h"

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

void work(Frame& frame) {
    const auto output = static_cast<Output>(frame.state.FUNCODE);
    frame.TITLEBLK();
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
