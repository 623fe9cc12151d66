#include "programs/kldtmp/model_cutter.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/error.h"

namespace vorentis::kldtmp {
namespace {

constexpr int triangles_per_patch = 32;

/// How far the centre line lies outside the stretch between two offsets.
double gap_to_centre(double one, double other) { return std::max({std::min(one, other), -std::max(one, other), 0.0}); }

/// Nearer to the centre line, or as near and wider.
bool is_better(const Polyline& cut, const Polyline& other, double tolerance) {
    if (cut.empty() || other.empty()) return other.empty();
    const auto gap = [](const Polyline& c) { return gap_to_centre(c.front().offset, c.back().offset); };
    const auto width = [](const Polyline& c) { return std::abs(c.back().offset - c.front().offset); };
    if (std::abs(gap(cut) - gap(other)) > tolerance) return gap(cut) < gap(other);
    return width(cut) > width(other) + tolerance;
}

}  // namespace

/// A section line that passes just ahead of, or just behind, the points that lie on it. Every point is then on one
/// side or the other, so a triangle has two crossed edges or none, and rounding cannot lose the trail.
class ModelCutter::Knife {
public:
    enum Passing { ahead = 1, behind = -1 };

    Knife(const TerrainModel& model, const SectionLine& line, double tolerance, Passing passing)
        : line(line), model_(model), tolerance_(tolerance), shift_(static_cast<int>(passing) * tolerance) {}

    std::optional<std::array<int, 2>> crossed_edges(const TINTRI& triangle) const {
        const bool first = is_ahead(triangle.vertices[0]);
        const bool second = is_ahead(triangle.vertices[1]);
        const bool third = is_ahead(triangle.vertices[2]);
        if (first == second && second == third) return std::nullopt;
        if (first == second) return std::array{1, 2};
        return std::array{0, second == third ? 2 : 1};
    }

    SectionPoint crossing(const TINTRI& triangle, int edge) const {
        const TINPOINT& from = model_.point(triangle.vertices[edge]);
        const TINPOINT& to = model_.point(triangle.vertices[(edge + 1) % 3]);
        const double share = share_before_line(line.ahead(from.place), line.ahead(to.place));
        return {std::lerp(line.offset_of(from.place), line.offset_of(to.place), share),
                std::lerp(from.height, to.height, share)};
    }

    const SectionLine& line;

private:
    bool is_ahead(int point) const { return line.ahead(model_.point(point).place) > shift_; }

    double share_before_line(double from, double to) const {
        if (std::abs(from) <= tolerance_) return 0;
        if (std::abs(to) <= tolerance_) return 1;
        return from / (from - to);
    }

    const TerrainModel& model_;
    double tolerance_;
    double shift_;
};

ModelCutter::ModelCutter(TerrainModel model, double tolerance) : model_(std::move(model)), tolerance_(tolerance) {
    const int count = static_cast<int>(model_.triangles.size());
    for (int first = 1; first <= count; first += triangles_per_patch)
        patches_.push_back(patch_around(first, std::min(first + triangles_per_patch - 1, count)));
}

ModelCutter::Patch ModelCutter::patch_around(int first, int last) const {
    Patch patch{first, last, model_.point(model_.triangle((first + last) / 2).vertices[0]).place, 0};
    for (int number = first; number <= last; ++number)
        for (const int vertex : model_.triangle(number).vertices)
            patch.radius = std::max(patch.radius, plan_distance(patch.centre, model_.point(vertex).place));
    return patch;
}

Polyline ModelCutter::cut(const SectionLine& line) const {
    // A line along a survey section at an end of the model, or at a gap, has triangles on one side only.
    Polyline ahead = TINTRACE({model_, line, tolerance_, Knife::ahead});
    Polyline behind = TINTRACE({model_, line, tolerance_, Knife::behind});
    return is_better(behind, ahead, tolerance_) ? std::move(behind) : std::move(ahead);
}

/// The crossed triangle that is nearest to the centre line; 0 when the line misses the model.
int ModelCutter::TINWALK(const Knife& knife) const {
    int nearest = 0;
    double least_gap = std::numeric_limits<double>::infinity();
    for (const Patch& patch : patches_) {
        if (std::abs(knife.line.ahead(patch.centre)) > patch.radius + tolerance_) continue;
        for (int number = patch.first; number <= patch.last; ++number) {
            const TINTRI& triangle = model_.triangle(number);
            const auto edges = knife.crossed_edges(triangle);
            if (!edges) continue;
            const double gap = gap_to_centre(knife.crossing(triangle, edges->front()).offset,
                                             knife.crossing(triangle, edges->back()).offset);
            if (gap == 0) return number;
            if (gap < least_gap) nearest = number;
            least_gap = std::min(least_gap, gap);
        }
    }
    return nearest;
}

/// Follows the line both ways from its nearest triangle.
Polyline ModelCutter::TINTRACE(const Knife& knife) const {
    Polyline crossings;
    const int start = TINWALK(knife);
    if (start == 0) return crossings;
    const auto edges = knife.crossed_edges(model_.triangle(start)).value();
    if (follow(knife, start, edges.front(), crossings)) {
        std::ranges::reverse(crossings);
        follow(knife, start, edges.back(), crossings);
    }
    return crossings;
}

/// Leaves the start triangle by an edge and goes on to the boundary. False when the trail comes round to the start
/// instead, as it can where survey sections overlap inside a sharp curve.
bool ModelCutter::follow(const Knife& knife, int start, int edge, Polyline& crossings) const {
    int number = start;
    for (std::size_t steps = 0;; ++steps) {
        const TINTRI& triangle = model_.triangle(number);
        crossings.push_back(knife.crossing(triangle, edge));
        const int next = triangle.neighbours[edge];
        if (next == 0 || next == start) return next == 0;

        const TINTRI& entered = model_.triangle(next);
        const auto edges = knife.crossed_edges(entered);
        // Only a damaged model file leads off the line or round in circles.
        require(edges && steps < model_.triangles.size());
        edge = entered.neighbours[edges->front()] == number ? edges->back() : edges->front();
        number = next;
    }
}

}  // namespace vorentis::kldtmp
