#pragma once

#include <string>

#include "platform/comvar.h"
#include "platform/text_reader.h"

namespace vorentis {

/// The state file, through which a host program hands over `COMVAR` and gets it back.
inline constexpr const char* KLCOMVAR = R"(\MGW\MALDOREX\KLCOMVAR.MGW)";

/// Reads the 25 values; whatever follows them is left in the reader.
COMVAR read_state(TextReader& reader);
/// The same into a record that keeps the values read before a failure, so that a damaged file still tells
/// whether the run is a host's, and who is to hear of the error.
void read_state(TextReader& reader, COMVAR& state);
std::string state_line(const COMVAR& state);

/// Sets the units, with the decimals and masks that go with them.
void set_units(COMVAR& state, bool feet);

}  // namespace vorentis
