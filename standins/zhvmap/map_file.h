#pragma once

#include <string>
#include <vector>

#include "standins/zhvmap/triangulation.h"

namespace vorentis::zhvmap {

/// The engine is sure to remember so many points before the one that it reads.
constexpr int longest_reference = 7691;

/// The contents of a ".C1" file, with no slopes: the ground is plane within each triangle.
/// Refuses a fan with more neighbours, or earlier ones, than the format allows.
std::string map_file(const RawSurvey& survey, const std::vector<Fan>& fans);

}  // namespace vorentis::zhvmap
