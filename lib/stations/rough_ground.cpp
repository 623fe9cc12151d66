/*
 * Builds the message for a station thinned by slope alone, with the station masked and the text
 * centred.
 */
#include "lib/stations/rough_ground.h"

#include "lib/frame/prompts.h"

namespace vorentis {

void report_rough_ground(Frame& frame, double station) {
    const std::string text = "STATION " + masked(frame.state.STAFMT, station) + ": OVER 999 POINTS, THINNED BY SLOPE";
    notice(frame, 23, (82 - static_cast<int>(text.size())) / 2, text);
}

}  // namespace vorentis
