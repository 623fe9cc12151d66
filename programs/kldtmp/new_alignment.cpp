/*
 * Builds the design cross-sections by cutting a terrain model of each original surface at the
 * marked stations. DesignSetBuilder reads the stored models or builds them from the survey, cuts
 * and thins the sections in memory, and checks them before it stores anything. All its writes go
 * through one update that is committed near the end of build. A failure while cutting does not
 * waste the stations before it: the list is shortened to those, they are stored, and the error is
 * thrown afterwards.
 */
#include "programs/kldtmp/new_alignment.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "lib/project/terrain_mark.h"
#include "lib/stations/design_set.h"
#include "lib/stations/generation_notices.h"
#include "lib/stations/surface_conflicts.h"
#include "programs/kldtmp/model_cutter.h"
#include "programs/kldtmp/model_files.h"
#include "programs/kldtmp/parallel_layer.h"
#include "programs/kldtmp/progress.h"
#include "programs/kldtmp/refusals.h"
#include "programs/kldtmp/survey.h"

namespace vorentis::kldtmp {
namespace {

class DesignSetBuilder {
public:
    // The members built from the station list use list_, which has taken over the contents of the
    // parameter. This relies on their order of declaration, with origin_ and list_ ahead of lines_
    // and reached_.
    DesignSetBuilder(Frame& frame, const Route& design, StationList list)
        : frame_(frame),
          TOL_(frame.state.TOL()),
          origin_(design.alignment.front().point),
          list_(std::move(list)),
          lines_(section_lines(design, list_.project, origin_)),
          reached_(list_.size()),
          progress_(frame),
          update_(frame.files) {}

    bool build(Standing standing) {
        const std::vector<ModelCutter> models = standing == Standing::model_valid ? read_models() : build_models();
        make_survey_set(update_, project());
        const bool afresh = list_.all_marked();
        if (afresh) clear_original_surfaces(update_, project());
        if (standing == Standing::new_alignment) clear_design_and_actual_surfaces(update_, project());

        XSECGEN(models);
        if (failure_) drop_stations_not_reached();
        if (!reaches_ground()) {
            // Thrown before the commit. This is also the way out when the very first station fails
            // and the list ends up empty.
            if (failure_) throw Error(*failure_);
            explain_that_the_line_misses_the_ground(frame_);
            frame_.SAVESTATE();
        }
        const std::vector<double> lost = stations_losing_their_work();
        if (!lost.empty() && !confirm_loss_of_stations(frame_, lost)) frame_.SAVESTATE();
        store_sections();

        // Comes after store_sections, which may change the project's MNOP. read_models takes this
        // mark up again in a later run.
        write_terrain_mark(update_, project().MNOP);
        put_design_alignment_in_force(update_);
        save_grounded_sections(update_, project());
        // Kept design and actual surfaces are measured again against the new ground, also when its end areas were
        // all discarded with the old one.
        const bool end_areas_are_stale = request_end_areas_of_marked(update_, list_);
        update_.commit();
        frame_.state.TWOALIGN = 1;
        // The stations before the failure are committed by now, but the caller still has to learn
        // why the list is shorter.
        if (failure_) throw Error(*failure_);
        return end_areas_are_stale;
    }

private:
    Project& project() { return list_.project; }

    std::vector<ModelCutter> read_models() {
        // The survey is not read on this path, so its needs are not measured again: the larger of
        // the mark and the project's MNOP is the starting value.
        MNOP_ = std::max(read_terrain_mark(frame_.files).value_or(0), project().MNOP);
        std::vector<ModelCutter> models;
        for (int surface = 1; surface <= project().NO; ++surface)
            models.emplace_back(read_model(frame_.files, surface), TOL_);
        return models;
    }

    std::vector<ModelCutter> build_models() {
        progress_.modelling();
        // The old model goes in the same update that brings the new one, so neither change takes
        // effect without the other.
        discard_terrain_model(update_);
        Survey survey(frame_.files, origin_, [this](double station) { progress_.station(station); });
        std::vector<ModelCutter> models;
        for (int surface = 1; surface <= project().NO; ++surface) {
            const auto sections = survey.sections(surface, is_parallel_layer(project(), surface));
            TerrainModel model = model_of(surface, sections);
            // Has to come before the move below, which takes the model's contents away.
            write_model(update_, surface, model);
            models.emplace_back(std::move(model), TOL_);
            MNOP_ = MNOP_to_hold(MNOP_, largest_pair(sections) + 1);
        }
        return models;
    }

    /// A surface's model; a survey too large for it is explained before its error is handed on.
    TerrainModel model_of(int surface, const std::vector<SurveySection>& sections) {
        try {
            return TINBUILD(sections, TOL_);
        } catch (const Error& error) {
            if (error.fault() == Fault::overflow)
                explain_that_the_model_is_too_large(frame_, project().surface(surface).name);
            throw;
        }
    }

