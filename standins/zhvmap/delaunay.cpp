// The one place that knows Qhull.

#include <libqhull_r/libqhull_r.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "standins/zhvmap/triangulation.h"
#include "standins/zhvmap/zhvmap.h"

namespace vorentis::zhvmap {
namespace {

/// A run of Qhull on pairs of coordinates, which must outlive it.
class Hull {
public:
    explicit Hull(std::vector<coordT>& coordinates) {
        // Qt cuts the squares of a grid into triangles; Qz and Qbb keep its cocircular corners precise.
        std::string options = "qhull d Qt Qbb Qz";
        qh_zero(&state_, messages_.get());
        const int count = static_cast<int>(coordinates.size() / 2);
        status_ = qh_new_qhull(&state_, 2, count, coordinates.data(), False, options.data(), nullptr, messages_.get());
    }
    Hull(const Hull&) = delete;
    Hull& operator=(const Hull&) = delete;
    ~Hull() {
        int pieces_left = 0;
        int bytes_left = 0;
        qh_freeqhull(&state_, False);
        qh_memfreeshort(&state_, &pieces_left, &bytes_left);
    }

    std::vector<Triangle> triangles() {
        if (status_ != 0) throw Refusal("the points cannot be triangulated (Qhull " + std::to_string(status_) + ")");
        std::vector<Triangle> found;
        for (const facetT* facet = state_.facet_list; facet && facet->next; facet = facet->next) {
            if (facet->upperdelaunay) continue;
            Triangle& triangle = found.emplace_back();
            for (int corner = 0; corner < 3; ++corner) {
                triangle[corner] = qh_pointid(&state_, SETelemt_(facet->vertices, corner, vertexT)->point);
            }
            std::ranges::sort(triangle);
        }
        return found;
    }

private:
    /// Qhull explains itself at length, in terms that mean nothing to a surveyor.
    std::unique_ptr<FILE, int (*)(FILE*)> messages_{std::fopen("/dev/null", "w"), std::fclose};
    qhT state_;
    int status_;
};

}  // namespace

std::vector<Triangle> triangulate(const std::vector<RawPoint>& points) {
    const auto is_off_the_line = [&](const RawPoint& point) { return turn(points.front(), points.back(), point) != 0; };
    if (std::ranges::none_of(points, is_off_the_line)) throw Refusal("the points lie on one straight line");

    std::vector<coordT> coordinates;
    for (const RawPoint& point : points) {
        coordinates.push_back(point.east);
        coordinates.push_back(point.north);
    }
    std::vector<Triangle> triangles = Hull(coordinates).triangles();
    std::erase_if(triangles, [&](const Triangle& corners) {
        return corners[2] >= std::ssize(points) ||
               turn(points[corners[0]], points[corners[1]], points[corners[2]]) == 0;
    });
    return triangles;
}

}  // namespace vorentis::zhvmap
