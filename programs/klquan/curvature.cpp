#include "programs/klquan/curvature.h"

#include <algorithm>

namespace vorentis::klquan {
namespace {

/// How far one curve has turned by a station. A spiral's angle grows with the square of the run from its tangent end.
double turned_by(const AlignmentElement& element, double station) {
    const HorizontalCurve& curve = element.curve;
    const auto within = [](double run, double length) { return std::max(0.0, std::min(run, length)); };
    return curve.in.angle_at(within(station - element.TS.station, curve.in.length)) +
           within(station - element.SC.station, curve.arc.length) / curve.radius + curve.out.angle -
           curve.out.angle_at(within(element.ST.station - station, curve.out.length));
}

}  // namespace

double turned_angle(const ElementTable& alignment, double from, double to) {
    double angle = 0;
    for (const AlignmentElement& element : alignment) {
        if (!element.curve.exists() || element.TS.station >= to || element.ST.station <= from) continue;
        angle += sign_of(element.turn) * (turned_by(element, to) - turned_by(element, from));
    }
    return angle;
}

}  // namespace vorentis::klquan
