/*
 * Runs the shared section plotting with HPGLOUT, over a link set to even parity and seven data
 * bits.
 */
#include "programs/klplt3/klplt3.h"

#include "programs/klplt3/hpgl_plotter.h"

namespace vorentis {
namespace {

void plot(Frame& frame) {
    PlotterLink link(frame, {.parity = SerialSettings::Parity::even, .data_bits = 7, .raises_request_to_send = false});
    klplt3::HPGLOUT plotter(link);
    plot_sections(frame, link, plotter);
}

}  // namespace

const Program KLPLT3{19, plot};

}  // namespace vorentis
