/*
 * Converts the design processor's two work files to and from values, with one marker number
 * standing for a request for every section.
 */
#include "lib/design/processing_files.h"

#include <numeric>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {

namespace {
// Cannot be mistaken for a section, as those count from 1.
constexpr int every_section = -1;
}

void request_end_areas(ProjectUpdate& update, const std::vector<int>& section_numbers) {
    std::string lines;
    for (const int number : section_numbers) lines += written_line(number);
    update.write(KLSEC, lines);
}

void request_all_end_areas(ProjectUpdate& update) { request_end_areas(update, {every_section}); }

std::vector<int> requested_end_areas(const DataFiles& files, int section_count) {
    TextReader reader = files.open(KLSEC);
    std::vector<int> numbers;
    while (reader.has_value()) numbers.push_back(reader.integer());
    // The marker counts only in first place; further on it fails the range check below. With 4
    // sections it becomes 1, 2, 3, 4.
    if (!numbers.empty() && numbers.front() == every_section) {
        numbers.resize(section_count);
        std::iota(numbers.begin(), numbers.end(), 1);
    }
    for (const int number : numbers) require(number >= 1 && number <= section_count);
    return numbers;
}

ProcessingLimits read_processing_limits(const DataFiles& files) {
    auto reader = files.open_if_present(KLLIM);
    // The default span has its lowest above its highest, which is how an empty one is told.
    if (!reader) return {};
    // Braced values are evaluated from left to right, so the lowest is read first, as it is
    // written.
    return {reader->integer(), reader->integer()};
}

void write_processing_limits(ProjectUpdate& update, const ProcessingLimits& limits) {
    update.write(KLLIM, written_line(limits.lowest, limits.highest));
}

}  // namespace vorentis
