/*
 * Reads the stored end areas of every section under construction, reduces them to one cut and one
 * fill for the chosen surfaces and materials, and passes the list to VOLCALC with the alignment
 * and the rules for volumes. AreaReader does the reducing: it flags sections that have no areas of
 * their own, and picks the files by mode and overbreak part. Sections are read in station order,
 * and each may look back at the one before it to detect an equation.
 */
#include "programs/klquan/stored_areas.h"

#include <map>

#include "lib/alignment/alignment_files.h"
#include "lib/design/area_sum.h"
#include "lib/design/end_area_files.h"
#include "lib/project/design_roles.h"
#include "lib/project/section_store.h"
#include "platform/error.h"

namespace vorentis::klquan {
namespace {

EndArea difference(EndArea whole, EndArea part, double TOL) {
    AreaSum sum;
    sum.add(whole);
    sum.subtract(part);
    return sum.total(TOL);
}

// In a stored record, second and third are the area and centroid of the fill, while first is an
// elevation.
EndArea fill_of(const VOLREC& areas) { return {areas.second, areas.third}; }

// Subtracts the fill and each material separately and keeps the elevation of the whole. Both
// records must list the same materials in the same order.
VOLREC difference(const VOLREC& whole, const VOLREC& part, double TOL) {
    const EndArea fill = difference(fill_of(whole), fill_of(part), TOL);
    VOLREC rest{whole.first, fill.area, fill.centroid};
    for (std::size_t i = 0; i < whole.materials.size(); ++i) {
        rest.materials.push_back(difference(whole.materials[i], part.materials[i], TOL));
    }
    return rest;
}

/// The bank volume of a material that one unit of fill takes.
double bank_per_fill(const Job& job, int material) {
    // A factor of 20 gives 0.8. The result is used as a divisor, so it must not be 0;
    // ask_compaction turns down factors of 100 and more for that reason.
    return job.selection.compaction ? 1 - job.project.surface(material).compaction / 100.0 : 1;
}

/// Adds up the chosen areas of each section. Each file is opened when first needed and then stays open.
class AreaReader {
public:
    AreaReader(const DataFiles& files, const Job& job, double TOL)
        : files_(files),
          job_(job),
          project_(job.project),
          roles_(design_roles(project_)),
          points_(files, project_),
          TOL_(TOL) {}

    SectionAreas read(int index) {
        const XSECROW& section = project_.sections[index];
        SectionAreas areas{{section.station, job_.running[index]}};
        std::vector<int> present = job_.selection.surfaces;
        // From here on only surfaces with data at this section count, so one missing surface does
        // not rule out the others.
        std::erase_if(present, [&](int surface) { return !section.has_data(surface); });

        // Phantoms are sorted out first, since they carry a grade but no areas. A section without
        // ground data is treated like one without any chosen surface.
        if (section.phantom()) {
            areas.flag = SectionFlag::phantom;
            areas.elevation = phantom_grade(section);
        } else if (present.empty() || !section.has_data(ground_surface)) {
            areas.flag = SectionFlag::no_data;
        } else {
            if (job_.selection.is_pavement()) {
                areas.fill = pavement_area(section);
            } else {
                add_earthwork(areas, section, present);
            }
            // This is reached only by sections with areas, so it cannot overwrite the phantom or
            // no-data flag.
            if (follows_its_twin(index)) areas.flag = SectionFlag::equation;
        }
        return areas;
    }

private:
    /// After a phantom at the station back, the interval is a real one and has volumes to show.
    bool follows_its_twin(int index) const {
        // The first section has no neighbour inside the construction to compare with.
        if (index == job_.constructed.first) return false;
        const XSECROW& before = project_.sections[index - 1];
        // Two sections at one running station but with different station numbers, say 1050 back
        // and 2000 ahead, are the two sides of an equation, with no length between them.
        return !before.phantom() && same_station(job_.running[index - 1], job_.running[index]) &&
               !same_station(before.station, project_.sections[index].station);
    }

    /// A phantom has no end areas; design processing leaves its grade as the one point of the top design surface.
    double phantom_grade(const XSECROW& section) {
        if (job_.selection.mode != Measuring::earthwork || project_.ND == 0) return 0;
        const Polyline grade = points_.points(section, project_.design_surface(1));
        // Anything other than exactly one point is not a stored grade and gives 0.
        return grade.size() == 1 ? grade.front().elevation : 0;
    }

