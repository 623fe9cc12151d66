/*
 * Works out all volumes of the construction range once, then writes the wanted part of them as a
 * report. VOLREPORT measures first, builds a ReportWriter, gives the report a callback for the
 * column heads and lets write_volumes walk the sections. The writer settles at construction
 * whether the lines are pavement and whether they are narrow, and the layout of each line follows
 * from those two. Sums run from the beginning of construction even where the report starts later,
 * because they come ready-made with each section.
 */
#include "programs/klquan/volume_report.h"

#include "lib/frame/prompts.h"
#include "lib/print/run_notices.h"
#include "programs/klquan/masks.h"
#include "programs/klquan/stored_areas.h"

namespace vorentis::klquan {
namespace {

/// The lines of the report. Pavement has narrow columns of its own on the printer; in a file it stands, with
/// decimals, in the fill columns of the earthwork form.
class ReportWriter {
public:
    // The writer keeps references to the state, the job and the report, so all three must outlive
    // it. narrow_ is computed from pavement_ and depends on that member being declared, and so
    // initialised, first.
    ReportWriter(const COMVAR& state, const Job& job, Report& report)
        : state_(state),
          job_(job),
          report_(report),
          masks_(state),
          pavement_(job.selection.is_pavement()),
          narrow_(pavement_ && report.is_printed()) {}

    // Lists all candidate surfaces, with a star before the chosen ones. It ends with the column
    // heads, so a caller goes straight on to the first station line.
    void introduction() {
        report_.OUTLINE(blanks(49) + "SURFACES INCLUDED IN THIS OUTPUT");
        report_.empty_lines();
        const std::vector<int> surfaces = candidate_surfaces(job_.project, job_.selection.surface_class());
        if (pavement_) {
            for (const int surface : surfaces) report_.OUTLINE(blanks(59) + marked_name(surface));
        } else {
            surfaces_and_materials(surfaces);
        }
        report_.empty_lines();
        // The text holds two station masks, filled in order by the start and the end. These are
        // the limits of construction, not of the reported part.
        report_.OUTLINE(masked(blanks(21) + "BEGIN CONSTRUCTION AT STATION " + masks_.station + blanks(12) +
                                   "END CONSTRUCTION AT STATION " + masks_.station,
                               job_.construction.start.equated, job_.construction.end.equated));
        column_heads();
    }

    // Called at the end of introduction and from the callback that VOLREPORT gives to the report.
    void column_heads() {
        report_.empty_lines(2);
        if (narrow_) {
            pavement_heads();
        } else {
            earthwork_heads();
        }
        report_.empty_lines();
    }

    /// A limit of construction, where the areas are 0.
    void limit(const PlacedStation& station) { report_.OUTLINE(station_line({station}, false)); }

    // A section takes two lines, the interval that leads to it and then its station, so room for
    // both is asked for before either is written. A phantom has a blank line in place of the
    // interval, and an equation has its note there instead of volumes.
    void section(const SectionVolumes& section) {
        const SectionFlag flag = section.areas.flag;
        report_.make_room(2);
        if (flag == SectionFlag::phantom) {
            report_.empty_lines();
            report_.OUTLINE(phantom_line(section.areas));
            return;
        }
        report_.OUTLINE(flag == SectionFlag::equation ? indent() + equation_note : interval_line(section.volumes));
        // An elevation appears only on the printer and only where the section has data; otherwise
        // blanks hold its column.
        report_.OUTLINE(station_line(section.areas, flag != SectionFlag::no_data && report_.is_printed()));
    }

    // The sums in this interval line are the totals of the whole construction range.
    void tail(const Volumes& volumes) {
        report_.make_room(2);
        report_.OUTLINE(interval_line(volumes.tail));
        limit(volumes.construction.end);
    }

private:
    // Both prefixes are two characters wide, so names line up whether starred or not.
    std::string marked_name(int surface) const {
        return (job_.selection.includes(surface) ? "* " : "  ") + job_.project.surface(surface).name;
    }

    // Two lists of different length run side by side, so the loop goes to the longer one. With 3
    // surfaces and 5 materials, the last two rows have 16 blanks on the left. Materials are
    // surfaces 1 to NO, hence row + 1.
    void surfaces_and_materials(const std::vector<int>& surfaces) {
        report_.OUTLINE(blanks(42) + class_word(job_.selection.surface_class()) + " SURFACES" + blanks(19) +
                        "ORIGINAL MATERIALS");
        report_.empty_lines();
        const int count = static_cast<int>(surfaces.size());
        for (int row = 0; row < std::max(count, job_.project.NO); ++row) {
            report_.OUTLINE(blanks(40) + padded(row < count ? marked_name(surfaces[row]) : "", 16) + blanks(18) +
                            (row < job_.project.NO ? marked_name(row + 1) : ""));
        }
    }

    // Two characters either way, to fill the two-character field in the heads.
    const char* volume_unit() const { return state_.in_feet() ? "YD" : " M"; }

