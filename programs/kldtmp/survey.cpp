/*
 * Reads the survey's sections and places them in plan, as input for TINBUILD. The constructor
 * chooses the section set, reads the survey alignment and works out a line for each section;
 * sections() then walks the stations and pairs section and line by index. What it leaves out and
 * what it returns empty differ in effect: TINBUILD joins the neighbours of a section left out, but
 * takes an empty one as a gap.
 */
#include "programs/kldtmp/survey.h"

#include <algorithm>
#include <utility>

#include "lib/project/project_file.h"
#include "programs/kldtmp/parallel_layer.h"

namespace vorentis::kldtmp {
namespace {

Project surveyed_set(const DataFiles& files) {
    const bool separate = files.exists(project_code(SectionSet::survey));
    return read_project(files, separate ? SectionSet::survey : SectionSet::design);
}

}  // namespace

bool is_parallel_layer(const Project& project, int surface) {
    return surface != ground_surface && !project.surface(surface).absolute;
}

// Members are initialised in the order of their declaration, not of this list. project and route_
// must stay declared before lines_, and project before reader_.
Survey::Survey(const DataFiles& files, PlanPoint origin, std::function<void(double)> show_station)
    : project(surveyed_set(files)),
      files_(files),
      route_(read_route(files, KLSAG, KLSEQ)),
      lines_(section_lines(route_, project, origin)),
      reader_(files, project),
      show_station_(std::move(show_station)) {}

std::vector<SurveySection> Survey::sections(int surface, bool as_depths) {
    require(surface <= project.NO);
    std::vector<SurveySection> sections;
    if (!files_.exists(project.point_code(surface))) return sections;
    for (int index = 0; index < project.NX(); ++index) {
        const XSECROW& section = project.sections[index];
        show_station_(section.station);
        if (repeats_station_back(index) || (surface == ground_surface && section.phantom())) continue;
        Polyline points = reader_.points(section, surface);
        // Without ground at this section the depths come back empty, so the layer has a gap here
        // too.
        if (as_depths && !points.empty()) points = depths_below(reader_.points(section, ground_surface), points);
        sections.push_back({lines_[index], std::move(points)});
    }
    return sections;
}

// With an equation of 1050 back and 1200 ahead, a section at 1200 that directly follows one at
// 1050 is a repeat. The first section has none before it and is never one.
bool Survey::repeats_station_back(int index) const {
    return index > 0 && std::ranges::any_of(route_.equations, [&](const EQNREC& equation) {
               return same_station(project.sections[index - 1].station, equation.back) &&
                      same_station(project.sections[index].station, equation.ahead);
           });
}

}  // namespace vorentis::kldtmp
