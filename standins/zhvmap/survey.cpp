#include "standins/zhvmap/survey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <tuple>

#include "platform/error.h"
#include "platform/text_reader.h"
#include "platform/values.h"
#include "standins/zhvmap/zhvmap.h"

namespace vorentis::zhvmap {
namespace {

constexpr int largest_raw_value = 32767;
/// Round steps hold surveyed values exactly, and so keep the rows of a grid straight.
constexpr std::array round_steps{0.001F, 0.002F, 0.005F, 0.01F, 0.02F, 0.05F, 0.1F, 0.2F, 0.5F, 1.0F};
constexpr float coarsest_plan_step = 1;
constexpr float coarsest_elevation_step = 0.1F;

/// The lowest and the highest of one coordinate's values.
struct Extent {
    double lowest;
    double highest;
};

Extent extent_of(const std::vector<SurveyPoint>& points, double SurveyPoint::*coordinate) {
    const auto [lowest, highest] = std::ranges::minmax(points, {}, coordinate);
    return {lowest.*coordinate, highest.*coordinate};
}

/// Where a coordinate's raw value 0 can lie, so that every value, in steps from it, rounds to a raw value that 16 bits
/// hold. A middle on a whole unit, or else on a whole step, keeps the surveyed values on whole steps, and so the rows
/// of a grid straight; the midpoint itself reaches farthest. None for values that spread over more than the 65,534
/// steps between the lowest and the highest raw value, although rounding at both ends could take a little more: what
/// a map holds is then what its summary and its refusals say. A step held as a single may fall a hair short of its
/// round value, which a part in ten million makes up for.
std::optional<float> middle_for(const Extent& extent, float step) {
    if (extent.highest - extent.lowest > 2 * largest_raw_value * double{step} * (1 + 1e-7)) return std::nullopt;
    const double midpoint = (extent.lowest + extent.highest) / 2;
    for (const double candidate : {std::round(midpoint), std::round(midpoint / step) * step, midpoint}) {
        const auto middle = static_cast<float>(candidate);
        const double reach = std::max(extent.highest - middle, middle - extent.lowest) / step;
        if (reach < largest_raw_value + 0.5) return middle;
    }
    return std::nullopt;
}

/// The finest round step, no coarser than `coarsest`, that holds all of these extents.
float step_for(std::initializer_list<Extent> extents, float coarsest, const std::string& what) {
    for (const float step : round_steps) {
        if (step > coarsest) break;
        if (std::all_of(extents.begin(), extents.end(),
                        [&](const Extent& extent) { return middle_for(extent, step).has_value(); }))
            return step;
    }
    double spread = 0;
    for (const Extent& extent : extents) spread = std::max(spread, extent.highest - extent.lowest);
    throw Refusal("the " + what + " spread over " + fixed_text(spread, spread == std::round(spread) ? 0 : 2) +
                  " units, and a map holds " + fixed_text(2 * largest_raw_value * coarsest, coarsest < 1 ? 1 : 0));
}

int to_raw(double value, float origin, float step) { return static_cast<int>(std::lround((value - origin) / step)); }

/// Points that fall on one place of the map may be a plan step apart, and differ by as much on steep ground: the later
/// line is merged into the earlier.
void drop_repeats(RawSurvey& survey) {
    const double allowed_difference = std::ceil(survey.plan_step / survey.elevation_step);
    std::vector<RawPoint> distinct;
    for (const RawPoint& point : survey.points) {
        if (distinct.empty() || distinct.back().east != point.east || distinct.back().north != point.north) {
            distinct.push_back(point);
        } else if (std::abs(distinct.back().elevation - point.elevation) > allowed_difference) {
            throw Refusal("lines " + std::to_string(distinct.back().line) + " and " + std::to_string(point.line) +
                          " give two elevations within " + fixed_text(survey.plan_step, 3) + " of one place");
        } else {
            survey.merged.push_back({point.line, distinct.back().line});
        }
    }
    survey.points = std::move(distinct);
}

}  // namespace

std::vector<SurveyPoint> read_points(const std::string& text) {
    std::vector<SurveyPoint> points;
    TextReader lines(text);
    for (int number = 1; !lines.at_end(); ++number) {
        std::string line = lines.line();
        std::ranges::replace(line, '\t', ' ');
        TextReader values(line);
        if (!values.has_value()) continue;
        try {
            const SurveyPoint point{values.number(), values.number(), values.number(), number};
            require(!values.has_value());
            // The header holds the origin in singles.
            for (const double value : {point.east, point.north, point.elevation}) to_single(value);
            points.push_back(point);
        } catch (const Error&) {
            throw Refusal("line " + std::to_string(number) + " is not \"easting northing elevation\"");
        }
    }
    return points;
}

RawSurvey to_raw_units(const std::vector<SurveyPoint>& points) {
    if (points.size() < 3) throw Refusal("a map needs at least three points");
    const Extent east = extent_of(points, &SurveyPoint::east);
    const Extent north = extent_of(points, &SurveyPoint::north);
    const Extent height = extent_of(points, &SurveyPoint::elevation);
    // One step serves both plan coordinates, so that the map keeps its shape.
    const float plan_step = step_for({east, north}, coarsest_plan_step, "points");
    const float elevation_step = step_for({height}, coarsest_elevation_step, "elevations");
    RawSurvey survey{*middle_for(east, plan_step), *middle_for(north, plan_step), *middle_for(height, elevation_step),
                     plan_step, elevation_step};
    for (const SurveyPoint& point : points) {
        survey.points.push_back({to_raw(point.east, survey.origin_east, plan_step),
                                 to_raw(point.north, survey.origin_north, plan_step),
                                 to_raw(point.elevation, survey.elevation_base, elevation_step), point.line});
    }
    std::ranges::sort(survey.points, {}, [](const RawPoint& p) { return std::tuple(p.east, p.north, p.line); });
    drop_repeats(survey);
    return survey;
}

}  // namespace vorentis::zhvmap
