/*
 * Turns shots given by plan coordinates into sections of offsets and elevations. `SectionFinder`
 * first groups the lines of the whole file into sections and notes their centre points. Offsets
 * are worked out after that, because the side of a shot depends on the direction to a later
 * section's centre.
 */
#include "programs/kltran/coordinate_reader.h"

#include <utility>

#include "lib/alignment/plan_geometry.h"
#include "lib/project/project.h"
#include "programs/kltran/line_fields.h"

namespace vorentis::kltran {
namespace {

struct LocatedShot {
    int line;
    PlanPoint point;
    double height;
    double elevation;
};

struct LocatedSection {
    // The line that opened the section, which messages about the whole section name.
    int line;
    double station;
    std::optional<PlanPoint> centre;
    std::vector<LocatedShot> shots;
};

/// The catch points of our own exports begin with "C" as well.
bool marks_centre(std::string_view descriptor) {
    return descriptor.starts_with('C') && !descriptor.starts_with("CP LEFT") && !descriptor.starts_with("CP RIGHT");
}

/// Sorts the lines of a file into sections, by their stations and descriptors.
class SectionFinder {
public:
    SectionFinder(const Format& format, std::string_view contents)
        : line_(contents),
          fields_(format.layout, line_),
          record_mark_(format.built_in() == BuiltIn::lietz ? "08" : ""),
          has_station_(has_field(format.layout, field::station)),
          skipping_(!has_station_) {}

    // Moves the sections out, so it can be called once per finder.
    std::vector<LocatedSection> read() {
        while (line_.next_record()) {
            // The mark is empty for other formats, and then no line is passed over here.
            if (!line_.text().starts_with(record_mark_)) continue;
            fields_.cut();
            const std::string_view descriptor = fields_.text(field::descriptor);
            if (skipping_ && !ends_skipping(descriptor)) continue;
            take_line(descriptor);
            // What is shot between the last point of one section and the next section is no part of either.
            skipping_ = descriptor == "X" || descriptor.starts_with("X ");
        }
        return std::move(sections_);
    }

private:
    /// Where the line has a station of its own, the letter needs none behind it.
    bool ends_skipping(std::string_view descriptor) const {
        // Without this, a bare letter after an "X" line would stay skipped, although the station
        // field says where the section lies.
        if (has_station_ && (descriptor == "C" || descriptor == "N")) return true;
        return opens_with(descriptor, 'C') || opens_with(descriptor, 'N');
    }

    void take_line(std::string_view descriptor) {
        const bool new_station =
            has_station_ && (sections_.empty() || fields_.needed(field::station) != sections_.back().station);
        // "N 1200" opens a section that waits for its centre, so a following "C 1200" belongs to
        // it. That centre sets the flag again, and "C 1250" then opens the next section. With a
        // station field the flag stays down, and a change of station opens sections instead.
        if (new_station || opens_with(descriptor, 'N')) {
            open_section(descriptor);
            centre_opens_ = false;
        } else if (centre_opens_ && opens_with(descriptor, 'C')) {
            open_section(descriptor);
        }

        // There is a section by now: with a station field the first line opens one, and without it
        // lines are skipped until a "C" or "N" that does.
        LocatedSection& section = sections_.back();
        section.shots.push_back(shot(0));
        if (marks_centre(descriptor)) {
            // A second centre shot in the same section replaces the first.
            section.centre = section.shots.back().point;
            centre_opens_ = !has_station_;
        }
        // One line may hold several points, and the first empty northing ends them.
        for (int nth = 1; !fields_.text(field::northing, nth).empty(); ++nth) section.shots.push_back(shot(nth));
    }

    void open_section(std::string_view descriptor) {
        const double station = has_station_ ? fields_.needed(field::station) : descriptor_station(descriptor, line_);
        sections_.push_back({line_.number(), station});
    }

    LocatedShot shot(int nth) const {
        const PlanPoint point{fields_.needed(field::easting, nth), fields_.needed(field::northing, nth)};
        if (fields_.count(field::elevation) > 0)
            return {line_.number(), point, 0, fields_.needed(field::elevation, nth)};
        // Points beyond the heights on the line share the first one. A height of 105 with rods of
        // 3.5 and 4 gives elevations of 101.5 and 101.
        const int own_height = nth < fields_.count(field::instrument_height) ? nth : 0;
        const double height = fields_.needed(field::instrument_height, own_height);
        return {line_.number(), point, height, height - fields_.needed(field::rod, nth)};
    }

    // Must stay declared before `fields_`, which is built from it.
    InputLines line_;
    LineFields fields_;
    std::string_view record_mark_;
    bool has_station_;
    bool skipping_;
    /// Whether "C" and a station opens a section, as it does unless the present one still waits for its centre.
    bool centre_opens_ = true;
    std::vector<LocatedSection> sections_;
};

PlanPoint centre_of(const LocatedSection& section) {
    if (!section.centre) throw Untranslatable::at_line(section.line, "THE CROSS-SECTION HAS NO CENTERLINE POINT \"C\"");
    return *section.centre;
}

/// Towards the next section that lies elsewhere: the two sections of a station equation share their place.
std::optional<PlanPoint> direction_ahead(const std::vector<LocatedSection>& sections, std::size_t index) {
    const PlanPoint here = centre_of(sections[index]);
    // Centres within 0.01 of this one are passed over, as so short a distance gives no usable
    // direction. Nothing is returned when no later section lies farther off.
    for (std::size_t next = index + 1; next < sections.size(); ++next)
        if (plan_distance(here, centre_of(sections[next])) > 0.01) return centre_of(sections[next]) - here;
    return std::nullopt;
}

double signed_offset(PlanPoint centre, PlanPoint travel, PlanPoint point) {
    const PlanPoint out = point - centre;
    // Compares the two products of the cross product. Travelling north (east 0, north 1), a point
    // 10 to the west gives 0 > -10, so it is on the left and its offset is -10. A point exactly in
    // line with the travel counts as right.
    const bool on_left = travel.east * out.north > travel.north * out.east;
    return (on_left ? -1 : 1) * plan_distance(centre, point);
}

}  // namespace

ShotSections read_by_coordinates(const Format& format, std::string_view contents) {
    const std::vector<LocatedSection> located = SectionFinder(format, contents).read();
    SectionCollector sections(max_sections, format.units());
    std::optional<PlanPoint> travel;
    for (std::size_t index = 0; index < located.size(); ++index) {
        const LocatedSection& section = located[index];
        // The last section has none ahead and keeps the direction found before it. The refusal
        // below is met when no section lies apart from the first, not just when there is a single
        // one.
        if (const auto ahead = direction_ahead(located, index)) travel = ahead;
        if (!travel)
            throw Untranslatable::at_line(section.line, "ONE CROSS-SECTION ALONE GIVES NO DIRECTION OF TRAVEL");
        sections.start(section.line, section.station);
        for (const LocatedShot& shot : section.shots)
            sections.add(shot.line,
                         {signed_offset(centre_of(section), *travel, shot.point), shot.height, shot.elevation});
    }
    return sections.take();
}

}  // namespace vorentis::kltran
