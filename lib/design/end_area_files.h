#pragma once

// The end-area files. Each runs parallel to the ground's point file: a section's record number in it is that of
// original surface 1. All but the pavement file hold `VOLREC`s, whose leading values are the centre-line
// elevation, the fill area and the offset of its centroid, and whose pairs are the cut of each original material.

#include <string>
#include <vector>

#include "lib/frame/data_files.h"
#include "lib/klulib/records.h"

namespace vorentis {

/// The earthwork surface against the original ground.
inline constexpr const char* KLTDV = "TDV";
/// What the UNDERCUT surface takes out beyond the earthwork surface.
inline constexpr const char* KLUCV = "UCV";
/// The pavement layers.
inline constexpr const char* KLDPV = "DPV";
/// An actual surface, numbered from 1 within its class, against the ground before it.
std::string KLAV(int actual_surface);
/// The same, as far as it lies inside the overbreak line.
std::string KLOV(int actual_surface);

/// Error 63 for a record that was never written, whether beyond the file's end or skipped on the way to a later one.
VOLREC read_end_areas(const RecordFile& file, int record);
void write_end_areas(RecordFile& file, int record, VOLREC areas);

/// One record of the pavement file: the layer under each design surface down to the earthwork surface, top first.
struct PAVEREC {
    std::vector<EndArea> layers;
    bool operator==(const PAVEREC&) const = default;

    /// False for a record that was skipped on the way to a later one.
    bool was_written() const;

    /// With an UNDERCUT surface among the template layers, the last pair's room stays blank.
    static constexpr int length(int template_layers) { return 8 * template_layers - 8; }
};

PAVEREC read_pavement(const RecordFile& file, int record, int layers);
void write_pavement(RecordFile& file, int record, const PAVEREC& pavement);

/// Deletes every end-area file, and the processing limits with them: for when the section set is built anew.
void discard_end_areas(ProjectUpdate& update);

}  // namespace vorentis
