#pragma once

#include <string_view>

#include "lib/frame/frame.h"

namespace vorentis::kldtmp {

/// The screen that says how far the processing has come.
class Progress {
public:
    explicit Progress(Frame& frame);

    void modelling();
    void generating();
    void surface(std::string_view name);
    void station(double station);
    void searching();
    void sorting();
    void converting();
    void resolving();
    void resolving(double station);

private:
    Frame& frame_;
};

}  // namespace vorentis::kldtmp
