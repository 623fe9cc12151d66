/*
 * Converts sections to and from text in which a count after the station tells how many points
 * follow. The readers pull one value after another from `InputValues` and hand the points to a
 * `SectionCollector`, which applies the limits. Each value of a point must be read, even one that
 * is not used, or those after it would be taken for the wrong quantity.
 */
#include "programs/kltran/value_formats.h"

#include "lib/project/project.h"
#include "platform/values.h"
#include "programs/kltran/input_text.h"

namespace vorentis::kltran {

std::string exchange_text(const ShotSection& section, std::string_view STAFMT) {
    const std::string number(STAFMT);
    const std::string shot_mask = number + ',' + number + ',' + number + line_end;
    std::string text = masked(number + ",###", section.station, section.shots.size()) + line_end;
    for (const Shot& shot : section.shots) text += masked(shot_mask, shot.offset, shot.height, shot.elevation);
    // A number too wide for the mask is whole all the same, but with its overflow mark it could not be read.
    std::erase(text, '%');
    return text;
}

std::string exchange_listing(const ShotSections& sections, std::string_view STAFMT) {
    std::string text;
    for (const ShotSection& section : sections) text += exchange_text(section, STAFMT);
    return text;
}

ShotSections read_exchange(std::string_view contents, std::size_t most_sections) {
    InputValues values(contents);
    SectionCollector sections(most_sections);
    while (values.has_value()) {
        const double station = values.number();
        sections.start(values.line(), station);
        for (int left = values.count(); left > 0; --left) {
            // Braces evaluate their contents from left to right, so the three values are taken in
            // file order; arguments in parentheses would not promise that.
            const Shot shot{values.number(), values.number(), values.number()};
            sections.add(values.line(), shot);
        }
    }
    return sections.take();
}

ShotSections read_terramend(std::string_view contents) {
    constexpr double end_of_data = -1;
    InputValues values(contents);
    SectionCollector sections(max_sections);
    while (values.has_value()) {
        const double station = values.number();
        // Ends the reading at once, so values after this mark are ignored.
        if (station == end_of_data) break;
        // Two groups in a row at 1200 fill one section; if another station comes between them, the
        // second group starts a new section.
        sections.move_to(values.line(), station);
        for (int left = values.count(); left > 0; --left) {
            const double offset = values.number();
            // Four values make a point; the middle two are read and dropped to reach the
            // elevation.
            values.number();
            values.number();
            const double elevation = values.number();
            sections.add(values.line(), {offset, 0, elevation});
        }
    }
    return sections.take();
}

}  // namespace vorentis::kltran
