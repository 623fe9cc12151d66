/*
 * Turns the text of an ASCII file into cross-sections. `read_ascii` picks a reader by the format:
 * one of its own for certain built-in formats, `OffsetReader` for a template with an offset field,
 * and the coordinate reader for the rest. `OffsetReader` cuts each record into fields, settles the
 * station and the instrument height, and then adds the record's points to the section collector.
 * Station and height carry over to later records, so these steps have to stay in that order.
 */
#include "programs/kltran/readers.h"

#include "lib/project/project.h"
#include "programs/kltran/card_formats.h"
#include "programs/kltran/coordinate_reader.h"
#include "programs/kltran/line_fields.h"
#include "programs/kltran/value_formats.h"

namespace vorentis::kltran {
namespace {

class OffsetReader {
public:
    OffsetReader(const Format& format, std::string_view contents)
        : line_(contents), fields_(format.layout, line_), sections_(max_sections, format.units()) {}

    ShotSections read() {
        while (line_.next_record()) {
            fields_.cut();
            const bool opened = follow_station();
            const bool levelled = follow_instrument();
            int shots = 0;
            for (int nth = 0; nth < fields_.count(field::offset); ++nth) shots += add_shot(nth) ? 1 : 0;
            // A station field does not count as opening a section, so a line that has one but
            // neither a point nor an instrument height is refused.
            if (shots == 0 && !opened && !levelled) line_.refuse("THE LINE HOLDS NO POINT");
        }
        ShotSections sections = sections_.take();
        // A line that only names a station must not wipe out what the project has there.
        std::erase_if(sections, [](const ShotSection& section) { return section.shots.empty(); });
        return sections;
    }

private:
    /// True when the descriptor opens a section.
    bool follow_station() {
        if (fields_.count(field::station) > 0) {
            sections_.move_to(line_.number(), fields_.needed(field::station));
            return false;
        }
        const std::string_view descriptor = fields_.text(field::descriptor);
        // For example, "N12+50" opens the section at station 1250.
        if (!opens_with(descriptor, 'N')) return false;
        sections_.start(line_.number(), descriptor_station(descriptor, line_));
        return true;
    }

    /// True when the line gives an instrument height.
    bool follow_instrument() {
        // The last instrument height that the line reaches decides. If it is blank the height goes
        // back to 0, while a line too short for the field keeps the earlier height.
        for (int nth = fields_.count(field::instrument_height) - 1; nth >= 0; --nth) {
            if (!fields_.reaches(field::instrument_height, nth)) continue;
            const auto height = fields_.number(field::instrument_height, nth);
            height_ = height.value_or(0);
            return height.has_value();
        }
        return false;
    }

    /// Where every rod reading of the line has an instrument height of its own, that one holds.
    double height_for(int nth) const {
        if (fields_.count(field::instrument_height) != fields_.count(field::rod)) return height_;
        return fields_.number(field::instrument_height, nth).value_or(height_);
    }

    bool add_shot(int nth) {
        const auto rod = fields_.number(field::rod, nth);
        auto elevation = fields_.number(field::elevation, nth);
        // A group of blank fields is skipped, so a line may hold fewer points than the template.
        // Once one of the three is filled, a missing offset or elevation is refused.
        if (!rod && !elevation && fields_.text(field::offset, nth).empty()) return false;

        const double offset = fields_.needed(field::offset, nth);
        const double height = rod ? height_for(nth) : 0;
        // A written elevation takes precedence over the rod. With a height of 105.2 a rod of 4.7
        // gives 100.5; with a height of 0 the reading itself is taken as the elevation.
        if (!elevation && rod) elevation = height == 0 ? *rod : height - *rod;
        if (!elevation) line_.refuse("THE ELEVATION IS MISSING");
        sections_.add(line_.number(), {offset, height, *elevation});
        return true;
    }

    // `fields_` keeps a reference to this member, which therefore has to be declared first.
    InputLines line_;
    LineFields fields_;
    SectionCollector sections_;
    double height_ = 0;
};

ShotSections read_any(const Format& format, std::string_view contents) {
    switch (format.built_in()) {
    case BuiltIn::exchange: return read_exchange(contents, max_sections);
    case BuiltIn::qvt: return read_qvt(contents);
    case BuiltIn::ombrell: return read_ombrell(contents);
    case BuiltIn::terramend: return read_terramend(contents);
    default:
        return has_field(format.layout, field::offset) ? OffsetReader(format, contents).read()
                                                       : read_by_coordinates(format, contents);
    }
}

}  // namespace

ShotSections read_ascii(const Format& format, std::string_view contents) {
    ShotSections sections = read_any(format, contents);
    // Also reached when an offset file names stations but has no points, as `OffsetReader` drops
    // empty sections.
    if (sections.empty()) throw Untranslatable("THE FILE HOLDS NO CROSS-SECTIONS");
    return sections;
}

}  // namespace vorentis::kltran
