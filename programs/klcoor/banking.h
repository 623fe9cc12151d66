#pragma once

// Superelevation of the station template. A cross slope is the fall for each unit of width, going outward.

#include <array>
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

/// Rotates the template about its centre point as the curve at the station asks, if there is one. Every layer keeps
/// its thickness. A side without a superelevation limit keeps its shape and is marked.
void SUPERELEV(StationTemplate& design, const std::vector<BankedCurve>& curves, double station, double TOL,
               DESERRS& errors);

}  // namespace vorentis::klcoor
