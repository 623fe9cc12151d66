#include "programs/klplt4/klplt4.h"

#include "programs/klplt4/movecode_plotter.h"

namespace vorentis {
namespace {

void plot(Frame& frame) {
    PlotterLink link(frame, SerialSettings{}, Recovery::restart_sheet);
    // Any answer but an empty line asks for the block again. A plotter that answers is there, however long it
    // takes to be ready: only the user gives up on it, and then it has the short patience left to take the end.
    const PlotterLink::Time full_patience = link.patience;
    klplt4::MOVEOUT plotter([&](const std::string& block) {
        const bool given_up = link.patience < full_patience;
        link.repeat_until(
            block + line_end, [](const std::string& answer) { return answer.empty(); },
            given_up ? std::optional(link.patience) : std::nullopt);
    });
    plot_sections(frame, link, plotter, {30, "LOAD SHEET, SET ORIGIN"});
}

}  // namespace

const Program KLPLT4{20, plot};

}  // namespace vorentis
