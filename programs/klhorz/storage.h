#pragma once

// Which files an edit comes from and goes to. Until a design alignment is entered the two alignments are one, and
// the survey alignment is saved as both.

#include "lib/alignment/alignment_files.h"
#include "lib/alignment/equations.h"
#include "lib/alignment/plan_view.h"
#include "programs/klhorz/traverse.h"

namespace vorentis::klhorz {

/// All that is being edited.
struct AlignmentEdit {
    AlignmentRole role = AlignmentRole::survey;
    bool alignments_differ = false;  ///< the project had a design alignment of its own when the edit began
    Traverse traverse{{}, {}, 0};
    Equations equations;
    Alignment survey_reference;  ///< drawn under the design alignment
    bool changed = false;        ///< the geometry or the stationing may have moved

    bool is_design() const { return role == AlignmentRole::design; }
    /// The equated station of a point of the PI with this index. The station of the BOP is the one typed: no
    /// equation lies before it.
    double equated(int index, double running, AtEquation tie = AtEquation::ahead) const {
        return index == 0 ? running : equated_station(equations, running, tie);
    }
    /// Superelevation belongs to the design alignment, and so to the survey alignment only while they are one.
    bool takes_superelevation() const { return is_design() || !alignments_differ; }
};

/// Loads an alignment with its equations and superelevation. A first design alignment starts as the one in force.
AlignmentEdit LOADALIGN(const DataFiles& files, AlignmentRole role, double TOL);

/// Whether a design alignment that still lies on the survey alignment was given other equations than the survey's.
/// One line has one stationing, so they will never come into force.
bool has_idle_equations(const DataFiles& files, const AlignmentEdit& edit, double TOL);

/// Saves the edit; true when what was worked out from this alignment is now out of date.
bool save_alignment(const DataFiles& files, const AlignmentEdit& edit, double TOL);

/// Makes the design alignment a copy of the survey alignment, without superelevation, ready to be processed.
void restore_design_alignment(const DataFiles& files);

}  // namespace vorentis::klhorz
