#pragma once

// The fixed-layout records of the point, height and end-area files. Values are doubles in memory, and are
// rounded to 4-byte reals as they are stored.

#include <vector>

#include "platform/disk.h"

namespace vorentis {

/// A point of a cross-section. Offsets are positive to the right of the centre line.
struct SectionPoint {
    double offset = 0;
    double elevation = 0;
    bool operator==(const SectionPoint&) const = default;
};

/// One surface of one cross-section, from left to right.
using Polyline = std::vector<SectionPoint>;

/// One record of a point file.
struct SECTREC {
    double station = 0;
    Polyline points;
    bool operator==(const SECTREC&) const = default;

    static constexpr int length(int MNOP) { return 8 * MNOP + 10; }
};

/// One record of a height file: the instrument height of each shot, 0 for one entered as an elevation.
struct HIREC {
    std::vector<double> heights;
    bool operator==(const HIREC&) const = default;

    static constexpr int length(int MNOP) { return 4 * MNOP; }
};

/// An end area and the offset of its centroid.
struct EndArea {
    double area = 0;
    double centroid = 0;
    bool operator==(const EndArea&) const = default;
};

/// One record of an end-area file: three leading values, whose meaning is the file's, and one area per material.
struct VOLREC {
    double first = 0;
    double second = 0;
    double third = 0;
    std::vector<EndArea> materials;
    bool operator==(const VOLREC&) const = default;

    static constexpr int length(int materials) { return 8 * materials + 12; }
};

/// Reads a section; a point count outside 0..MNOP is error 9. MNOP follows from the file's record length.
SECTREC DISKIO(const RecordFile& file, int record);
/// Reads only the points of a section, with the same errors, into a line whose room is used again.
void read_section_points(const RecordFile& file, int record, Polyline& points);
/// Writes a section; more than MNOP points is error 50.
void DISKIO(RecordFile& file, int record, const SECTREC& section);
/// The same from a station and a line kept elsewhere, which then need not be copied into a record.
void DISKIO(RecordFile& file, int record, double station, const Polyline& points);

/// Reads all MNOP instrument heights.
HIREC DISKHI(const RecordFile& file, int record);
/// Writes instrument heights; those not given are 0.
void DISKHI(RecordFile& file, int record, const HIREC& shots);

/// Reads the end areas of a station.
VOLREC VOLIO(const RecordFile& file, int record);
/// Writes the end areas of a station.
void VOLIO(RecordFile& file, int record, const VOLREC& areas);

}  // namespace vorentis
