#pragma once

// The original ground along the centre line.

#include <optional>
#include <vector>

#include "lib/frame/data_files.h"
#include "lib/klulib/records.h"
#include "lib/project/project.h"

namespace vorentis {

/// A surface's elevation at offset 0. One that lies wholly to the right is prolonged from its first two points;
/// one that ends short of the centre line has none.
std::optional<double> centre_line_elevation(const Polyline& surface, double TOL);

/// The ground elevation at the centre line of every section, phantoms included. A section that has none takes
/// that of the section before it, or 0.
std::vector<double> CLGROUND(const DataFiles& files, const Project& project, double TOL);

}  // namespace vorentis
