/*
 * Holds the menu and the plotter models as fixed tables. A choice carries the program to start and
 * its FUNCODE, or just a kind where neither applies. Both tables are built on the first call and
 * last until the program ends, so references to their entries stay valid.
 */
#include "standins/klmenu/choices.h"

#include <algorithm>

namespace vorentis::klmenu {

// A negative FUNCODE marks the file version of a listing, as -3 beside 3 for the catch points.
// Doubling for the survey's sections keeps that sign: -1 becomes -2. The `plot` line names no
// program, because that comes from the plotter.
const std::vector<Group>& groups() {
    using enum Choice::Kind;
    static const std::vector<Group> menu{
        {"PROJECT", {{"OPEN OR START A PROJECT", open_project}, {"PRINTER AND PLOTTER", settings}}},
        {"TERRAIN DATA",
         {{"SURFACE LIBRARIES", program, "KLLAYR", 1},
          {"SURVEY ALIGNMENT", program, "KLHORZ", 2},
          {"CROSS-SECTIONS", on_section_set, "KLFDAT", 1},
          {"CROSS-SECTIONS FROM A CONTOUR MAP", program, "KLZHVP", 1},
          {"TRANSLATE DATA IN OR OUT", program, "KLTRAN", 0},
          {"CHANGE MNOP", program, "KLLAYR", 2}}},
        {"DESIGN",
         {{"DESIGN ALIGNMENT", program, "KLHORZ", 1},
          {"PROCESS ALIGNMENT", program, "KLDTMP", 1},
          {"TEMPLATES", program, "KLTEMP", 1},
          {"TEMPLATE LOCATIONS", program, "KLTLOC", 1},
          {"DESIGN PROFILE", program, "KLCURV", 1},
          {"DITCH PROFILES", program, "KLDTCH", 1},
          {"RIGHT OF WAY", program, "KLROFW", 1},
          {"RECOMPUTE RIGHT OF WAY", program, "KLROFW", 2},
          {"PROCESS DESIGN ELEMENTS", program, "KLROFW", 3}}},
        {"QUANTITIES",
         {{"VOLUMES AND MASS DIAGRAM ON SCREEN", program, "KLQUAN", 1},
          {"VOLUME REPORT TO PRINTER", program, "KLQUAN", 2},
          {"VOLUME REPORT TO FILE", program, "KLQUAN", 3},
          {"MASS DIAGRAM TO DXF FILE", program, "KLQUAN", 4}}},
        {"LISTINGS",
         {{"DESIGN DATA TO PRINTER", program, "KLHCOP", 1},
          {"CROSS-SECTIONS TO PRINTER", on_section_set, "KLPRNT", 1},
          {"CROSS-SECTIONS TO FILE", on_section_set, "KLPRNT", -1},
          {"CATCH POINTS TO PRINTER", program, "KLPRNT", 3},
          {"CATCH POINTS TO FILE", program, "KLPRNT", -3}}},
        {"DRAWINGS",
         {{"CROSS-SECTIONS ON SCREEN", on_section_set, "KLSPLT", 1},
          {"CROSS-SECTION SHEETS TO PLOTTER", plot, "", 1},
          {"CROSS-SECTION SHEETS TO DXF FILES", on_section_set, "KLPLT2", 1},
          {"PLAN AND PROFILE TO DXF FILE", program, "KLDXFP", 1}}},
    };
    return menu;
}

// The first entry doubles as the default for an unknown code, so putting another model in front
// changes what is offered then.
const std::vector<Plotter>& plotters() {
    // Only the DM/PL program reads the model code; the other two codes are the menu's own.
    static const std::vector<Plotter> models{
        {"HP-GL", 1, "KLPLT3"},           {"DM/PL 10041", 10041, "KLPLT1"}, {"DM/PL 10042", 10042, "KLPLT1"},
        {"DM/PL 10051", 10051, "KLPLT1"}, {"DM/PL 10052", 10052, "KLPLT1"}, {"IOLINE", 33700, "KLPLT1"},
        {"MOVECODE", 2, "KLPLT4"},
    };
    return models;
}

int plotter_index(float PLOTTERID) {
    // Comparing floats for equality works here because the codes are whole numbers small enough
    // for a float to hold exactly. 10051 gives index 3; a code not in the table gives 0.
    const auto model = std::ranges::find(plotters(), PLOTTERID, &Plotter::PLOTTERID);
    return model == plotters().end() ? 0 : static_cast<int>(model - plotters().begin());
}

}  // namespace vorentis::klmenu
