#include "standins/zhvmap/survey.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// The middle of one coordinate's values, as the map's header can hold it, and how far they stray from it.
struct Span {
    float middle;
    double radius;
};

Span span_of(const std::vector<SurveyPoint>& points, double SurveyPoint::*coordinate) {
    const auto [lowest, highest] = std::ranges::minmax(points, {}, coordinate);
    const auto middle = static_cast<float>(std::round((lowest.*coordinate + highest.*coordinate) / 2));
    return {middle, std::max(highest.*coordinate - middle, middle - lowest.*coordinate)};
}

float step_for(double radius, float coarsest, const std::string& what) {
    for (const float step : round_steps) {
        if (step <= coarsest && radius <= largest_raw_value * double{step}) return step;
    }
    throw Refusal("the " + what + " spread over " + fixed_text(2 * radius, 0) + " units, and a map holds " +
                  fixed_text(2 * largest_raw_value * coarsest, 0));
}

int to_raw(double value, float origin, float step) { return static_cast<int>(std::lround((value - origin) / step)); }

/// Points that fall on one place of the map may be a plan step apart, and differ by as much on steep ground.
void drop_repeats(RawSurvey& survey) {
    const double allowed_difference = std::ceil(survey.plan_step / survey.elevation_step);
    std::vector<RawPoint> distinct;
    for (const RawPoint& point : survey.points) {
        if (distinct.empty() || distinct.back().east != point.east || distinct.back().north != point.north) {
            distinct.push_back(point);
        } else if (std::abs(distinct.back().elevation - point.elevation) > allowed_difference) {
            throw Refusal("lines " + std::to_string(distinct.back().line) + " and " + std::to_string(point.line) +
                          " give two elevations within " + fixed_text(survey.plan_step, 3) + " of one place");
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
    const Span east = span_of(points, &SurveyPoint::east);
    const Span north = span_of(points, &SurveyPoint::north);
    const Span height = span_of(points, &SurveyPoint::elevation);
    RawSurvey survey{east.middle, north.middle, height.middle,
                     step_for(std::max(east.radius, north.radius), coarsest_plan_step, "points"),
                     step_for(height.radius, coarsest_elevation_step, "elevations")};
    for (const SurveyPoint& point : points) {
        survey.points.push_back({to_raw(point.east, east.middle, survey.plan_step),
                                 to_raw(point.north, north.middle, survey.plan_step),
                                 to_raw(point.elevation, height.middle, survey.elevation_step), point.line});
    }
    std::ranges::sort(survey.points, {}, [](const RawPoint& p) { return std::tuple(p.east, p.north, p.line); });
    drop_repeats(survey);
    return survey;
}

}  // namespace vorentis::zhvmap
