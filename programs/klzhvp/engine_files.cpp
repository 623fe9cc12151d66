#include "programs/klzhvp/engine_files.h"

#include <cmath>
#include <utility>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis::klzhvp {
namespace {

/// The engine gives up on a section line with more points than this.
constexpr int max_engine_points = 5000;

}  // namespace

std::string control_text(std::string_view map_name) {
    return std::string(map_name) + line_end + KLZHVIN + line_end + KLZHVOUT + line_end;
}

std::string section_line_text(const SectionLine& line, Corridor corridor, double TOL) {
    PlanPoint first = line.at(corridor.left, TOL);
    PlanPoint second = line.at(corridor.right, TOL);
    // The engine needs the eastings to differ, also as they are printed.
    const double least_run = 0.1 * TOL;
    if (std::abs(second.east - first.east) < least_run)
        second.east = first.east + least_run;
    else if (second.east < first.east)
        std::swap(first, second);
    return zoned_line(first.east, first.north, second.east, second.north);
}

std::optional<EngineStatus> read_status(TextReader reader) {
    EngineStatus status;
    try {
        status.code = reader.integer();
    } catch (const Error&) {
        return std::nullopt;
    }
    if (status.code == 0) status.most_points = reader.integer(0, max_engine_points);
    return status;
}

Polyline read_engine_section(TextReader& reader, const SectionLine& line) {
    reader.integer();  // the line's number
    const int count = reader.integer(0, max_engine_points);
    reader.line();  // its two ends

    Polyline points;
    for (int index = 0; index < count; ++index) {
        const PlanPoint place{reader.number(), reader.number()};
        points.push_back({line.offset_of(place), reader.number()});
    }
    return points;
}

}  // namespace vorentis::klzhvp
