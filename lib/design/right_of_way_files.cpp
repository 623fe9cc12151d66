/*
 * Reads and writes the three right-of-way files, checking values on the way in. ROW and DOW are
 * text, read in the same order as written; COW consists of fixed-length binary records, two for
 * the header and then the left and the right points. In ROW and COW the counts in the header tell
 * where the left side stops, while DOW simply runs to its end. Removing the lines as entered also
 * removes the two other files.
 */
#include "lib/design/right_of_way_files.h"

#include <cstdint>

#include "lib/design/stored_values.h"
#include "platform/bytes.h"
#include "platform/values.h"

namespace vorentis {
namespace {

// Two 8-byte reals and a 2-byte integer.
constexpr int plan_record_length = 18;
constexpr int plan_header_records = 2;

// The bounds match the two enumerators, so the cast cannot yield a value outside the enum.
RightOfWayBasis read_basis(TextReader& reader) { return static_cast<RightOfWayBasis>(reader.integer(1, 2)); }
RightOfWayControl read_control(TextReader& reader) { return static_cast<RightOfWayControl>(reader.integer(1, 2)); }

std::vector<ROWPIREC> read_pis(TextReader& reader, int count) {
    std::vector<ROWPIREC> pis(count);
    // The order of the braced reads is the order in the file: station, offset, flag.
    for (ROWPIREC& pi : pis) pi = {read_measure(reader), read_measure(reader), reader.integer(0, 1) == 1};
    return pis;
}

std::string pi_lines(const std::vector<ROWPIREC>& pis) {
    std::string lines;
    // Starts afresh for each side, so the first PI of a side is written with flag 0.
    bool after_restricted = false;
    for (const ROWPIREC& pi : pis) {
        // A stretch can follow the curves only if the line exists at both its ends. Beside a gap
        // the flag is written as 0, and reading the file back then gives false even where the PI
        // held true.
        const bool follows = pi.follows_curves && pi.restricted() && after_restricted;
        lines += written_line(pi.station, to_single(pi.offset), follows ? 1 : 0);
        after_restricted = pi.restricted();
    }
    return lines;
}

/// Every record of KLCOW, its two header records too, is two reals and an integer.
struct PlanRecord {
    double first, second;
    int number;
};

PlanRecord read_plan_record(const RecordFile& file, int record) {
    const std::string_view bytes = file.read(record);
    const PlanRecord values{unpack<double>(bytes, 0), unpack<double>(bytes, 8), unpack<std::int16_t>(bytes, 16)};
    // Besides large values this stops a NaN, for which both comparisons are false. The integer is
    // a count or a flag and so never negative.
    require(values.number >= 0 && std::abs(values.first) < 1e10 && std::abs(values.second) < 1e10);
    return values;
}

std::string plan_record(double first, double second, std::size_t number) {
    // Checked before the cast below, since a larger count would not fit in 16 bits.
    require(number <= max_plan_points, Fault::overflow);
    std::string bytes(plan_record_length, '\0');
    pack<double>(bytes, 0, first);
    pack<double>(bytes, 8, second);
    pack<std::int16_t>(bytes, 16, static_cast<std::int16_t>(number));
    return bytes;
}

std::vector<COWREC> read_plan_points(const RecordFile& file, int first_record, int count) {
    std::vector<COWREC> points;
    for (int i = 0; i < count; ++i) {
        const PlanRecord record = read_plan_record(file, first_record + i);
        // In a point's record the integer is a flag, not a count as in the header records.
        require(record.number <= 1);
        points.push_back({record.first, record.second, record.number == 1});
    }
    return points;
}

}  // namespace

std::optional<RightOfWayLines> read_right_of_way(const DataFiles& files) {
    auto reader = files.open_if_present("ROW");
    if (!reader) return std::nullopt;
    // Both counts stand ahead of everything else, and the PIs of the right side follow those of
    // the left with nothing between them.
    const int left = reader->integer(0, max_right_of_way_pis);
    const int right = reader->integer(0, max_right_of_way_pis);
    const ROWHDR header{read_basis(*reader), read_measure(*reader), read_control(*reader)};
    RightOfWayLines lines{header, read_pis(*reader, left), read_pis(*reader, right)};
    // Text left over after the counted PIs means that the counts and the contents disagree.
    reader->require_end();
    return lines;
}

std::optional<RightOfWayBasis> read_right_of_way_basis(const DataFiles& files) {
    auto reader = files.open_if_present("ROW");
    if (!reader) return std::nullopt;
    // The two counts are read only to get past them to the basis.
    reader->integer();
    reader->integer();
    return read_basis(*reader);
}

void write_right_of_way(ProjectUpdate& update, const RightOfWayLines& lines) {
    if (lines.empty()) {
        for (const char* code : {"ROW", "COW", "DOW"}) update.remove(code);
        return;
    }
    const ROWHDR& header = lines.header;
    // Both counts, basis, buffer and control share the first line, in the order in which
    // read_right_of_way takes them.
    update.write("ROW", written_line(lines.left.size(), lines.right.size(), static_cast<int>(header.basis),
                                     header.buffer, static_cast<int>(header.control)) +
                            pi_lines(lines.left) + pi_lines(lines.right));
}

std::optional<RightOfWayPlan> read_right_of_way_plan(const DataFiles& files) {
    if (!files.exists("COW")) return std::nullopt;
    const RecordFile file = files.read_records("COW", plan_record_length);
    // Records count from 1. The first holds the origin and the left count, the second the buffer,
    // the control and the right count.
    const auto [easting, northing, left] = read_plan_record(file, 1);
    const auto [buffer, control, right] = read_plan_record(file, 2);
    // The control is stored as a real; 1 and 2 are exact in a double, so comparing for equality
    // works.
    require(control == 1 || control == 2);
    // With 4 left points, those are records 3 to 6 and the right side begins at 7.
    return RightOfWayPlan{easting,
                          northing,
                          buffer,
                          control == 1 ? RightOfWayControl::slope : RightOfWayControl::ditch_width,
                          read_plan_points(file, plan_header_records + 1, left),
                          read_plan_points(file, plan_header_records + 1 + left, right)};
}

void write_right_of_way_plan(ProjectUpdate& update, const RightOfWayPlan& plan) {
    // Tested here so that the error names the side; plan_record would report a plain overflow for
    // either.
    require(std::ssize(plan.left) <= max_plan_points, Fault::left_line_has_too_many_points);
    require(std::ssize(plan.right) <= max_plan_points, Fault::right_line_has_too_many_points);
    std::string bytes = plan_record(plan.origin_easting, plan.origin_northing, plan.left.size()) +
                        plan_record(plan.buffer, static_cast<int>(plan.control), plan.right.size());
    for (const auto* side : {&plan.left, &plan.right}) {
        for (const COWREC& point : *side) bytes += plan_record(point.x, point.y, point.on_line ? 1 : 0);
    }
    update.write("COW", bytes);
}

std::optional<RightOfWayOffsets> read_right_of_way_offsets(const DataFiles& files) {
    auto reader = files.open_if_present("DOW");
    if (!reader) return std::nullopt;
    // No count is stored: the pairs after these two values are sections, in order, until the text
    // runs out.
    RightOfWayOffsets offsets{read_measure(*reader), read_control(*reader), {}};
    while (reader->has_value()) offsets.sections.push_back({read_measure(*reader), read_measure(*reader)});
    return offsets;
}

void write_right_of_way_offsets(ProjectUpdate& update, const RightOfWayOffsets& offsets) {
    // With the file removed, the next read gives nothing rather than a header without sections.
    if (offsets.sections.empty()) {
        update.remove("DOW");
        return;
    }
    std::string text = written_line(offsets.buffer, static_cast<int>(offsets.control));
    for (const auto& [left, right] : offsets.sections) text += written_line(to_single(left), to_single(right));
    update.write("DOW", text);
}

}  // namespace vorentis
