#pragma once

#include "platform/error.h"

namespace vorentis {

/// The number of the error that an action raises; 0 when it raises none.
int error_of(auto action) {
    try {
        action();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

}  // namespace vorentis
