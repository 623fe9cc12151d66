#include "programs/klplt4/klplt4.h"

#include "programs/klplt4/movecode_plotter.h"

namespace vorentis {
namespace {

void plot(Frame& frame) {
    PlotterLink link(frame, SerialSettings{}, Recovery::restart_sheet);
    // Any answer but an empty line asks for the block again.
    klplt4::MOVEOUT plotter([&](const std::string& block) {
        link.repeat_until(
            block + line_end, [](const std::string& answer) { return answer.empty(); }, link.patience);
    });
    plot_sections(frame, link, plotter, {30, "LOAD SHEET, SET ORIGIN"});
}

}  // namespace

const Program KLPLT4{20, plot};

}  // namespace vorentis
