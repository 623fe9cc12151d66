#pragma once

// What a complete DXF file holds before the drawing itself: header, tables, blocks and the sheet.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/dxf/dxf_writer.h"

namespace vorentis {

struct DxfLayer {
    std::string name;
    int colour = 7;
    int flags = 0;
    std::string_view line_type = "CONTINUOUS";
};

/// A name with every character that a layer name may not hold replaced by "_".
std::string fit_for_layer_name(std::string_view name);

/// The head of a drawing in paper units, up to its first entity: a framed sheet from the origin to `size`.
void begin_paper_drawing(DxfWriter& dxf, DrawingPoint size, DrawingPoint grid_unit, double text_height,
                         std::span<const DxfLayer> layers);

/// A standard 36 by 24 sheet, enlarged to lie under a drawing in ground units.
struct BorderSheet {
    std::string_view block_name;
    /// The border's entities in sheet units: the contents of a library file.
    std::string entities;
    /// The point of the sheet that is put at `position`, and the lower left corner of the paper, in sheet units.
    DrawingPoint base_point;
    DrawingPoint paper_corner;
    DrawingPoint position;
    /// Ground units to one sheet unit.
    double scale = 1;
};

/// The head of a drawing in ground units, up to and including the insert of its sheet. Without a snap unit the
/// template's 100.0 stands.
void begin_ground_drawing(DxfWriter& dxf, const BorderSheet& sheet, std::optional<double> snap_unit,
                          std::span<const DxfLayer> layers);

/// The head of a file of entities alone, which a host program adds to a drawing of its own.
void begin_entities(DxfWriter& dxf);

}  // namespace vorentis
