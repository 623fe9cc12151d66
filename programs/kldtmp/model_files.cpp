/*
 * Converts terrain models between memory and two files of fixed-length binary records, SC for
 * points and TP for triangles. Reading starts with the triangles, which run up to an end record,
 * because their highest vertex number tells how many points to take. Numbers of points and
 * triangles start at 1.
 */
#include "programs/kldtmp/model_files.h"

#include <algorithm>
#include <cstdint>

#include "lib/project/project.h"
#include "platform/bytes.h"
#include "platform/values.h"

namespace vorentis::kldtmp {
namespace {

// A 2-byte number, two 8-byte coordinates and a 4-byte height.
constexpr std::size_t point_length = 22;
// Three vertices and three neighbours of 2 bytes each.
constexpr std::size_t triangle_length = 12;
// No real triangle can equal this, since vertices are at least 1 and neighbours at least 0.
constexpr TINTRI end_record{{-1, -1, -1}, {-1, -1, -1}};

TINPOINT read_point(std::string_view file, int number) {
    // Point 3 starts at byte 44, and must carry the number 3 there.
    const std::size_t at = (number - 1) * point_length;
    require(unpack<std::int16_t>(file, at) == number);
    const double northing = unpack<double>(file, at + 2);
    const double easting = unpack<double>(file, at + 10);
    // The file holds the northing first, the plan point the easting.
    return {{easting, northing}, unpack<float>(file, at + 18)};
}

void append_point(std::string& file, const TINPOINT& point) {
    const std::size_t at = file.size();
    file.resize(at + point_length);
    // The number follows from the position, 44 / 22 + 1 = 3, so the text must hold nothing but
    // whole point records.
    pack<std::int16_t>(file, at, static_cast<std::int16_t>(at / point_length + 1));
    pack<double>(file, at + 2, point.place.north);
    pack<double>(file, at + 10, point.place.east);
    pack<float>(file, at + 18, to_single(point.height));
}

std::vector<TINTRI> read_triangles(std::string_view file) {
    std::vector<TINTRI> triangles;
    for (std::size_t at = 0;; at += triangle_length) {
        TINTRI triangle;
        for (std::size_t k = 0; k < 3; ++k) {
            triangle.vertices[k] = unpack<std::int16_t>(file, at + 2 * k);
            triangle.neighbours[k] = unpack<std::int16_t>(file, at + 6 + 2 * k);
        }
        if (triangle == end_record) return triangles;
        triangles.push_back(triangle);
    }
}

void append_triangle(std::string& file, const TINTRI& triangle) {
    const std::size_t at = file.size();
    file.resize(at + triangle_length);
    for (std::size_t k = 0; k < 3; ++k) {
        pack<std::int16_t>(file, at + 2 * k, static_cast<std::int16_t>(triangle.vertices[k]));
        pack<std::int16_t>(file, at + 6 + 2 * k, static_cast<std::int16_t>(triangle.neighbours[k]));
    }
}

}  // namespace

TerrainModel read_model(const DataFiles& files, int surface) {
    TerrainModel model;
    model.triangles = read_triangles(files.disk.read(files.path(numbered_code("TP", surface))));
    // The point file is not opened for an empty model, for which write_model may have written
    // none.
    if (model.triangles.empty()) return model;

    // The point file has no end mark, and may hold the tail of an older model: the triangles say how much counts.
    int points = 0;
    for (const TINTRI& triangle : model.triangles) {
        for (const int vertex : triangle.vertices) require(vertex >= 1);
        // A neighbour of 0 means the model's boundary; any other must be a triangle that was read,
        // so that the numbers can be followed without leaving the list.
        for (const int other : triangle.neighbours) require(other >= 0 && other <= std::ssize(model.triangles));
        points = std::max(points, std::ranges::max(triangle.vertices));
    }
    const std::string file = files.disk.read(files.path(numbered_code("SC", surface)));
    for (int number = 1; number <= points; ++number) model.points.push_back(read_point(file, number));
    return model;
}

void write_model(ProjectUpdate& update, int surface, const TerrainModel& model) {
    std::string points;
    for (const TINPOINT& point : model.points) append_point(points, point);
    if (!points.empty()) update.write(numbered_code("SC", surface), points);

    std::string triangles;
    for (const TINTRI& triangle : model.triangles) append_triangle(triangles, triangle);
    // Written even for an empty model, because read_triangles stops only at this record.
    append_triangle(triangles, end_record);
    update.write(numbered_code("TP", surface), triangles);
}

}  // namespace vorentis::kldtmp
