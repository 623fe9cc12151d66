/*
 * Appends bytes to the printer port, which is opened non-blocking, so a full device makes the
 * sender wait in poll instead of in write.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/port.h"

namespace vorentis {
namespace {

/// A printer that has taken nothing for this long is off line.
constexpr int patience_milliseconds = 30'000;

}  // namespace

Printer::Printer(const Drives& drives) : port_(open_port(drives.root() + "/LPT1", O_WRONLY, Fault::device_fault)) {}

void Printer::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(port_.number(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno == EAGAIN || errno == EINTR) {
            pollfd ready{port_.number(), POLLOUT, 0};
            // Only a timeout returns 0; an interrupted poll goes round to write again. Each wait
            // starts afresh, so the limit applies to one stall, not to the whole report.
            require(poll(&ready, 1, patience_milliseconds) != 0, Fault::device_timeout);
        } else {
            throw Error(errno == ENOSPC ? Fault::out_of_paper : Fault::device_fault);
        }
    }
}

}  // namespace vorentis
