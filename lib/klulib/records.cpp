#include "lib/klulib/records.h"

#include <cstdint>

#include "platform/bytes.h"
#include "platform/values.h"

namespace vorentis {
namespace {

constexpr std::size_t count_field = 8;
constexpr std::size_t first_point = 10;

/// Steps through the 4-byte reals that fill the rest of a record, as read or as being packed.
template <typename Bytes>
class Singles {
public:
    Singles(Bytes& record, std::size_t offset) : record_(record), offset_(offset) {}

    bool more() const { return offset_ < record_.size(); }
    double take() { return unpack<float>(record_, advance()); }
    void put(double value) { pack<float>(record_, advance(), to_single(value)); }

private:
    std::size_t advance() { return std::exchange(offset_, offset_ + sizeof(float)); }

    Bytes& record_;
    std::size_t offset_;
};

/// A record of zeros for a write to pack into. Each record is packed and written before the next, so one room serves
/// them all, and a run that writes thousands of sections takes memory for it once.
std::string& empty_record(const RecordFile& file) {
    thread_local std::string record;
    record.assign(file.record_length(), '\0');
    return record;
}

/// Reads the station of a point record and puts its points into a line whose room is used again.
double unpack_section(std::string_view bytes, int record_length, Polyline& points) {
    const int count = unpack<std::int16_t>(bytes, count_field);
    require(count >= 0 && SECTREC::length(count) <= record_length);
    const double station = unpack<double>(bytes, 0);
    points.resize(count);
    Singles values(bytes, first_point);
    for (SectionPoint& point : points) point = {values.take(), values.take()};
    return station;
}

}  // namespace

SECTREC DISKIO(const RecordFile& file, int record) {
    SECTREC section;
    section.station = unpack_section(file.read(record), file.record_length(), section.points);
    return section;
}

void read_section_points(const RecordFile& file, int record, Polyline& points) {
    unpack_section(file.read(record), file.record_length(), points);
}

void DISKIO(RecordFile& file, int record, const SECTREC& section) {
    DISKIO(file, record, section.station, section.points);
}

void DISKIO(RecordFile& file, int record, double station, const Polyline& points) {
    std::string& bytes = empty_record(file);
    pack<double>(bytes, 0, station);
    pack<std::int16_t>(bytes, count_field, static_cast<std::int16_t>(points.size()));
    Singles values(bytes, first_point);
    for (const SectionPoint& point : points) {
        values.put(point.offset);
        values.put(point.elevation);
    }
    file.write(record, bytes);
}

HIREC DISKHI(const RecordFile& file, int record) {
    const std::string_view bytes = file.read(record);
    HIREC shots;
    for (Singles values(bytes, 0); values.more();) shots.heights.push_back(values.take());
    return shots;
}

void DISKHI(RecordFile& file, int record, const HIREC& shots) {
    std::string& bytes = empty_record(file);
    Singles values(bytes, 0);
    for (const double height : shots.heights) values.put(height);
    file.write(record, bytes);
}

VOLREC VOLIO(const RecordFile& file, int record) {
    const std::string_view bytes = file.read(record);
    Singles values(bytes, 0);
    VOLREC areas{values.take(), values.take(), values.take(), {}};
    while (values.more()) areas.materials.push_back({values.take(), values.take()});
    return areas;
}

void VOLIO(RecordFile& file, int record, const VOLREC& areas) {
    std::string& bytes = empty_record(file);
    Singles values(bytes, 0);
    for (const double leading : {areas.first, areas.second, areas.third}) values.put(leading);
    for (const EndArea& material : areas.materials) {
        values.put(material.area);
        values.put(material.centroid);
    }
    file.write(record, bytes);
}

}  // namespace vorentis