    /// Cuts every original surface at every marked station. A failure cuts the list short for all surfaces.
    void XSECGEN(const std::vector<ModelCutter>& models) {
        progress_.generating();
        for (int surface = 1; surface <= project().NO; ++surface) {
            progress_.surface(project().surface(surface).name);
            for (const int index : list_.marked_entries()) {
                // Say surface 1 fails at entry 6: reached_ becomes 6, and this ends its loop at
                // the next entry. Surface 2 then stops before 6 as well, and a failure at 4 would
                // lower the limit to 4. So reached_ only falls, and failure_ belongs to the
                // earliest failed entry. The marked entries must come in ascending order for this.
                if (index >= reached_) break;
                try {
                    generate(models[surface - 1], surface, index);
                } catch (const Error& error) {
                    failure_ = error;
                    reached_ = index;
                }
            }
        }
    }

    void generate(const ModelCutter& model, int surface, int index) {
        progress_.station(list_.station(index));
        progress_.searching();
        const Polyline crossings = model.cut(lines_[index]);
        progress_.sorting();
        auto [section, roughly_thinned] = XSECSORT(crossings, TOL_);
        if (roughly_thinned) report_rough_ground(frame_, list_.station(index));
        std::vector<Polyline>& surfaces = generated_[index];
        // The cut through a parallel layer gives depths, which are applied to the ground section.
        // That one is at the front because XSECGEN finishes surface 1 at all stations before it
        // starts on the next.
        if (is_parallel_layer(project(), surface)) section = layer_at_depths(surfaces.front(), section, TOL_);

        require(section.size() <= max_MNOP, Fault::field_overflow);
        // Ground that is crossed this often is rough enough to need the room later, however well it thins.
        MNOP_ = MNOP_to_hold(MNOP_, std::max(section.size(), crossings.size() / 3 + 1));
        surfaces.push_back(std::move(section));
    }

    void drop_stations_not_reached() {
        // Entries are taken off the end only, so the remaining ones keep the indices under which
        // lines_ and generated_ hold their data. With 10 entries and reached_ at 6, entries 9, 8,
        // 7 and 6 go.
        while (list_.size() > reached_) {
            const int last = list_.size() - 1;
            // A station with stored sections is not dropped. The failure then ends the whole run,
            // with nothing committed.
            if (std::ranges::max(project().sections[last].records) > 0) throw Error(*failure_);
            list_.erase(last);
        }
    }

    /// Whether any station would have ground.
    bool reaches_ground() {
        for (int index = 0; index < list_.size(); ++index) {
            // Marked stations are judged by their new cut, the others by their stored section.
            // front is valid because XSECGEN has filled each marked entry below reached_.
            const bool has_ground = list_.marked(index) ? !generated_[index].front().empty()
                                                        : project().sections[index].has_data(ground_surface);
            if (has_ground) return true;
        }
        return false;
    }

    /// The stations whose new ground has vanished, and which would be left out with the design and actual sections
    /// that they keep.
    std::vector<double> stations_losing_their_work() {
        std::vector<double> stations;
        for (const int index : list_.marked_entries())
            if (generated_[index].front().empty() && has_design_or_actual(project(), project().sections[index]))
                stations.push_back(list_.station(index));
        return stations;
    }

    /// The MNOP that the new sections need, raised if that would cut short a section that is kept.
    int fitting_MNOP() {
        // When the new sections need at least the present MNOP, no stored section can be cut
        // short, and the stored ones need not be read.
        if (MNOP_ >= project().MNOP) return MNOP_;
        SectionReader stored(frame_.files, project());
        std::size_t longest = 0;
        for (const XSECROW& section : project().sections)
            for (int surface = 1; surface <= project().NS(); ++surface)
                longest = std::max(longest, stored.points(section, surface).size());
        // If the new sections need 50 and the longest stored one has 70 points, the 70 decide.
        return MNOP_to_hold(MNOP_, longest);
    }

    void store_sections() {
        const int MNOP = fitting_MNOP();
        if (MNOP != project().MNOP) progress_.converting();
        // The project takes its new MNOP before the first of the new sections is written.
        MNOPGROW(update_, project(), MNOP);

        SectionStore store(update_, project());
        for (const int index : list_.marked_entries()) {
            const std::vector<Polyline>& surfaces = generated_[index];
            for (int surface = 1; surface <= project().NO; ++surface)
                store.write(project().sections[index], surface, surfaces[surface - 1]);
        }
        // A single original surface has no other to conflict with.
        if (project().NO == 1) return;
        progress_.resolving();
        SURFFIX(store, list_, TOL_, [this](double station) { progress_.resolving(station); });
    }

    Frame& frame_;
    const double TOL_;
    // The design's first point, given to section_lines and Survey alike so that lines and models
    // share one origin.
    const PlanPoint origin_;
    StationList list_;
    const std::vector<SectionLine> lines_;
    /// The original surfaces of each marked entry, from the ground down.
    std::map<int, std::vector<Polyline>> generated_;
    int MNOP_ = min_MNOP;
    /// The entries before this one could all be generated.
    int reached_;
    std::optional<Error> failure_;
    Progress progress_;
    // Collects every write up to the commit in build, so an error thrown before it leaves the
    // stored project as it was.
    ProjectUpdate update_;
};

}  // namespace

bool build_design_set(Frame& frame, const Route& design, StationList list, Standing standing) {
    return DesignSetBuilder(frame, design, std::move(list)).build(standing);
}

}  // namespace vorentis::kldtmp
