/*
 * Builds the tables that drive the plot settings window: for each field its place, mask, limits,
 * the PLOTPARM member it fills and where the leaving keys lead. plotter_fields makes the full set
 * and add_moves links it. dxf_fields starts from that set, moves it down and then either cuts the
 * links to the surface list or, in a host run, has host_fields pick three fields and link them
 * anew. The tables hold member pointers, not values, so they are not tied to one PLOTPARM.
 */
#include "lib/plot/window_fields.h"

namespace vorentis {
namespace {

using enum PlotItem;

// Enter visits the fields one after another, while the arrows follow the two columns on the
// screen: from vertical, Enter goes over to length in the right column, but Down leaves for
// surface_list. That item is only a destination and has no entry in the map.
void add_moves(WindowFields& fields) {
    // clang-format off
    //                           Enter        Down          Up           Right        Left
    fields[start].moves       = {end,         format,       none,        end,         none};
    fields[end].moves         = {format,      length,       none,        none,        start};
    fields[format].moves      = {long_grid,   long_grid,    start,       length,      none};
    fields[long_grid].moves   = {trans_grid,  trans_grid,   format,      height,      none};
    fields[trans_grid].moves  = {horizontal,  horizontal,   long_grid,   spacing,     none};
    fields[horizontal].moves  = {vertical,    vertical,     trans_grid,  min_spacing, none};
    fields[vertical].moves    = {length,      surface_list, horizontal,  shift,       none};
    fields[length].moves      = {width,       width,        end,         none,        format};
    fields[width].moves       = {height,      height,       length,      none,        none};
    fields[height].moves      = {spacing,     spacing,      width,       none,        long_grid};
    fields[spacing].moves     = {min_spacing, min_spacing,  height,      none,        trans_grid};
    fields[min_spacing].moves = {shift,       shift,        spacing,     none,        horizontal};
    fields[shift].moves       = {surface_list, surface_list, min_spacing, none,       vertical};
    // clang-format on
}

// Expects the rows as dxf_fields has moved them: shift keeps its row 18, while start and end go
// from 11 to 13. The links are replaced as a whole, since the old ones lead to fields that are
// left out here.
WindowFields host_fields(WindowFields& all) {
    all[start].row = all[end].row = 13;
    all[shift].label_column = 28;
    all[shift].column = 46;
    all[start].moves = {end, shift, none, end, none};
    all[end].moves = {shift, shift, none, none, start};
    all[shift].moves = {shift, none, end, none, start};
    return {{start, all[start]}, {end, all[end]}, {shift, all[shift]}};
}

}  // namespace

WindowFields plotter_fields(const COMVAR& state) {
    // Both units are two characters wide, so the labels and value columns fit either system.
    const std::string ground = state.in_feet() ? "FT" : "M ";
    const std::string paper = state.in_feet() ? "IN" : "CM";
    const std::string scale = "SCALE: 1 " + paper + "= ### " + ground;
    const int decimals = state.DECIMALS;
    // The minus sign takes one of the six places before the point, hence one digit fewer below
    // zero.
    constexpr double first = -99999.999;
    constexpr double last = 999999.999;
    using P = PLOTPARM;
    WindowFields fields{
        {start, {&P::starting_station, 4, 12, "STARTING STATION: " + state.STAFMT, 31, 6, decimals, first, last}},
        {end, {&P::ending_station, 4, 44, "ENDING STATION: " + state.STAFMT, 61, 6, decimals, first, last}},
        {format, {&P::portrait, 6, 9, "PLOTTING FORMAT:     (L/P)", 27}},
        {long_grid, {&P::long_grid_factor, 8, 7, "LONG. GRID FACTOR: #.####", 26, 1, 4, 0.1, 9.9999}},
        {trans_grid, {&P::trans_grid_factor, 9, 6, "TRANS. GRID FACTOR: #.####", 26, 1, 4, 0.1, 9.9999}},
        {horizontal, {&P::horizontal_scale, 10, 8, "HORIZONTAL " + scale, 32, 3, 0, 1, 999}},
        {vertical, {&P::vertical_scale, 11, 10, "VERTICAL " + scale, 32, 3, 0, 1, 999}},
        {length, {&P::sheet_length, 6, 50, "SHEET LENGTH: ###.# " + paper, 64, 3, 1, 0.1, 999.9}},
        {width, {&P::column_width, 7, 50, "COLUMN WIDTH: ###.# " + paper, 64, 3, 1, 0.1, 999.9}},
        {height, {&P::column_height, 8, 49, "COLUMN HEIGHT: ###.# " + paper, 64, 3, 1, 0.1, 999.9}},
        {spacing, {&P::column_spacing, 9, 48, "COLUMN SPACING:  ##.# " + paper, 65, 2, 1, 0, 99.9}},
        {min_spacing, {&P::min_section_spacing, 10, 45, "MIN X-SEC SPACING:  ##.# " + paper, 65, 2, 1, 0, 99.9}},
        {shift, {&P::centre_line_shift, 11, 46, "CENTERLINE SHIFT: ##### " + ground, 64, 5, 0, -9999, 99999}},
    };
    add_moves(fields);
    return fields;
}

WindowFields dxf_fields(const COMVAR& state) {
    WindowFields fields = plotter_fields(state);
    for (auto& entry : fields) entry.second.row += 7;
    if (state.host_run()) return host_fields(fields);
    // There is no surface list to go to here: Down has no target from vertical, and Enter on shift
    // stays there.
    fields[vertical].moves = {length, none, horizontal, shift, none};
    fields[shift].moves = {shift, none, min_spacing, none, vertical};
    return fields;
}

}  // namespace vorentis
