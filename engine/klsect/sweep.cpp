#include "engine/klsect/sweep.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/klsect/status.h"
#include "platform/values.h"

namespace vorentis::klsect {
namespace {

using Edge = std::pair<const MapPoint*, const MapPoint*>;

/// What a newly read point adds to the map.
struct Fan {
    const MapPoint* apex = nullptr;
    std::vector<const MapPoint*> rim;
    /// The edges that no earlier fan has had.
    std::vector<Edge> edges;
    /// Nothing of the fan lies farther from its apex.
    double reach = 0;
};

/// The latest points of the map: all that a new point can refer to.
class PointWindow {
public:
    /// Takes in the next point. The fan is good until the one after it.
    const Fan& add(const MapRecord& record) {
        if (slots_.size() == capacity) slots_.erase(slots_.begin(), slots_.begin() + step);
        const std::vector<int>& neighbours = record.neighbours_back;
        slots_.push_back({record.point, neighbours.size() == 1 ? neighbours.front() : 0});

        fan_.apex = &slots_.back().point;
        fan_.rim.clear();
        fan_.edges.clear();
        fan_.reach = 0;
        for (const int back : neighbours) add_neighbour(earlier(back).point, neighbours.size() > 1);
        for (std::size_t i = 1; i < neighbours.size(); ++i) adopt_lone_edge(neighbours[i - 1], neighbours[i]);
        return fan_;
    }

private:
    static constexpr std::size_t capacity = 8191;
    static constexpr int step = 500;

    struct Slot {
        MapPoint point;
        /// How far back the point's only neighbour is, while no triangle has had the edge between them.
        int lone_neighbour;
    };

    Slot& earlier(int back) {
        if (back >= std::ssize(slots_)) throw Stop{Status::beyond_capacity};
        return slots_[slots_.size() - 1 - back];
    }

    void add_neighbour(const MapPoint& neighbour, bool has_triangle) {
        fan_.rim.push_back(&neighbour);
        if (has_triangle) fan_.edges.emplace_back(fan_.apex, &neighbour);
        const double east = neighbour.position.east - fan_.apex->position.east;
        const double north = neighbour.position.north - fan_.apex->position.north;
        fan_.reach = std::max(fan_.reach, std::sqrt(east * east + north * north));
    }

    /// The edge of a point with one neighbour is no ground until a triangle rests on it. It may then be a ridge or a
    /// ditch like any other, so the first such triangle takes it along.
    void adopt_lone_edge(int one_back, int other_back) {
        Slot& later = earlier(std::min(one_back, other_back));
        if (later.lone_neighbour == 0 || later.lone_neighbour != std::abs(one_back - other_back)) return;
        later.lone_neighbour = 0;
        fan_.edges.emplace_back(&later.point, &earlier(std::max(one_back, other_back)).point);
    }

    std::deque<Slot> slots_;
    Fan fan_;
};

bool within(const SectionLine& line, double station, double margin) {
    return station >= -margin && station <= line.length + margin;
}

void add_point(Section& section, double station, double elevation) {
    // One point over the limit is enough to refuse the section.
    if (!within(section.line, station, on_line_tolerance) || section.points.size() > max_section_points) return;
    section.points.push_back({to_single(std::clamp(station, 0.0, section.line.length)), to_single(elevation)});
}

void add_line_ends(Section& section, const Corner& apex, const Fan& fan) {
    for (std::size_t i = 1; i < fan.rim.size(); ++i) {
        const Triangle triangle{apex, DISTST(section.line, *fan.rim[i - 1]), DISTST(section.line, *fan.rim[i])};
        const auto passage = TRITST(triangle);
        if (!passage) continue;
        for (const double end : {0.0, section.line.length}) {
            if (const auto place = QPTEST(*passage, end)) add_point(section, end, ZIENKO(triangle, *place));
        }
    }
}

void cut_fan(Section& section, const Fan& fan, double reach) {
    const SectionLine& line = section.line;
    const Corner apex = DISTST(line, *fan.apex);
    if (!within(line, apex.station, reach)) return;

    if (apex.offset == 0) add_point(section, apex.station, fan.apex->elevation);
    for (const auto& [from, to] : fan.edges) {
        const auto crossing = KANTST(DISTST(line, *from), DISTST(line, *to));
        if (crossing) add_point(section, crossing->station, ZIEPRO(*from, *to, crossing->fraction));
    }
    const bool near_an_end = !within(line, apex.station, -reach);
    if (near_an_end) add_line_ends(section, apex, fan);
}

}  // namespace

void PROFCA3(MapReader& map, PROTAB& sections) {
    PointWindow window;
    for (MapRecord record; map.next(record);) {
        const Fan& fan = window.add(record);
        const Position apex = fan.apex->position;
        const double reach = fan.reach + 2 * on_line_tolerance;
        for (Section& section : sections) {
            if (std::abs(section.line.offset_of(apex)) <= reach) cut_fan(section, fan, reach);
        }
    }
}

}  // namespace vorentis::klsect
