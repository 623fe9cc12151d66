#pragma once

#include "lib/frame/frame.h"

namespace vorentis {

/// Choices that stand under each other, evenly spaced. The last one is the way out.
struct RowMenu {
    int first_row;
    int row_step;
    int choices;
    int marker_column;
};

/// Moves a marker with Up and Down, and returns the choice, from 0, at Enter. "E" is the last choice.
int pick_row(Frame& frame, const RowMenu& menu);

}  // namespace vorentis
