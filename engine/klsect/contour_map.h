#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/klsect/triangle.h"

namespace vorentis::klsect {

/// A point of the map with its fan: each two neighbours in a row form a triangle with it.
struct MapRecord {
    MapPoint point;
    /// How many points earlier each neighbour stands in the map.
    std::vector<int> neighbours_back;
};

/// Reads a ".C1" contour map from its beginning to its end. A record that is cut short or malformed is an `Error`.
class MapReader {
public:
    explicit MapReader(std::istream& file);

    /// Reads the next point; false at the end of the map.
    bool next(MapRecord& record);

private:
    void read_record();
    void read_bytes(std::size_t count);
    MapPoint unpack_point() const;

    std::istream& file_;
    std::string data_;
    Position origin_;
    double elevation_base_ = 0;
    double plan_scale_ = 1;
    double elevation_scale_ = 1;
};

}  // namespace vorentis::klsect
