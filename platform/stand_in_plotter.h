#pragma once

#include <string_view>

namespace vorentis {

/// What an idle plotter with its pen at the origin answers to a message, in whichever of the three plotter
/// languages the message is. Empty when the message asks for no answer.
std::string_view stand_in_answer(std::string_view message);

}  // namespace vorentis
