#pragma once

// The labels of the transition-control codes, in four pages.

#include "lib/graphics/canvas.h"
#include "lib/templates/template_files.h"

namespace vorentis::kltemp {

/// The editor of the label library, which it writes at END EDIT.
void TCLIBEDIT(Frame& frame, ControlLabels& labels);

/// Lets the user leaf through the labels, over a picture that the caller then draws again.
void view_labels(Canvas& canvas, const ControlLabels& labels);

}  // namespace vorentis::kltemp
