#pragma once

#include <string>

#include "console/failure.h"
#include "console/front_end.h"
#include "platform/descriptor.h"
#include "platform/shared_block.h"

namespace vorentis::console {

/// A `SharedBlock` in memory that the programs can map too.
class SharedMemory {
public:
    SharedMemory();
    ~SharedMemory();

    SharedBlock& block() const { return *block_; }
    const Descriptor& file() const { return file_; }

private:
    Descriptor file_;
    SharedBlock* block_;
};

/// Starts a program as from DOS, and serves it and those it chains until the last one ends. A program that dies
/// of a signal is followed by its error program. A run that fails is a `Failure`.
Status supervise(const SharedMemory& memory, FrontEnd& front_end, const std::string& program);

}  // namespace vorentis::console
