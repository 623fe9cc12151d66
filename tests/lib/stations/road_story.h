#pragma once

// A road taken through the real programs, by keys. It runs north for 400 feet, level at elevation 100, through a
// hillside that rises to the east; so each cut has a closed form.

#include <gmock/gmock.h>

#include "lib/project/surface_modes.h"
#include "tests/programs/klcoor/test_road.h"
#include "tests/support/typing.h"

namespace vorentis {

class RoadStory : public testing::Test {
protected:
    static constexpr double rise = 0.05;

    /// A project with its template, profile and survey alignment, along the easting 1000, but without sections.
    explicit RoadStory(const std::vector<SURFROW>& materials = {{"EARTH"}}) {
        const TestRoad road(materials);
        road.store(work);
        ProjectUpdate update(work.files);
        write_modes(update, std::vector<MODEREC>(road.project.NS()));
        update.commit();
        run("KLHORZ", 2, typing("A,5000,1000,AZ,0D,400,,EE"));
    }

    static double ground_at(double easting) { return 105 + rise * (easting - 1000); }

    /// The cubic yards cut for a bed 24 wide with 2:1 slopes, so deep at the centre line.
    static auto IsCutOf(double depth) {
        const double area = std::pow(12 + 2 * depth, 2) / (2 * (1 - 4 * rise * rise)) - 72;
        return testing::DoubleNear(area * 400 / 27, 2);
    }

    /// Starts a program as the menu does, and expects to come back to the menu.
    void run(const std::string& program, int function, const std::string& script) {
        work.state.FUNCODE = function;
        work.state.TWOALIGN = work.files.exists("SDP") ? 1 : 0;
        const ConsoleRun result = work.run_console(program, script + Workspace::leave_menu);
        if (result.status != 0) throw std::runtime_error(program + ": " + result.errors);
    }

    void move_design_to(int easting) {
        const std::string at = std::to_string(easting);
        run("KLHORZ", 1,
            (work.files.exists("NAG") ? "" : "type Y") + typing(",,," + at + ",,,,E") +
                "expect YOU MUST FIRST PRO-\nkey SPACE");
    }

    /// Processes the design elements first.
    double cut_volume(const std::string& material_keys = "") {
        run("KLROFW", 3, range_keys(0, 400));
        return reported_cut(material_keys);
    }

    /// The total cut of the volume report.
    double reported_cut(const std::string& material_keys) {
        run("KLQUAN", 3, material_keys + range_keys(0, 400) + "type N");
        TextReader report(work.disk.read(work.files.path("VOL", ".TXT")));
        std::vector<std::string> lines;
        while (report.has_value()) lines.push_back(report.line());
        // The last station's line comes after that of its volumes: cut, fill, then the sum of the cut.
        TextReader volumes(lines.at(lines.size() - 2));
        volumes.number();
        volumes.number();
        return volumes.number();
    }

    Workspace work;
};

}  // namespace vorentis
