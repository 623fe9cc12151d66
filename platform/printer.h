#pragma once

#include <string_view>

#include "platform/descriptor.h"
#include "platform/drives.h"

namespace vorentis {

/// LPT1: the plain file of that name in the root, which is appended to, or the device that it links to.
/// A printer that is not ready is error 25 (24 when it stops taking data, 27 when it is out of paper).
class Printer {
public:
    explicit Printer(const Drives& drives);

    /// Sends the bytes at once; a long report does well to send a page at a time.
    void send(std::string_view bytes);

private:
    Descriptor port_;
};

}  // namespace vorentis
