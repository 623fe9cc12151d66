#pragma once

// The files of the horizontal alignments, their station equations and the superelevation.

#include <optional>
#include <string_view>
#include <vector>

#include "lib/alignment/alignment.h"
#include "lib/alignment/equations.h"
#include "lib/alignment/superelevation.h"
#include "lib/frame/data_files.h"

namespace vorentis {

inline constexpr std::string_view KLSAG = "SAG";  ///< the survey alignment
inline constexpr std::string_view KLSEQ = "SEQ";  ///< its equations
inline constexpr std::string_view KLNAG = "NAG";  ///< the design alignment as edited; missing while it is the survey's
inline constexpr std::string_view KLNEQ = "NEQ";  ///< its equations
inline constexpr std::string_view KLDAG = "DAG";  ///< the design alignment in force, on which the sections lie
inline constexpr std::string_view KLDEQ = "DEQ";  ///< its equations
inline constexpr std::string_view KLCAG = "CAG";  ///< the survey alignment on which contour-map sections were last cut
inline constexpr std::string_view KLSUP = "SUP";  ///< the superelevation of the design alignment

/// Two to `MAXPI` PIs. Error 53 when the file is missing.
Alignment read_alignment(const DataFiles& files, std::string_view code);
std::optional<Alignment> read_alignment_if_present(const DataFiles& files, std::string_view code);
void write_alignment(ProjectUpdate& update, std::string_view code, const Alignment& alignment);

/// A missing file means no equations.
Equations read_equations(const DataFiles& files, std::string_view code);
/// Without equations the file is deleted.
void write_equations(ProjectUpdate& update, std::string_view code, const Equations& equations);

/// One entry for each PI of the alignment: all 0 when the file is missing, and at a PI without a curve.
std::vector<Superelevation> read_superelevation(const DataFiles& files, const Alignment& alignment);
/// False between an edit that adds or deletes PIs of the design alignment and its processing: the stored
/// superelevation is then already that of the new PIs, and would fall on the wrong curves of the alignment in force.
bool superelevation_fits(const DataFiles& files, const Alignment& in_force);
/// When no curve is superelevated the file is deleted.
void write_superelevation(ProjectUpdate& update, const std::vector<Superelevation>& superelevation);

}  // namespace vorentis
