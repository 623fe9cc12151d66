#include "standins/zhvmap/triangulation.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <utility>

#include "standins/zhvmap/zhvmap.h"

namespace vorentis::zhvmap {
namespace {

/// Two points, ascending.
using Edge = std::pair<int, int>;

Edge edge_between(int one, int other) { return {std::min(one, other), std::max(one, other)}; }

/// For each edge, the third corners of the triangles on it: two inside the map, one on its border.
std::map<Edge, std::vector<int>> corners_by_edge(const std::vector<Triangle>& triangles) {
    std::map<Edge, std::vector<int>> corners;
    for (const auto& [first, second, third] : triangles) {
        corners[{first, second}].push_back(third);
        corners[{first, third}].push_back(second);
        corners[{second, third}].push_back(first);
    }
    return corners;
}

Triangle triangle_of(int first, int second, int third) {
    Triangle triangle{first, second, third};
    std::ranges::sort(triangle);
    return triangle;
}

/// Cuts a point's earlier neighbours, which all lie in the half plane west of it, into fans.
std::vector<Fan> fans_around(int apex, std::vector<int> neighbours, const std::vector<RawPoint>& points,
                             const std::set<Triangle>& triangles) {
    std::ranges::sort(neighbours,
                      [&](int one, int other) { return turn(points[apex], points[one], points[other]) > 0; });
    std::vector<Fan> fans{{apex, {}}};
    for (const int neighbour : neighbours) {
        const std::vector<int>& run = fans.back().neighbours;
        if (!run.empty() && !triangles.contains(triangle_of(apex, run.back(), neighbour))) fans.push_back({apex, {}});
        fans.back().neighbours.push_back(neighbour);
    }
    // Later points refer to the last fan's record, which is where a lone edge must be for their triangles to find it.
    if (fans.front().neighbours.size() == 1) std::ranges::reverse(fans);
    return fans;
}

}  // namespace

long turn(const RawPoint& first, const RawPoint& second, const RawPoint& third) {
    return long{second.east - first.east} * (third.north - first.north) -
           long{second.north - first.north} * (third.east - first.east);
}

int trim_long_border(std::vector<Triangle>& triangles, int longest_reference) {
    const auto fits = [&](const Triangle& corners) { return corners[2] - corners[0] <= longest_reference; };
    if (std::ranges::all_of(triangles, fits)) return 0;
    // Each notch may add a record to the map, and so lengthen the references that pass over it.
    const int longest_edge = longest_reference * 9 / 10;

    auto corners = corners_by_edge(triangles);
    std::set<int> on_border;
    std::queue<Edge> border;
    for (const auto& [edge, third_corners] : corners) {
        if (third_corners.size() > 1) continue;
        border.push(edge);
        on_border.insert({edge.first, edge.second});
    }

    std::set<Triangle> taken;
    for (; !border.empty(); border.pop()) {
        const auto [first, second] = border.front();
        const int inner = corners[border.front()].front();
        if (second - first <= longest_edge || !on_border.insert(inner).second) continue;
        taken.insert(triangle_of(first, second, inner));
        for (const auto& [end, other_end] : {Edge{first, second}, Edge{second, first}}) {
            std::erase(corners[edge_between(end, inner)], other_end);
            border.push(edge_between(end, inner));
        }
    }
    return static_cast<int>(std::erase_if(triangles, [&](const Triangle& corners) { return taken.contains(corners); }));
}

std::vector<Fan> fans_of(const std::vector<RawPoint>& points, const std::vector<Triangle>& triangles) {
    std::vector<std::vector<int>> earlier(points.size());
    std::vector<bool> used(points.size());
    for (const auto& [edge, third_corners] : corners_by_edge(triangles)) {
        earlier[edge.second].push_back(edge.first);
        used[edge.first] = used[edge.second] = true;
    }

    const std::set<Triangle> known(triangles.begin(), triangles.end());
    std::vector<Fan> fans;
    for (int apex = 0; apex < std::ssize(points); ++apex) {
        if (!used[apex]) throw Refusal("the point of line " + std::to_string(points[apex].line) + " fits no triangle");
        for (Fan& fan : fans_around(apex, earlier[apex], points, known)) fans.push_back(std::move(fan));
    }
    return fans;
}

}  // namespace vorentis::zhvmap
