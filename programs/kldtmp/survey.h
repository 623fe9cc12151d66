#pragma once

#include <functional>
#include <vector>

#include "lib/project/section_store.h"
#include "lib/stations/route.h"
#include "programs/kldtmp/terrain_model.h"

namespace vorentis::kldtmp {

/// Whether a surface is modelled by its depth below the ground.
bool is_parallel_layer(const Project& project, int surface);

/// The sections that were measured along the survey alignment, placed in plan. Until there is a survey set, they
/// are those of the design set.
class Survey {
public:
    /// `show_station` is told of each section as it is read.
    Survey(const DataFiles& files, PlanPoint origin, std::function<void(double)> show_station);

    /// The sections from which an original surface is modelled; none when it has no point file. Phantom ground is
    /// left out, and so is the station ahead of an equation, which only repeats the station back.
    std::vector<SurveySection> sections(int surface, bool as_depths);

    const Project project;

private:
    bool repeats_station_back(int index) const;

    DataFiles files_;
    Route route_;
    std::vector<SectionLine> lines_;
    SectionReader reader_;
    std::function<void(double)> show_station_;
};

}  // namespace vorentis::kldtmp
