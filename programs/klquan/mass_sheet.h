#pragma once

// The mass diagram as a drawing: x is the running station, and y the ordinate scaled to match.

#include <string>
#include <vector>

#include "lib/dxf/dxf_writer.h"
#include "programs/klquan/volumes.h"

namespace vorentis::klquan {

struct MassDiagram {
    std::vector<MassPoint> line;
    StationRange construction;
    Equations equations;
};

/// A complete DXF file, with the diagram fitted into the sheet whose entities are given.
std::string mass_sheet(const MassDiagram& diagram, const COMVAR& state, std::string border);

/// What a host program asks for: length and volume to a sheet unit, and where in its drawing the diagram goes.
struct HostScales {
    int horizontal = 1;
    int vertical = 1;
    DrawingPoint origin;
};

/// A DXF file of the diagram's entities alone.
std::string mass_entities(const MassDiagram& diagram, const COMVAR& state, const HostScales& scales);

}  // namespace vorentis::klquan
