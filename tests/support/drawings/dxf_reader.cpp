/*
 * Lets tests look at a drawing through an independent reader. A Python script lists the drawing as
 * text, one entity to a line, and read_drawing parses that list into a DxfDrawing. The queries
 * then pick entities by exact kind and layer, in the order of the list, and return copies.
 */
#include "tests/support/drawings/dxf_reader.h"

#include <cmath>
#include <sstream>

#include "tests/support/host.h"

namespace vorentis {

// Closeness does not carry over: spots at 0, 0.0008 and 0.0016 are equal in neighbouring pairs,
// but the outer two are not.
bool Spot::operator==(const Spot& other) const { return std::hypot(x - other.x, y - other.y) < 0.001; }

std::ostream& operator<<(std::ostream& out, const Spot& spot) {
    return out << "(" << fixed_text(spot.x, 4) << ", " << fixed_text(spot.y, 4) << ")";
}

std::vector<DxfEntity> DxfDrawing::all(const std::string& kind, const std::string& layer) const {
    std::vector<DxfEntity> found;
    for (const DxfEntity& entity : entities) {
        if (entity.kind == kind && entity.layer == layer) found.push_back(entity);
    }
    return found;
}

std::vector<Spots> DxfDrawing::shapes(const std::string& kind, const std::string& layer) const {
    std::vector<Spots> found;
    for (const DxfEntity& entity : all(kind, layer)) found.push_back(entity.points);
    return found;
}

Spots DxfDrawing::places_of(const std::string& text, const std::string& layer) const {
    Spots found;
    for (const DxfEntity& entity : all("TEXT", layer)) {
        // The first point is the one the text stands on, so each matching TEXT must have at least
        // one.
        if (entity.text == text) found.push_back(entity.points.front());
    }
    return found;
}

DxfDrawing read_drawing(Workspace& workspace, const std::string& code) {
    const ConsoleRun run = run_command({"/usr/bin/python3", source_folder() + "/tests/support/drawings/list_dxf.py",
                                        workspace.drives.host_path(workspace.files.path(code, ".DXF"))});
    if (run.status != 0) throw std::runtime_error("ezdxf rejects the drawing: " + run.errors);

    DxfDrawing drawing;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        DxfEntity& entity = drawing.entities.emplace_back();
        std::istringstream fields(line);
        // The four texts each end with a bar and may hold spaces; the numbers after them are
        // parted by blanks.
        for (std::string* field : {&entity.kind, &entity.layer, &entity.text, &entity.style}) {
            std::getline(fields, *field, '|');
        }
        fields >> entity.size >> entity.angle >> entity.code;
        // Pairs are read until the line runs out, so an entity without coordinates keeps an empty
        // list.
        for (Spot spot; fields >> spot.x >> spot.y;) entity.points.push_back(spot);
    }
    return drawing;
}

}  // namespace vorentis