    EndArea pavement_area(const XSECROW& section) {
        const PAVEREC pavement =
            read_pavement(file(KLDPV, PAVEREC::length(roles_.NT)), section.record(ground_surface), roles_.NE - 1);
        // A record that was never written must stop the run, or its contents would count as real
        // layers.
        require(pavement.was_written(), Fault::bad_record_number);
        AreaSum sum;
        for (const int surface : job_.selection.surfaces)
            sum.add(pavement.layers[project_.number_in_class(surface) - 1]);
        return sum.total(TOL_);
    }

    // Sums cut and fill over the surfaces, and keeps track of how much fill the cut would make.
    // For an undercut surface the stored fill is passed over, and the material taken out is
    // counted as fill instead.
    void add_earthwork(SectionAreas& areas, const XSECROW& section, const std::vector<int>& surfaces) {
        AreaSum cut;
        AreaSum fill;
        double compacted = 0;
        for (const int surface : surfaces) {
            const VOLREC stored = areas_of(section, surface);
            const bool undercut = is_undercut(surface);
            // The undercut's elevation serves only until another surface supplies one, so it
            // remains only where the undercut stands alone.
            if (!undercut || surface == surfaces.front()) areas.elevation = stored.first;
            if (!undercut) fill.add(fill_of(stored));
            for (const int material : job_.selection.materials) {
                const EndArea taken_out = stored.materials[material - 1];
                cut.add(taken_out);
                // Cut of 80 at a factor of 20 makes 80 / 0.8 = 100 of fill, and 40 at a factor of
                // 0 makes 40. The cut factor below is then 140 / 120, about 1.17.
                compacted += taken_out.area / bank_per_fill(job_, material);
                // What is undercut is filled in again.
                if (undercut) fill.add(taken_out);
            }
        }
        areas.cut = cut.total(TOL_);
        areas.fill = fill.total(TOL_);
        // Without cut the factor keeps its default, which avoids a division by zero.
        if (areas.cut.area > 0) areas.cut_factor = compacted / areas.cut.area;
    }

    bool is_undercut(int surface) const {
        // The project is asked for the undercut surface only after it is known to have one.
        return roles_.has_undercut() && surface == project_.design_surface(roles_.undercut());
    }

    VOLREC areas_of(const XSECROW& section, int surface) {
        const auto from = [&](const std::string& code) {
            return read_end_areas(file(code, VOLREC::length(project_.NO)), section.record(ground_surface));
        };
        // Earthwork has one file for the undercut and one for the rest. Actual surfaces have files
        // of their own: inside the overbreak line reads one, all material reads the other, and
        // outside is the difference, so a whole of 120 with 15 inside leaves 105.
        if (job_.selection.mode == Measuring::earthwork) return from(is_undercut(surface) ? KLUCV : KLTDV);
        const int number = project_.number_in_class(surface);
        if (job_.selection.overbreak == OverbreakPart::inside) return from(KLOV(number));
        const VOLREC whole = from(KLAV(number));
        return job_.selection.overbreak == OverbreakPart::all ? whole : difference(whole, from(KLOV(number)), TOL_);
    }

    const RecordFile& file(const std::string& code, int record_length) {
        auto open = open_.find(code);
        // The record length matters only when a file is first opened, so one code must always come
        // with the same length. A map keeps its entries in place, so references returned earlier
        // stay valid as more files are opened.
        if (open == open_.end()) open = open_.emplace(code, files_.read_records(code, record_length)).first;
        return open->second;
    }

    // Members are initialised in this order, and roles_ and points_ are built from project_, so it
    // must stay ahead of them. The files and the job are held by reference and must outlive the
    // reader.
    const DataFiles& files_;
    const Job& job_;
    const Project& project_;
    DesignRoles roles_;
    SectionReader points_;
    double TOL_;
    std::map<std::string, RecordFile> open_;
};

}  // namespace

Volumes measure(const DataFiles& files, const COMVAR& state, const Job& job) {
    const ElementTable alignment = ALIGNGEOM(read_alignment(files, KLDAG));
    AreaReader reader(files, job, state.TOL());
    std::vector<SectionAreas> sections;
    for (int index = job.constructed.first; index < job.constructed.end; ++index)
        sections.push_back(reader.read(index));
    // Areas in square feet times lengths in feet give cubic feet, and 27 of those make a cubic
    // yard; metric volumes need no conversion.
    const VolumeRules rules{.unit_volume = state.in_feet() ? 27.0 : 1.0,
                            .least_area = job.selection.is_pavement() ? 0 : 0.5,
                            .ground_fill_factor = bank_per_fill(job, ground_surface),
                            .TOL = state.TOL()};
    return VOLCALC(sections, job.construction, alignment, rules);
}

}  // namespace vorentis::klquan
