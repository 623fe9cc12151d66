#pragma once

#include "platform/video_hardware.h"

namespace vorentis {

/// Initialises the display adapters, and leaves the screen in 80 x 25 colour text.
void VIDINIT(VideoHardware& hardware);

}  // namespace vorentis
