#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/workspace.h"

namespace vorentis {

/// Equal to another within a thousandth.
struct Spot {
    double x = 0;
    double y = 0;
    bool operator==(const Spot& other) const;
};
std::ostream& operator<<(std::ostream& out, const Spot& spot);

using Spots = std::vector<Spot>;

/// An entity, or a "LAYER" of the table, as an outside reader finds it.
struct DxfEntity {
    std::string kind, layer, text, style;
    double size = 0;   ///< radius, line width, text height, block scale or layer colour
    double angle = 0;  ///< where an arc starts, or how a text is turned
    double code = 0;   ///< where an arc ends, or how a text is justified
    /// The ends of a line or an arc, the centre of a circle, the vertices, or a text's point and its start.
    Spots points;
};

struct DxfDrawing {
    std::vector<DxfEntity> entities;

    std::vector<DxfEntity> all(const std::string& kind, const std::string& layer) const;
    /// The points of each such entity.
    std::vector<Spots> shapes(const std::string& kind, const std::string& layer) const;
    /// The points on which a text stands.
    Spots places_of(const std::string& text, const std::string& layer) const;
};

/// Reads a drawing of the project, by its file code, with ezdxf. Throws when its audit finds a fault.
DxfDrawing read_drawing(Workspace& workspace, const std::string& code);

}  // namespace vorentis
