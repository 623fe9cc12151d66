#pragma once

// A DXF text carries its start as well as the point it is aligned on, so its width has to be estimated.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/comvar.h"

namespace vorentis {

/// Which place of a text stands on its point. The first four are the codes of the DXF format.
enum class Justify { left = 0, centre = 1, right = 2, middle = 4, on_plus_sign = 6, on_decimal_point = 7 };

/// The widths of a font's characters, each with the gap behind it.
struct LetterWidths {
    int height;  ///< of a capital, in the same units
    int point, blank, sign, one, zero, other;
    int into_plus_sign;  ///< what a plus sign counts when the text is aligned on it
    int into_point;      ///< the same for a decimal point
    int last_gap;        ///< taken off when the text is aligned on its middle or its end
};

/// The width of a text of height 1, up to the sign that it is aligned on, if any.
double estimated_width(std::string_view text, Justify justify, const LetterWidths& widths);

/// The host's standard lettering sizes, in thousandths of the drawing scale. Each has a style of its own, "L" and
/// the size: L175.
inline constexpr std::array lettering_sizes{40, 50, 60, 80, 100, 120, 140, 175, 200, 240, 290, 350, 425, 500};

/// The host's standard lettering size nearest to a height, both in thousandths of the drawing scale.
int nearest_lettering_size(double thousandths);
std::string lettering_style(int size);

/// How one kind of drawing letters its texts.
struct Lettering {
    std::string style;
    LetterWidths widths;
    /// The drawing scale, when heights snap to the host's sizes; each size then has a style of its own.
    std::optional<double> host_scale;
    /// The code written for a text that is aligned on its plus sign.
    Justify plus_sign_code = Justify::right;
    bool writes_angle = true;
};

Lettering mass_diagram_lettering(const COMVAR& state, double scale);
Lettering section_sheet_lettering(const COMVAR& state, double scale);
Lettering plan_and_profile_lettering();

}  // namespace vorentis
