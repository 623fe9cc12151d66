/*
 * Unpacks a binary contour map, one length-framed record at a time. The constructor reads the
 * header, whose origin, base and scales next() then applies to the 16-bit coordinates of each
 * point. All reading goes through data_, which holds one record at a time, so its fields must be
 * unpacked before the next read.
 */
#include "engine/klsect/contour_map.h"

#include <cstdint>
#include <istream>

#include "platform/bytes.h"

namespace vorentis::klsect {
namespace {

constexpr std::size_t header_size = 44;
constexpr int max_neighbours = 80;
constexpr float no_slope = 1.0E18F;

/// Where the fields of a point's record start.
namespace field {
constexpr int east = 0, north = 2, elevation = 4, fall_east = 6, fall_north = 10, count = 14, references = 16;
}

/// After the references come as many edge flags, and one further value for each triangle.
constexpr std::size_t point_size(int neighbours) {
    // Six neighbours have 6 references, 6 flags and 5 triangle values: 17 values of two bytes, 50
    // bytes in all.
    return field::references + 2 * (neighbours == 0 ? 0 : 3 * neighbours - 1);
}

}  // namespace

MapReader::MapReader(std::istream& file) : file_(file) {
    read_record();
    require(data_.size() == header_size);
    origin_ = {unpack<float>(data_, 24), unpack<float>(data_, 28)};
    elevation_base_ = unpack<float>(data_, 32);
    plan_scale_ = unpack<float>(data_, 36);
    elevation_scale_ = unpack<float>(data_, 40);
    // unpack_point() divides by this scale.
    require(plan_scale_ > 0);
}

bool MapReader::next(MapRecord& record) {
    // The map may end only between records; an end within one is an error in read_bytes().
    if (file_.peek() == std::istream::traits_type::eof()) {
        require(!file_.bad(), Fault::device_io);
        return false;
    }
    read_record();
    const int count = unpack<std::int16_t>(data_, field::count);
    // The exact size keeps the reads of references below within data_.
    require(count >= 0 && count <= max_neighbours && data_.size() == point_size(count));
    record.point = unpack_point();
    record.neighbours_back.clear();
    for (int i = 0; i < count; ++i) {
        const int reference = unpack<std::int16_t>(data_, field::references + 2 * i);
        // A reference of -3 means three points earlier, so a point can name only points already
        // read.
        require(reference < 0);
        record.neighbours_back.push_back(-reference);
    }
    return true;
}

MapPoint MapReader::unpack_point() const {
    MapPoint point{{origin_.east + plan_scale_ * unpack<std::int16_t>(data_, field::east),
                    origin_.north + plan_scale_ * unpack<std::int16_t>(data_, field::north)},
                   elevation_base_ + elevation_scale_ * unpack<std::int16_t>(data_, field::elevation)};
    // The mark is a value of the file: once scaled, it would pass for a cliff.
    if (const float fall_east = unpack<float>(data_, field::fall_east); fall_east != no_slope) {
        // The scales turn the file's units into real ones, and the sign turns a fall into a rise.
        const double to_rise = -elevation_scale_ / plan_scale_;
        point.gradient = {fall_east * to_rise, unpack<float>(data_, field::fall_north) * to_rise};
    }
    return point;
}

/// A record stands between two copies of its length, which counts them too.
void MapReader::read_record() {
    constexpr std::size_t length_size = sizeof(std::uint32_t);
    read_bytes(length_size);
    const std::size_t length = unpack<std::uint32_t>(data_, 0);
    // Checked before the length is used, so that a damaged one can neither wrap below zero nor
    // claim a huge buffer.
    require(length >= 2 * length_size && length <= 2 * length_size + point_size(max_neighbours));
    read_bytes(length - length_size);
    // The 44-byte header has length 52: 48 bytes are read here, and the closing copy stands at 44.
    // The resize then cuts it off.
    require(unpack<std::uint32_t>(data_, length - 2 * length_size) == length);
    data_.resize(length - 2 * length_size);
}

void MapReader::read_bytes(std::size_t count) {
    data_.resize(count);
    require(file_.read(data_.data(), static_cast<std::streamsize>(count)).good(), Fault::input_past_end);
}

}  // namespace vorentis::klsect
