/*
 * Measures the job, turns the volumes into a mass line and writes that line as a DXF file. A host
 * run gets bare entities at the scales read from the host's file; any other run gets a full sheet
 * built around the border file. Either input file is read only after the volumes have been worked
 * out.
 */
#include "programs/klquan/mass_dxf.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "programs/klquan/mass_sheet.h"
#include "programs/klquan/stored_areas.h"

namespace vorentis::klquan {
namespace {

/// The list of vertical scales runs to 5,000,000 cubic yards or metres to the sheet unit, far past what 16 bits hold.
int read_vertical_scale(TextReader& reader) {
    // Rounding comes before the checks, so 0.6 passes as 1 and 0.4 fails. The upper limit must be
    // tested before the cast, which is undefined for a value that an int cannot hold.
    const double scale = std::nearbyint(reader.number());
    require(scale <= std::numeric_limits<std::int32_t>::max(), Fault::overflow);
    require(scale >= 1);
    return static_cast<int>(scale);
}

HostScales read_host_scales(Disk& disk) {
    TextReader reader(disk.read(R"(\MGW\MALDOREX\KLSCALES.MGW)"));
    const int horizontal = reader.integer(1, 32767);
    const int vertical = read_vertical_scale(reader);
    // Braces evaluate from left to right, so x is read before y.
    return {horizontal, vertical, {reader.number(), reader.number()}};
}

}  // namespace

void MASSDXF(Frame& frame, const Job& job) {
    for (int row = 19; row <= 23; ++row) frame.say(row, 3, blanks(76));
    frame.say(21, 30, "CALCULATING VOLUMES...");
    const MassDiagram diagram{mass_line(measure(frame.files, frame.state, job)), job.construction, job.equations};

    const std::string path = frame.files.path("MAS", ".DXF");
    frame.say(21, 23, padded("WRITING MASS DIAGRAM IN ", 30));
    frame.stress(21, 47, path);
    frame.disk.write(path, frame.state.host_run()
                               ? mass_entities(diagram, frame.state, read_host_scales(frame.disk))
                               : mass_sheet(diagram, frame.state, frame.disk.read(frame.program_file("KLXS.DXF"))));
}

}  // namespace vorentis::klquan
