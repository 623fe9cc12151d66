#pragma once

// Geometry of section polylines. Their offsets never decrease; two points whose offsets differ by less than the
// tolerance `TOL` are a vertical face.

#include <optional>
#include <vector>

#include "lib/klulib/records.h"

namespace vorentis {

/// Where the line through a1 and a2 crosses that through b1 and b2; the ends of the segments are not tested.
/// Nothing when they are parallel, which is judged by the determinant and so also holds for very short segments.
std::optional<SectionPoint> SEGCROSS(SectionPoint a1, SectionPoint a2, SectionPoint b1, SectionPoint b2, double TOL);

/// The elevation at an offset of the line through two points; for a vertical face, that of its middle.
double SECTELEV(double offset, SectionPoint from, SectionPoint to, double TOL);
/// The same for the segment from `line[segment]` to the next point.
double SECTELEV(double offset, const Polyline& line, std::size_t segment, double TOL);

/// The elevation of a surface at an offset. At a vertical face it is that of the first point, and beyond either
/// end the outer segment is prolonged. Error 9 for a surface without points.
double SURFELEV(double offset, const Polyline& surface, double TOL);

enum class Keep { below, above };

/// What is left of a surface after a clip.
struct ClippedSurface {
    /// Stands for a crossing, or a point of the limit.
    static constexpr int no_source = -1;

    Polyline points;
    /// For each point, the index of the subject's point whose instrument height and marks it inherits. The two
    /// ends always inherit, even when the clip has moved them.
    std::vector<int> sources;
};

/// The subject where it lies on the kept side of the limit, and the limit elsewhere, with every crossing, over the
/// offsets that both cover. Points of either that lie on the other are kept. Empty when they do not overlap.
ClippedSurface CLIPSURF(const Polyline& subject, const Polyline& limit, Keep side, double TOL);

}  // namespace vorentis
