/*
 * Builds the template library for the frame and hands it to the library screen.
 */
#include "programs/kltemp/kltemp.h"

#include "programs/kltemp/library_screen.h"

namespace vorentis {

const Program KLTEMP{8, [](Frame& frame) {
                         kltemp::Library library(frame);
                         kltemp::TEMPLIB(frame, library);
                     }};

}  // namespace vorentis
