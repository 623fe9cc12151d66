#pragma once

// The files of the design profile, the ditch profiles and the template locations. All their stations are running
// stations. A missing file reads as an empty list, and writing an empty list deletes the file.

#include <optional>
#include <vector>

#include "lib/design/grade_line.h"
#include "lib/frame/data_files.h"

namespace vorentis {

/// The most VPIs, DPIs of one side, or template locations.
constexpr int max_design_points = 99;

/// Reads KLVPI: two VPIs or more, or none.
std::vector<VPIREC> read_profile(const DataFiles& files);
/// Reads KLDKV.
std::optional<KValues> read_k_values(const DataFiles& files);
/// Writes KLVPI and KLDKV; a single VPI counts as no profile.
void write_profile(ProjectUpdate& update, const std::vector<VPIREC>& vpis, const KValues& k);

/// A point of a ditch profile. On both sides of an uncontrolled one the template decides the ditch's depth.
struct DPIREC {
    double station = 0;
    double elevation = 0;
    bool operator==(const DPIREC&) const = default;

    static constexpr DPIREC uncontrolled() { return {0, 1000000}; }
    bool controlled() const { return elevation < 100000; }
};

struct DitchProfiles {
    std::vector<DPIREC> left, right;
    bool operator==(const DitchProfiles&) const = default;
};

/// Reads KLDPI.
DitchProfiles read_ditches(const DataFiles& files);
void write_ditches(ProjectUpdate& update, const DitchProfiles& ditches);

/// A station at which a template applies exactly.
struct TLOCREC {
    double station = 0;
    int template_number = 0;
    bool ditches = false;  ///< fill sections get ditches from here to the next location
    bool operator==(const TLOCREC&) const = default;
};

/// Reads KLTLC.
std::vector<TLOCREC> read_template_locations(const DataFiles& files);
/// The last location, which starts no zone, is written with the ditches flag of the one before it.
void write_template_locations(ProjectUpdate& update, const std::vector<TLOCREC>& locations);

}  // namespace vorentis
