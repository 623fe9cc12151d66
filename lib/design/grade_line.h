#pragma once

// The design profile as a line: straight grades, joined by symmetrical parabolic vertical curves.

#include <vector>

namespace vorentis {

constexpr double max_curve_length = 99999;

/// A vertical point of intersection, where two grades meet.
struct VPIREC {
    double station = 0;  ///< running
    double elevation = 0;
    double curve_length = 0;  ///< of the curve centred on the station; 0 at the two ends of the profile
    bool operator==(const VPIREC&) const = default;
};

/// The curve length wanted for each percent by which the grade changes.
struct KValues {
    double sag = 0;
    double crest = 0;
    bool operator==(const KValues&) const = default;
};

/// A point of a longitudinal profile.
struct ProfilePoint {
    double station = 0;  ///< running
    double elevation = 0;
    bool operator==(const ProfilePoint&) const = default;
};

/// The grade, up or down, between two VPIs of which the second is not ahead of the first.
constexpr double vertical_grade = 32565;
constexpr bool is_vertical(double grade) { return grade >= 30000 || grade <= -30000; }

/// VPIs count from 0. Grades are fractions: 0.02 is a rise of 2 %.
class GradeLine {
public:
    /// Curve lengths given for the first and the last VPI are dropped.
    GradeLine(std::vector<VPIREC> vpis, double TOL);

    const std::vector<VPIREC>& vpis() const { return vpis_; }
    int size() const { return static_cast<int>(vpis_.size()); }
    bool is_inner(int vpi) const { return vpi > 0 && vpi < size() - 1; }

    /// The grade to the next VPI; the last VPI carries on the grade into it.
    double grade_out(int vpi) const;
    /// The grade from the VPI before; the first VPI has the grade out of it.
    double grade_in(int vpi) const { return grade_out(vpi > 0 ? vpi - 1 : 0); }
    /// An inner VPI between two grades that are not vertical.
    bool takes_curve(int vpi) const;

    /// The BVC and the EVC; without a curve, the VPI itself.
    ProfilePoint curve_begin(int vpi) const;
    ProfilePoint curve_end(int vpi) const;
    /// The shortest curve that the K values allow; 0 where there can be no curve.
    double required_length(int vpi, const KValues& k) const;
    /// The curve is shorter than that, by more than storing its length can have cost.
    bool falls_short(int vpi, const KValues& k) const;
    /// Whether curves of these lengths, at a VPI and at the next one, would run into each other. They may touch.
    bool would_overlap(int vpi, double length, double next_length) const;

    /// The profile grade at a running station; there must be a VPI. Beyond the ends the end grades go on, and at
    /// a vertical step the elevation is the one ahead.
    double GRADEELEV(double station) const;

    /// The whole line for drawing: the ends, and each curve's BVC, a point every 25 units, and its EVC.
    std::vector<ProfilePoint> outline() const;

private:
    double elevation_on_curve(int vpi, double distance) const;

    std::vector<VPIREC> vpis_;
    double TOL_;
};

/// What the design profile editor shows of a VPI and of the grade after it.
struct VPIFigures {
    double required_length = 0;  ///< the shortest curve that the K values allow; 0 where there can be no curve
    bool falls_short = false;    ///< the design curve is shorter than that
    /// The required curves, or the design curves, of this VPI and the next would run into each other.
    bool required_overlap = false;
    bool design_overlap = false;
};

/// The figures of every VPI; the last one overlaps nothing.
std::vector<VPIFigures> profile_figures(const GradeLine& line, const KValues& k);

}  // namespace vorentis
