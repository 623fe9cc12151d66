#pragma once

// Superelevation of the station template. A cross slope is the fall for each unit of width, going outward.

#include <array>
#include <cmath>
#include <vector>

#include "lib/alignment/superelevation.h"
#include "programs/klcoor/design_errors.h"
#include "programs/klcoor/station_template.h"

namespace vorentis::klcoor {

/// The superelevation of one PI.
struct BankedCurve {
    /// Running stations: normal crown, outside level, reverse crown, full superelevation, and the same way back.
    std::array<double, 8> stations{};
    double MSE = 0;  ///< percent
    Side outside = Side::left;
};

std::vector<BankedCurve> banked_curves(const ElementTable& elements, const std::vector<Superelevation>& superelevation);

/// What shows of one side of the template from above: the top layer, then each lower one from where it comes out.
struct Outline {
    Polyline points;
    /// The index of the superelevation limit; 0 when the outline has none.
    std::size_t limit = 0;

    double normal_cross_slope() const {
        return (points.front().elevation - points[limit].elevation) / std::abs(points[limit].offset);
    }
};

/// The room that banking a section works in; a run keeps one from station to station.
struct BankingBuffers {
    PerSide<Outline> outlines;
    /// How far each point of an outline rises, as the elevations of a line over the distances from the centre.
    Polyline rise;
};

/// Rotates the template about its centre point as the curve at the station asks, if there is one. Every layer keeps
/// its thickness. A side without a superelevation limit keeps its shape and is marked.
void SUPERELEV(StationTemplate& design, const std::vector<BankedCurve>& curves, double station, double TOL,
               DESERRS& errors, BankingBuffers& buffers);
void SUPERELEV(StationTemplate& design, const std::vector<BankedCurve>& curves, double station, double TOL,
               DESERRS& errors);

}  // namespace vorentis::klcoor
