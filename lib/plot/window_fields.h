#pragma once

// The fields of the plot settings window: where they stand, what they take, and where the keys lead.

#include <array>
#include <map>
#include <string>
#include <variant>

#include "lib/project/plot_settings.h"
#include "platform/keys.h"

namespace vorentis {

enum class PlotItem {
    none,
    start,
    end,
    format,
    long_grid,
    trans_grid,
    horizontal,
    vertical,
    length,
    width,
    height,
    spacing,
    min_spacing,
    shift,
    surface_list,
};

/// The keys that leave a field, in the order of `WindowField::moves`.
constexpr std::array moving_keys{keys::enter, keys::down, keys::up, keys::right, keys::left};

struct WindowField {
    std::variant<double PLOTPARM::*, int PLOTPARM::*, bool PLOTPARM::*> value;
    int row = 0;
    int label_column = 0;
    std::string label;  ///< a mask that takes the value
    int column = 0;
    int digits = 0;
    int decimals = 0;
    double low = 0;
    double high = 0;
    std::array<PlotItem, moving_keys.size()> moves{};
};

using WindowFields = std::map<PlotItem, WindowField>;

WindowFields plotter_fields(const COMVAR& state);
/// A host program sets the scales and sizes itself, and leaves the user only the stations and the shift.
WindowFields dxf_fields(const COMVAR& state);

}  // namespace vorentis
