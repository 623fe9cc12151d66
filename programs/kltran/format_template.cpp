/*
 * Splits a template into runs, judges whether it says enough to place a point, and ties certain
 * library entries to special behaviour. The tie is made by name in built_in(), on which
 * station_grain() and the unit factors rest. A grain then tells what is left of a station once the
 * format has written it.
 */
#include "programs/kltran/format_template.h"

#include <array>
#include <cmath>
#include <utility>

namespace vorentis::kltran {

double whole_units(double value, double unit) { return std::trunc(std::round(value / unit * 1e6) / 1e6); }

double StationGrain::written(double station) const {
    // In hundredths, 1234.567 becomes 1234.56 where the format cuts and 1234.57 where it rounds.
    const double places = cuts ? whole_units(station, place) : std::round(station / place);
    return places * place;
}

bool is_field_letter(char character) { return has_field("SERDPNLIO", character); }

std::vector<Run> FMTRUNS(std::string_view layout) {
    std::vector<Run> runs;
    for (const char character : layout) {
        if (runs.empty() || runs.back().character != character) runs.push_back({character, 0});
        ++runs.back().width;
    }
    // Equal neighbours share a run, so all trailing blanks are one run and a single removal is
    // enough.
    if (!runs.empty() && runs.back().character == ' ') runs.pop_back();
    return runs;
}

bool FMTCHECK(std::string_view layout) {
    using namespace field;
    const auto has = [&](char letter) { return has_field(layout, letter); };
    return (has(station) || has(descriptor)) && (has(offset) || (has(northing) && has(easting) && has(descriptor))) &&
           (has(elevation) || (has(instrument_height) && has(rod)));
}

BuiltIn Format::built_in() const {
    constexpr std::array<std::pair<std::string_view, BuiltIn>, 7> by_name{{
        {"QVT", BuiltIn::qvt},
        {"OMBRELL", BuiltIn::ombrell},
        {"ARNDT, SOLOVAY - KIRWEN", BuiltIn::arndt},
        {"TERRAMEND", BuiltIn::terramend},
        {"TENNESSEE D.O.T.", BuiltIn::tennessee},
        {"ILLINOIS D.O.T.", BuiltIn::illinois},
        {"LIETZ DATA TRANSFER", BuiltIn::lietz},
    }};
    // The flag wins over the name. Any other entry must match a name exactly, so renaming one can
    // change its kind.
    if (exchange) return BuiltIn::exchange;
    for (const auto& [known, kind] : by_name)
        if (name == known) return kind;
    return BuiltIn::none;
}

std::optional<StationGrain> Format::station_grain() const {
    constexpr double hundredth = 0.01;
    switch (built_in()) {
    // Their columns hold whole hundredths, and the own writers cut what lies beyond.
    case BuiltIn::qvt:
    case BuiltIn::ombrell:
    case BuiltIn::arndt: return StationGrain{hundredth, true};
    // A whole number of hundredths, which its template writes rounded.
    case BuiltIn::tennessee: return StationGrain{hundredth, false};
    default: return std::nullopt;
    }
}

}  // namespace vorentis::kltran
