#pragma once

// A format template describes one line of an ASCII file: letters name the fields, all else is a delimiter.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorentis::kltran {

constexpr int template_length = 254;

namespace field {
constexpr char station = 'S';
constexpr char easting = 'E';
constexpr char rod = 'R';
constexpr char descriptor = 'D';
constexpr char point_number = 'P';
constexpr char northing = 'N';
constexpr char elevation = 'L';
constexpr char instrument_height = 'I';
constexpr char offset = 'O';
}  // namespace field

bool is_field_letter(char character);

/// Consecutive equal characters of a template: one field, or one delimiter.
struct Run {
    char character;
    int width;
    bool operator==(const Run&) const = default;

    bool is_field() const { return is_field_letter(character); }
};

/// The template as runs, without its trailing blanks.
std::vector<Run> FMTRUNS(std::string_view layout);

inline bool has_field(std::string_view layout, char letter) { return layout.find(letter) != std::string_view::npos; }

/// Whether a template says enough about each point: its section, its offset and its elevation.
bool FMTCHECK(std::string_view layout);

/// The formats that have readers or writers of their own. All others go by their templates.
enum class BuiltIn { none, exchange, qvt, ombrell, arndt, terramend, tennessee, illinois, lietz };

/// The integer part of a value counted in `unit`s, as a format with a fixed last place writes it: 795.257 in
/// hundredths is 79525. The count is first rounded to a millionth, far below any digit that a project's value has,
/// so that 700.29 - 700, a hair below 0.29 in binary, still counts 29 hundredths.
double whole_units(double value, double unit);

/// How finely a format writes stations: its last place, and whether it cuts the digits beyond it or rounds them.
struct StationGrain {
    double place;
    bool cuts;

    /// The station as the format writes it.
    double written(double station) const;
};

/// What one of the project's units is in a file's numbers: some formats count in hundredths or tenths.
struct FileUnits {
    double station = 1;
    double length = 1;  ///< of offsets and elevations; instrument heights are in the project's units
};

/// An entry of the translator library.
struct Format {
    std::string name;
    std::string layout;     ///< the template
    bool exchange = false;  ///< the system's own format, which is always the first entry
    bool operator==(const Format&) const = default;

    BuiltIn built_in() const;
    /// The two highway departments write stations in hundredths, offsets and elevations in tenths.
    double station_factor() const { return built_in() == BuiltIn::tennessee ? 100 : 1; }
    double length_factor() const { return in_tenths() ? 10 : 1; }
    bool in_tenths() const { return built_in() == BuiltIn::tennessee || built_in() == BuiltIn::illinois; }
    FileUnits units() const { return {station_factor(), length_factor()}; }
    /// Nothing for a format that writes as many digits of a station as its field has room for.
    std::optional<StationGrain> station_grain() const;
};

}  // namespace vorentis::kltran
