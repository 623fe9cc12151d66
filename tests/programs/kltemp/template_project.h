#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "lib/project/project_file.h"
#include "lib/project/surface_modes.h"
#include "lib/templates/template_files.h"
#include "programs/kltemp/kltemp.h"
#include "tests/programs/klcoor/test_road.h"
#include "tests/support/typing.h"
#include "tests/support/workspace.h"

namespace vorentis::kltemp {

/// A project without sections, with these layers under the ground and these design surfaces.
class TemplateProject : public Workspace {
public:
    TemplateProject(const std::vector<std::string>& layers, const std::vector<std::string>& design_surfaces) {
        for (const std::string& name : layers) project.add_surface(SurfaceClass::original, {name});
        for (const std::string& name : design_surfaces) project.add_surface(SurfaceClass::design, {name});
        const bool overbreak = std::ranges::count(design_surfaces, "OVERBREAK") > 0;
        shape = {project.ND - (overbreak ? 1 : 0), project.NO, overbreak};
        std::vector<MODEREC> modes;
        for (int surface = 1; surface <= project.NS(); ++surface) modes.push_back({.colour = 1 + surface});
        ProjectUpdate update(files);
        PROJSAVE(update, project);
        write_modes(update, modes);
        update.commit();
    }

    /// Runs KLTEMP on a script that ends on the library screen.
    Outcome edit(const std::string& script) {
        Outcome outcome = run(KLTEMP, script + "\nexpect TEMPLATE LIBRARY\ntype E");
        EXPECT_EQ(outcome.next, "KLMENU") << outcome.screen;
        return outcome;
    }

    TEMPLATE stored(int number) { return READTEMP(files, number, shape); }

    void store(int number, const TEMPLATE& design) {
        std::vector<TMPLREC> list = read_template_list(files);
        list.push_back({number, "ROAD " + std::to_string(number)});
        ProjectUpdate update(files);
        WRITETEMP(update, number, design);
        SAVELIST(update, list);
        update.commit();
    }

    Project project = empty_project(40);
    TemplateShape shape;
};

/// "x,y,code" for each point, to four decimals at most.
inline std::string text_of(const TemplateLine& line) {
    const auto rounded = [](double value) { return static_cast<float>(std::round(value * 1e4) / 1e4); };
    std::string text;
    for (const TMPLPOINT& point : line) text += written_line(rounded(point.x), rounded(point.y), point.code);
    std::erase(text, '\r');
    std::ranges::replace(text, '\n', ' ');
    return trimmed(text);
}

/// "H/V@depth" for each slope.
inline std::string text_of(const SlopeTable& slopes) {
    std::string text;
    for (const SIDESLOPE& slope : slopes) {
        text += fixed_text(1 / std::tan(slope.angle), 1) + "@" + fixed_text(slope.max_depth, 0) + " ";
    }
    return trimmed(text);
}

/// The keys for a template of PAVEMENT, BASE and SUBGRADE with OVERBREAK, over CLAY and ROCK, up to the point editor.
inline const std::string highway_keys =
    typing("A1,HIGHWAY,0,") +
    // A lane by width and grade, a shoulder by its differences, a foreslope by H/V and drop, the ditch by coordinates.
    typing("12,") + "key DOWN" + typing("-2,2,6,-.24,,") + "key DOWN DOWN LEFT" + typing("-4,-3,3,") + "key LEFT" +
    typing("34,-3.48,4,") + typing("S") + "expect SPECIAL SLOPE IN ROCK" + typing("Y.25,") +
    "expect SPECIAL SLOPE IN CLAY" + typing("N") + "key DOWN" + typing(",3,2,8,4,4,") + "expect UNLIMITED\nkey RIGHT" +
    typing("100,") + "expect OVERBREAK DISTANCE" + typing("1.5,") + "expect POINT EDIT" +
    // The base closes with a vertical face; the subgrade is prolonged to the foreslope.
    typing("N.5,12,-.24,,C") + typing("0,N1.5,10,-.2,,E") + typing("F2,-.5,,S") + "key DOWN" + typing(",-4,-2,") +
    "expect MIRROR RIGHT SIDE TO LEFT" + typing(",");

}  // namespace vorentis::kltemp
