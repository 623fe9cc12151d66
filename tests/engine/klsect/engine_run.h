#pragma once

// Maps made byte by byte, and the engine run on them as its caller runs it.

#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/klsect/klsect.h"
#include "tests/support/workspace.h"

namespace vorentis::klsect {

struct RawPoint {
    int x, y, z;
    std::vector<int> references{};
    float fall_x = 1.0E18F, fall_y = 0;
};

/// A map whose origin is (50000, 80000) at elevation 300, with raw units of 0.5 in plan and 0.01 in elevation.
class MapBytes {
public:
    MapBytes() { add_record(std::string(24, 'x') + bytes_of(50000.F, 80000.F, 300.F, .5F, .01F)); }

    MapBytes& add(const RawPoint& point) {
        const auto word = [](long value) { return bytes_of(static_cast<std::int16_t>(value)); };
        const long count = std::ssize(point.references);
        std::string data =
            word(point.x) + word(point.y) + word(point.z) + bytes_of(point.fall_x, point.fall_y) + word(count);
        for (const int reference : point.references) data += word(reference);
        add_record(data + std::string(count == 0 ? 0 : 4 * count - 2, 'x'));
        return *this;
    }

    std::string contents;

private:
    static std::string bytes_of(auto... values) {
        return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
    }
    void add_record(const std::string& data) {
        const std::string length = bytes_of(static_cast<std::int32_t>(data.size() + 8));
        contents += length + data + length;
    }
};

/// Squares of 10 by 10 from the origin, column by column, each cut from its south-west to its north-east corner.
/// `ground` gives a point its elevation and its slopes.
inline std::string grid_map(int columns, int rows, const std::function<void(RawPoint&)>& ground) {
    MapBytes map;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            RawPoint point{20 * column, 20 * row, 0};
            if (column > 0) point.references.push_back(-rows);
            if (column > 0 && row > 0) point.references.push_back(-rows - 1);
            if (row > 0) point.references.push_back(-1);
            ground(point);
            map.add(point);
        }
    }
    return map.contents;
}

struct CutPoint {
    double east, north, elevation;
};

/// From (X1, Y1) to (X2, Y2), measured from the map's origin.
using Line = std::array<double, 4>;

class EngineRun {
public:
    static constexpr const char* control_file = R"(C:\ZHV\ZHVEXE\KLSECT.INT)";

    EngineRun(const std::string& map, const std::vector<Line>& lines) {
        std::string text;
        for (const Line& line : lines)
            text += zoned_line(50000 + line[0], 80000 + line[1], 50000 + line[2], 80000 + line[3]);
        workspace.disk.write("SITE.C1", map);
        workspace.disk.write("KLZHVIN", text);
        workspace.disk.write(control_file, "site\r\nKLZHVIN\r\nKLZHVOUT\r\n");
    }

    std::string status() { return workspace.disk.read(R"(C:\ZHV\ZHVEXE\KLSECT.MES)"); }
    std::string run() {
        KLSECT(workspace.drives);
        return status();
    }

    /// The points of every section, measured from the map's origin.
    std::vector<std::vector<CutPoint>> sections() {
        std::istringstream output(workspace.disk.read("KLZHVOUT"));
        std::vector<std::vector<CutPoint>> all;
        Line ends;
        for (int number = 0, count = 0; output >> number >> count >> ends[0] >> ends[1] >> ends[2] >> ends[3];) {
            for (CutPoint& point : all.emplace_back(count)) {
                output >> point.east >> point.north >> point.elevation;
                point.east -= 50000;
                point.north -= 80000;
            }
        }
        return all;
    }

    Workspace workspace;
};

}  // namespace vorentis::klsect
