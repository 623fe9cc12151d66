/*
 * Estimates how wide a text will be and decides how each kind of drawing letters its texts. A
 * drawing first obtains a Lettering, whose style and width table follow from the shared state.
 * Widths are summed in whole units of that table and divided by its capital height, so the result
 * fits a text of height 1 and scales with any other height.
 */
#include "lib/dxf/lettering.h"

#include <cmath>

namespace vorentis {
namespace {

constexpr LetterWidths coarse_widths{6, 2, 6, 6, 4, 5, 6, 2, 0, 0};
constexpr LetterWidths fine_widths{21, 11, 19, 26, 16, 20, 20, 9, 0, 0};
constexpr LetterWidths coarse_sheet_widths{6, 2, 6, 6, 4, 5, 6, 4, 0, 2};
constexpr LetterWidths fine_sheet_widths{21, 10, 19, 26, 16, 20, 20, 18, 1, 6};

int width_of(char character, const LetterWidths& widths) {
    switch (character) {
    case '.': return widths.point;
    case ' ': return widths.blank;
    case '+':
    case '-': return widths.sign;
    case '1': return widths.one;
    case '0': return widths.zero;
    default: return widths.other;
    }
}

// With `coarse_widths`, "12.50" aligned on its decimal point counts 4 for the "1", 6 for the "2"
// and 0 into the point: 10 units, or 10/6 of the height.
int width_in_units(std::string_view text, Justify justify, const LetterWidths& widths) {
    int sum = 0;
    for (const char character : text) {
        if (character == '+' && justify == Justify::on_plus_sign) return sum + widths.into_plus_sign;
        if (character == '.' && justify == Justify::on_decimal_point) return sum + widths.into_point;
        sum += width_of(character, widths);
    }
    // A text that lacks the sign it is aligned on also ends here, measured over its whole length.
    return sum - widths.last_gap;
}

bool host_wants_standard_style(const COMVAR& state) { return state.host_run() && state.DXFSTYLE != 0; }

// In a host run a drawing has either the standard style or snapped heights, not both; outside a
// host run it has neither.
std::optional<double> host_scale(const COMVAR& state, double scale) {
    if (state.host_run() && state.DXFSTYLE == 0) return scale;
    return std::nullopt;
}

}  // namespace

double estimated_width(std::string_view text, Justify justify, const LetterWidths& widths) {
    return static_cast<double>(width_in_units(text, justify, widths)) / widths.height;
}

// A height halfway between two sizes takes the larger: 110 lies midway between 100 and 120 and
// gives 120. Heights beyond either end of the table give its first or last size.
int nearest_lettering_size(double thousandths) {
    const double wanted = std::nearbyint(thousandths);
    std::size_t i = 0;
    while (i + 1 < lettering_sizes.size() && wanted >= (lettering_sizes[i] + lettering_sizes[i + 1]) / 2.0) ++i;
    return lettering_sizes[i];
}

std::string lettering_style(int size) { return "L" + std::to_string(size); }

Lettering mass_diagram_lettering(const COMVAR& state, double scale) {
    if (host_wants_standard_style(state)) return {"STANDARD", fine_widths};
    return {"LEROY", coarse_widths, host_scale(state, scale)};
}

Lettering section_sheet_lettering(const COMVAR& state, double scale) {
    const bool standard = host_wants_standard_style(state);
    return {.style = standard ? "STANDARD" : "LEROY",
            .widths = standard ? coarse_sheet_widths : fine_sheet_widths,
            .host_scale = host_scale(state, scale),
            .plus_sign_code = Justify::middle,
            .writes_angle = false};
}

Lettering plan_and_profile_lettering() { return {"LEROY", fine_widths}; }

}  // namespace vorentis
