#pragma once

#include <string>

#include "tests/fuzz/dice.h"

namespace vorentis::fuzz {

/// The contents of a text or record file after one to three accidents. Most of them leave it well-formed but with
/// an unlikely value, since those get past a reader and into the computations.
std::string damaged(std::string contents, Dice& dice);

}  // namespace vorentis::fuzz
