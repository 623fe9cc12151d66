/*
 * Turns a project into the text of its project file and back. Both directions keep one order: a
 * line of counts and MNOP, a line for each surface, one for each section, then one list of free
 * records for each surface. The counts come first because they tell the reader how many lines
 * follow and how many record numbers a section line holds. A change to a line's writer therefore
 * needs the same change in its reader.
 */
#include "lib/project/project_file.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

// Record numbers in the file are held to the range of a signed 16-bit integer, at most 32767.
constexpr int max_record = std::numeric_limits<std::int16_t>::max();

/// Reads a text that must be one of two letters; true for the second.
bool read_choice(TextReader& reader, std::string_view first, std::string_view second) {
    const std::string letter = reader.text();
    require(letter == first || letter == second);
    return letter == second;
}

SURFROW read_surface(TextReader& reader, SurfaceClass kind) {
    SURFROW surface{reader.text()};
    if (kind == SurfaceClass::original) {
        surface.compaction = reader.integer(-99, 100);
        surface.stripped = read_choice(reader, "N", "S");
        surface.absolute = read_choice(reader, "P", "A");
    }
    return surface;
}

/// The ground's record number carries the section's kind: negative for a phantom, a fraction for a control.
SectionKind kind_of(double ground_number) {
    if (ground_number < 0) return SectionKind::phantom;
    return ground_number == std::floor(ground_number) ? SectionKind::regular : SectionKind::control;
}

// The ground's number gives both the record and the kind: 7 is record 7 of a regular section, -7
// record 7 of a phantom, and 7.1 record 7 of a control, as rounding the absolute value drops the
// mark.
XSECROW read_section(TextReader& reader, int surfaces) {
    XSECROW section{reader.number()};
    const double ground_number = reader.number();
    section.kind = kind_of(ground_number);
    section.records.reserve(surfaces);
    section.records.push_back(round_to_integer(std::abs(ground_number)));
    for (int surface = 2; surface <= surfaces; ++surface) section.records.push_back(reader.integer(0, max_record));
    return section;
}

// The leading count includes the never-used record, so the loop starts at 2: "3 ,12,5,9" gives
// never_used 12 and freed 5, 9, in that order.
NEXTREC read_free_records(TextReader& reader) {
    const int entries = reader.integer(1, max_record);
    NEXTREC list{reader.integer(1, max_record)};
    for (int entry = 2; entry <= entries; ++entry) list.freed.push_back(reader.integer(1, max_record));
    return list;
}

Project read_contents(TextReader& reader, SectionSet set, FreeRecords free_records) {
    Project project{set};
    const int sections = reader.integer(0, max_sections);
    project.MNOP = reader.integer(min_MNOP, max_MNOP);
    project.NO = reader.integer(1, max_surfaces_per_class);
    project.ND = reader.integer(0, max_surfaces_per_class);
    project.NA = reader.integer(0, max_surfaces_per_class);
    for (int surface = 1; surface <= project.NS(); ++surface)
        project.surfaces.push_back(read_surface(reader, project.class_of(surface)));
    for (int index = 0; index < sections; ++index) project.sections.push_back(read_section(reader, project.NS()));
    // This leaves before `require_end`, since the lists are still unread in the text.
    if (free_records == FreeRecords::skipped) return project;
    for (int surface = 1; surface <= project.NS(); ++surface) project.free_records.push_back(read_free_records(reader));
    reader.require_end();
    return project;
}

/// Names stand bare, unless they could not be read back that way.
std::string name_text(const std::string& name) {
    // A comma would split the name into two fields, and an empty name or a leading space would be
    // lost without quotes.
    const bool readable = !name.empty() && name.front() != ' ' && name.find(',') == std::string::npos;
    return readable ? name : '"' + name + '"';
}

std::string surface_line(const SURFROW& surface, SurfaceClass kind) {
    std::string line = name_text(surface.name);
    if (kind == SurfaceClass::original)
        line +=
            ',' + number_text(surface.compaction) + (surface.stripped ? ",S" : ",N") + (surface.absolute ? ",A" : ",P");
    return line + line_end;
}

/// A project has a line for each of up to 999 sections, so each goes straight onto the file's text.
void add_section_line(std::string& text, const XSECROW& section) {
    // Must mirror `kind_of`: the sign or the ".1" is put on the ground's number alone, and the
    // other surfaces follow as plain numbers.
    const int ground = section.record(ground_surface);
    text += number_text(section.station);
    text += ',';
    text += number_text(section.phantom() ? -ground : ground);
    if (section.control()) text += ".1";
    for (std::size_t index = 1; index < section.records.size(); ++index) {
        text += ',';
        text += number_text(section.records[index]);
    }
    text += line_end;
}

std::string free_records_line(const NEXTREC& list) {
    std::string line = number_text(list.freed.size() + 1) + " ," + number_text(list.never_used);
    for (const int record : list.freed) line += ',' + number_text(record);
    return line + line_end;
}

}  // namespace

std::string project_code(SectionSet set) { return set == SectionSet::survey ? "SDP" : "RDP"; }

Project read_project(const DataFiles& files, SectionSet set, FreeRecords free_records) {
    TextReader reader = files.open(project_code(set));
    return read_contents(reader, set, free_records);
}

// Only a missing file gives nothing. The free records are read as well, so the result may go to
// `PROJSAVE`.
std::optional<Project> read_project_if_present(const DataFiles& files, SectionSet set) {
    auto reader = files.open_if_present(project_code(set));
    if (!reader) return std::nullopt;
    return read_contents(*reader, set, FreeRecords::read);
}

void PROJSAVE(ProjectUpdate& update, const Project& project) {
    // A file that could not be read again must never replace a good one.
    require(project.NX() <= max_sections && project.MNOP >= min_MNOP && project.MNOP <= max_MNOP);
    // Stops a project read with `FreeRecords::skipped`, which has surfaces but no lists.
    require(std::ssize(project.free_records) == project.NS());

    std::string contents = written_line(project.NX(), project.MNOP, project.NO, project.ND, project.NA);
    for (int surface = 1; surface <= project.NS(); ++surface)
        contents += surface_line(project.surface(surface), project.class_of(surface));
    for (const XSECROW& section : project.sections) {
        // The reader takes exactly NS() numbers from each section line, so one too few or too many
        // would shift all that follows. The check comes before `update.write`, which is reached
        // only with complete contents.
        require(std::ssize(section.records) == project.NS());
        add_section_line(contents, section);
    }
    for (const NEXTREC& list : project.free_records) contents += free_records_line(list);
    update.write(project_code(project.set), contents);
}

}  // namespace vorentis
