#include "programs/kldtmp/terrain_model.h"

#include <algorithm>
#include <utility>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis::kldtmp {
namespace {

/// A section's points in the model, and for each segment between them the triangle behind it, if any.
struct Row {
    int first = 0;
    int last = 0;
    std::vector<int> triangle_behind;

    int& behind(int point) { return triangle_behind[point - first]; }
};

Row add_points(TerrainModel& model, const SurveySection& section, double tolerance) {
    const int first = static_cast<int>(model.points.size()) + 1;
    // Rounded as the file will round it, so that a model gives the same sections when it is read again.
    for (const SectionPoint point : section.points)
        model.points.push_back({section.line.at(point.offset, tolerance), to_single(point.elevation)});
    require(model.points.size() <= max_points, Fault::overflow);
    return {first, static_cast<int>(model.points.size()), std::vector<int>(section.points.size() - 1)};
}

/// Fills the strip between two sections from left to right, always along the shorter diagonal. Diagonals within the
/// tolerance of each other are equal, so that rounding in the plan coordinates cannot choose between them: the strip
/// then goes on along the current section first.
void TINSTRIP(TerrainModel& model, Row& previous, Row& current, double tolerance) {
    const auto diagonal = [&](int from, int to) {
        return plan_distance(model.point(from).place, model.point(to).place);
    };
    const int first = static_cast<int>(model.triangles.size()) + 1;
    const int last = first + (previous.last - previous.first) + (current.last - current.first) - 1;
    require(last <= max_triangles, Fault::overflow);

    int back = previous.first;
    int front = current.first;
    for (int number = first; number <= last; ++number) {
        const int left = number > first ? number - 1 : 0;
        const int right = number < last ? number + 1 : 0;
        const bool along_previous =
            front == current.last ||
            (back < previous.last && diagonal(back, front + 1) > diagonal(back + 1, front) + tolerance);
        if (along_previous) {
            const int behind = previous.behind(back);
            if (behind != 0) model.triangles[behind - 1].neighbours[1] = number;
            model.triangles.push_back({{back, back + 1, front}, {behind, right, left}});
            ++back;
        } else {
            model.triangles.push_back({{back, front, front + 1}, {left, 0, right}});
            current.behind(front) = number;
            ++front;
        }
    }
}

}  // namespace

TerrainModel TINBUILD(const std::vector<SurveySection>& sections, double tolerance) {
    TerrainModel model;
    Row previous;
    for (const SurveySection& section : sections) {
        if (section.points.empty()) previous = {};
        if (section.points.size() < 2) continue;
        Row current = add_points(model, section, tolerance);
        if (previous.first != 0) TINSTRIP(model, previous, current, tolerance);
        previous = std::move(current);
    }
    return model;
}

int largest_pair(const std::vector<SurveySection>& sections) {
    std::size_t largest = 0;
    std::size_t previous = 0;
    for (const SurveySection& section : sections) {
        if (section.points.empty()) continue;
        largest = std::max(largest, previous + section.points.size());
        previous = section.points.size();
    }
    return static_cast<int>(largest);
}

}  // namespace vorentis::kldtmp
