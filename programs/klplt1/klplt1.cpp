/*
 * Runs a DM/PL plot: the plotter code in the frame's state decides the line settings and whether
 * answers are awaited.
 */
#include "programs/klplt1/klplt1.h"

#include "programs/klplt1/dmpl_plotter.h"

namespace vorentis {
namespace {

void plot(Frame& frame) {
    const klplt1::Model model = klplt1::model_for(frame.state.PLOTTERID);
    PlotterLink link(frame, model.line);
    klplt1::DMPLOUT plotter(link, model.answers);
    plot_sections(frame, link, plotter);
}

}  // namespace

const Program KLPLT1{18, plot};

}  // namespace vorentis
