#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// The editor of the stations at which the templates apply.
extern const Program KLTLOC;

}  // namespace vorentis
