/*
 * Shows two messages of section generation: a passing notice on rough ground, and a window that
 * lists stations about to be lost and returns the user's answer. The window saves what it covers
 * and puts it back before the answer is returned.
 */
#include "lib/stations/generation_notices.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/klulib/frames.h"

namespace vorentis {
namespace {

// Below the program's title, which stays whole.
constexpr TextBox loss_box{10, 6, 23, 75};
constexpr int stations_a_row = 5;
constexpr int rows_of_stations = 5;
constexpr int station_width = 13;

}  // namespace

void report_rough_ground(Frame& frame, double station) {
    const std::string text = "STATION " + masked(frame.state.STAFMT, station) + ": OVER 999 POINTS, THINNED BY SLOPE";
    // Centres the text: 60 characters start at column 11 and end at column 70.
    notice(frame, 23, (82 - static_cast<int>(text.size())) / 2, text);
}

bool confirm_loss_of_stations(Frame& frame, const std::vector<double>& stations) {
    const WINBUF covered = MAKEWIND(frame.screen, loss_box, frame.state.HICOLOR, frame.state.BGCOLOR);
    const int left = loss_box.left + 3;
    frame.say(loss_box.top + 2, left, "THE NEW GROUND DOES NOT REACH THESE STATIONS, WHICH WILL BE");
    frame.say(loss_box.top + 3, left, "DELETED WITH THEIR DESIGN AND ACTUAL CROSS-SECTIONS:");
    // The last place says how many more there are, when they do not all fit.
    const int places = stations_a_row * rows_of_stations;
    // There are 25 places: 25 stations are all shown, while 30 leave 24 shown and the last place
    // reading AND 6 MORE.
    const int shown = std::ssize(stations) > places ? places - 1 : static_cast<int>(stations.size());
    const int first_row = loss_box.top + 5;
    // Filled row by row: k = 7 falls in the second row, third column.
    for (int k = 0; k < shown; ++k)
        frame.say(first_row + k / stations_a_row, left + station_width * (k % stations_a_row),
                  masked(frame.state.STAFMT, stations[k]));
    if (shown < std::ssize(stations))
        frame.say(first_row + rows_of_stations - 1, left + station_width * (stations_a_row - 1),
                  " AND " + std::to_string(stations.size() - shown) + " MORE");
    const bool yes = ask_yes_no(frame, loss_box.bottom - 2, left, "DELETE THEM AND GO ON? (Y/N) ", false);
    KILLWIND(frame.screen, covered);
    return yes;
}

}  // namespace vorentis
