#pragma once

#include "console/front_end.h"
#include "platform/shared_block.h"

/// The window module's one entry. The caller owns the result, which is null when no display can be opened.
extern "C" vorentis::console::FrontEnd* vorentis_open_window(vorentis::SharedBlock& block);
