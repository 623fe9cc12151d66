#pragma once

#include <string>

namespace vorentis {

/// A number for a drawing program or a plotter, neither of which reads an exponent. It has the sign position
/// of `number_text` and at most `digits` significant digits, or as many as stand before the point: " 12.5",
/// "-.07529619". Below 10^-`digits` it is rounded to that decimal.
/// Error 6 for a NaN or an infinity.
std::string plain_number(double value, int digits = 7);

}  // namespace vorentis