    void pavement_heads() {
        report_.OUTLINE("  CL STATION       END AREA        VOLUME      TOTAL VOLUME");
        report_.OUTLINE(masked(blanks(19) + R"((SQ.\\.)       (CU.\\.)       (CU.\\.))", state_.UNITS, volume_unit(),
                               volume_unit()));
        report_.rule();
    }

    // The mask for the units has seven fields, two for areas and five for volumes, and the
    // arguments must keep that order.
    void earthwork_heads() {
        const char* unit = volume_unit();
        report_.OUTLINE(
            "       CL             CL       CUT           FILL             CUT             FILL"
            "          SUM  CUT        SUM FILL          MASS");
        report_.OUTLINE(
            "     STATION         ELEV      AREA          AREA            VOLUME          VOLUME"
            "          VOLUME          VOLUME         ORDINATE");
        report_.OUTLINE(masked(R"(                             (SQ.\\.)      (SQ.\\.)         (CU.\\.)        (CU.\\.))"
                               R"(        (CU.\\.)        (CU.\\.)        (CU.\\.))",
                               state_.UNITS, state_.UNITS, unit, unit, unit, unit, unit));
        report_.rule();
        report_.OUTLINE(
            job_.selection.compaction
                ? blanks(22) + "*** NOTE: FILL VOLUME, SUM FILL VOLUME AND MASS ORDINATE INCLUDE COMPACTION FACTORS ***"
                : blanks(41) + "*** NOTE: COMPACTION FACTORS ARE NOT INCLUDED ***");
    }

    // The width that an interval line leaves blank under the station and area columns.
    std::string indent() const { return blanks(narrow_ ? 31 : 61); }

    // The narrow form shows only fill and its sum, since a pavement layer is computed as a fill.
    // The wide form always passes five values, the last being the mass ordinate: sums of 500 cut
    // and 620 fill give -120.
    std::string interval_line(const IntervalVolumes& volumes) const {
        if (narrow_) return indent() + masked(masks_.volume + "    " + masks_.volume, volumes.fill, volumes.sum_fill);
        const std::string mask =
            pavement_ ? "#######     " + masks_.volume + "        ########     " + masks_.volume + "    " + masks_.mass
                      : "#######         #######        ########        ########        ########";
        return indent() +
               masked(mask, volumes.cut, volumes.fill, volumes.sum_cut, volumes.sum_fill, volumes.mass_ordinate());
    }

    std::string station_line(const SectionAreas& areas, bool with_elevation) const {
        const std::string station = "  " + masked(masks_.station, areas.station.equated);
        if (narrow_) return station + "    " + masked(masks_.volume, areas.fill.area);
        const std::string elevation = with_elevation ? masked(masks_.elevation, areas.elevation) : blanks(8);
        const std::string fill_mask = pavement_ ? "   " + masks_.volume : blanks(7) + masks_.area;
        return station + blanks(5) + elevation + blanks(5) +
               masked(masks_.area + fill_mask, areas.cut.area, areas.fill.area);
    }

    // The "p" takes one column, so one blank fewer follows it than in station_line. No areas are
    // written, as a phantom has no part in the volumes.
    std::string phantom_line(const SectionAreas& areas) const {
        const std::string station = "  " + masked(masks_.station, areas.station.equated) + "p";
        if (narrow_) return station + blanks(3);
        return station + blanks(4) + (report_.is_printed() ? masked(masks_.elevation, areas.elevation) : blanks(8));
    }

    const COMVAR& state_;
    const Job& job_;
    Report& report_;
    Masks masks_;
    bool pavement_;
    bool narrow_;
};

/// False when F1 cuts it short.
bool write_volumes(Frame& frame, const Job& job, const Volumes& volumes, ReportWriter& writer) {
    // F1 is looked at here and before each section, so a report can stop only between sections.
    if (f1_pressed(frame)) return false;
    writer.introduction();
    // The limit is written only if the report starts at the first constructed section; the tail
    // has the same test at the other end.
    if (job.reported.first == job.constructed.first) writer.limit(job.construction.start);
    for (int index = job.reported.first; index < job.reported.end; ++index) {
        if (f1_pressed(frame)) return false;
        // The volumes are indexed from the first constructed section. With construction from 4 and
        // a report of 10 up to, but not including, 15, this reads entries 6 to 10.
        writer.section(volumes.sections[index - job.constructed.first]);
    }
    if (job.reported.end == job.constructed.end) writer.tail(volumes);
    return true;
}

}  // namespace

// The volumes are measured before the listing begins, so nothing has been written if that fails.
// The writer must exist before begin_listing, whose callback refers to it. finish is reached
// whether or not F1 cut the report short.
void VOLREPORT(Frame& frame, const Job& job, Report& report) {
    offer_termination(frame);
    const Volumes volumes = measure(frame.files, frame.state, job);
    ReportWriter writer(frame.state, job, report);
    report.begin_listing(job.selection.title(), [&] { writer.column_heads(); });
    if (report.is_printed()) report.empty_lines(2);
    if (!write_volumes(frame, job, volumes, writer)) show_terminated(frame);
    report.finish();
}

}  // namespace vorentis::klquan
