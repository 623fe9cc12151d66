#include "engine/klsect/klsect.h"

#include <algorithm>
#include <fstream>

#include "engine/klsect/interface_files.h"
#include "engine/klsect/sweep.h"
#include "platform/descriptor.h"
#include "platform/values.h"

namespace vorentis {
namespace klsect {
namespace {

constexpr const char* control_file = R"(C:\ZHV\ZHVEXE\KLSECT.INT)";
constexpr const char* status_file = R"(C:\ZHV\ZHVEXE\KLSECT.MES)";

/// Opens a file that must be there, or stops the run with the status given.
std::ifstream open_input(const Drives& drives, const std::string& path, Status if_missing) {
    std::ifstream file;
    try {
        if (drives.is_file(path)) file.open(drives.host_path(path), std::ios::binary);
    } catch (const Error&) {
        throw Stop{if_missing};
    }
    if (!file.is_open()) throw Stop{if_missing};
    return file;
}

std::ofstream open_output(const Drives& drives, const std::string& path) {
    std::ofstream file(drives.host_path(path), std::ios::binary);
    if (!file) throw host_error();
    return file;
}

/// A full disk shows only when the last bytes go out, and must not pass for a success.
void finish(std::ofstream& file) {
    file.close();
    if (!file) throw host_error();
}

void report(const Drives& drives, const std::string& records) {
    std::ofstream file = open_output(drives, status_file);
    file << records;
    finish(file);
}

/// Sorts and writes the sections; returns the largest number of points in one of them.
int PROSOR2(std::ostream& output, PROTAB& sections) {
    int most_points = 0;
    for (int number = 1; Section & section : sections) {
        const int count = std::ssize(section.points);
        if (count > max_section_points) throw Stop{Status::beyond_capacity, too_many_points_text(number)};
        most_points = std::max(most_points, count);
        std::ranges::sort(section.points, {}, &GroundPoint::station);
        RECAS2(output, number++, section);
    }
    return most_points;
}

void cut_sections(const Drives& drives) {
    std::ifstream control = open_input(drives, control_file, Status::bad_control_file);
    const ENGCTL names = read_control(control);
    std::ifstream map_file = open_input(drives, names.map, Status::no_map);
    std::ifstream lines_file = open_input(drives, names.section_lines, Status::no_section_lines);
    std::ofstream output = open_output(drives, names.output);

    MapReader map(map_file);
    PROTAB sections = PROFIN2(lines_file);
    const std::string warning = sections.size() == max_section_lines ? status_record(Status::too_many_lines) : "";
    if (!warning.empty()) report(drives, warning);

    PROFCA3(map, sections);
    const int most_points = PROSOR2(output, sections);
    finish(output);
    report(drives, warning + status_record(Status::success) + number_text(most_points) + line_end);
}

}  // namespace
}  // namespace klsect

void KLSECT(const Drives& drives) {
    using namespace klsect;
    // The code alone, without a point count, is how a run that broke off is known.
    report(drives, status_record(Status::success));
    try {
        cut_sections(drives);
    } catch (const Stop& stop) {
        report(drives, status_record(stop.status, stop.explanation));
    }
}

}  // namespace vorentis
