/*
 * Supplies default plot settings and carries settings to and from the "PLT" file. The file is a
 * sequence of values without names, so read_plot_settings and write_plot_settings must keep the
 * same order: the values for the sheet first, then three for each surface. Values are checked as
 * they are read, so a caller gets either complete settings or an error.
 */
#include "lib/project/plot_settings.h"

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

double read_within(TextReader& reader, double low, double high) {
    const double value = reader.number();
    require(value >= low && value <= high);
    return value;
}

char read_one_of(TextReader& reader, std::string_view accepted) {
    const std::string text = reader.text();
    // The size is tested first, so front is not called on empty text.
    require(text.size() == 1 && accepted.find(text.front()) != std::string_view::npos);
    return text.front();
}

SurfacePen read_pen(TextReader& reader) {
    SurfacePen pen;
    pen.selected = reader.integer(0, 1) == 1;
    pen.pen = read_one_of(reader, "0123456789") - '0';
    pen.line_type = read_one_of(reader, "0123456789H");
    return pen;
}

}  // namespace

SurfacePen default_pen(SurfaceClass kind) { return {.line_type = kind == SurfaceClass::original ? '0' : 'H'}; }

PLOTPARM default_plot_settings(const Project& project, bool feet) {
    // Members not named here, such as the grid factors, keep the defaults of PLOTPARM, which are
    // those for feet. The section spacing of 8 cm makes four sheet units, as do the 4 inches
    // there.
    const PLOTPARM metric{.horizontal_scale = 2,
                          .vertical_scale = 1,
                          .sheet_length = 80,
                          .column_width = 80,
                          .column_height = 54,
                          .min_section_spacing = 8};
    PLOTPARM settings = feet ? PLOTPARM{} : metric;
    for (int surface = 1; surface <= project.NS(); ++surface)
        settings.surfaces.push_back(default_pen(project.class_of(surface)));
    return settings;
}

PLOTPARM read_plot_settings(const DataFiles& files, const Project& project) {
    TextReader reader = files.open("PLT");
    PLOTPARM settings;
    settings.portrait = read_one_of(reader, "LP") == 'P';
    // The limits from here on are those of the window, rounded outward where it has decimals:
    // 9.9999 becomes 10, and 999.9 becomes 1000.
    settings.long_grid_factor = read_within(reader, 0.1, 10);
    settings.trans_grid_factor = read_within(reader, 0.1, 10);
    settings.horizontal_scale = reader.integer(1, 999);
    settings.vertical_scale = reader.integer(1, 999);
    settings.sheet_length = read_within(reader, 0.1, 1000);
    settings.column_width = read_within(reader, 0.1, 1000);
    settings.column_height = read_within(reader, 0.1, 1000);
    settings.column_spacing = read_within(reader, 0, 100);
    settings.min_section_spacing = reader.integer(0, 100);
    settings.starting_station = read_within(reader, -1e5, 1e6);
    settings.ending_station = read_within(reader, -1e5, 1e6);
    settings.centre_line_shift = read_within(reader, -9999, 99999);
    // The count comes from the project, so that must be loaded first and agree with the file.
    for (int surface = 1; surface <= project.NS(); ++surface) settings.surfaces.push_back(read_pen(reader));
    return settings;
}

void write_plot_settings(ProjectUpdate& update, const PLOTPARM& settings) {
    // The stations are not cut to single precision: 123456.789 has nine digits, and a single holds
    // about seven.
    std::string contents = written_line(
        settings.portrait ? "P" : "L", to_single(settings.long_grid_factor), to_single(settings.trans_grid_factor),
        settings.horizontal_scale, settings.vertical_scale, to_single(settings.sheet_length),
        to_single(settings.column_width), to_single(settings.column_height), to_single(settings.column_spacing),
        settings.min_section_spacing, settings.starting_station, settings.ending_station,
        to_single(settings.centre_line_shift));
    // The pen number goes out as text, because read_pen reads it back as text.
    for (const SurfacePen& pen : settings.surfaces)
        contents += written_line(pen.selected, std::to_string(pen.pen), std::string(1, pen.line_type));
    update.write("PLT", contents);
}

}  // namespace vorentis
