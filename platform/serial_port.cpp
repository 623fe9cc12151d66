#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/port.h"
#include "platform/stand_in_plotter.h"

namespace vorentis {
namespace {

/// No plotter's answer is this long: it is noise, as from a line at the wrong speed.
constexpr std::size_t longest_line = 1024;

speed_t speed_code(int baud) {
    require(baud == 2400 || baud == 9600, Fault::illegal_function_call);
    return baud == 2400 ? B2400 : B9600;
}

void set_up_line(int port, const SerialSettings& settings) {
    termios line{};
    require(tcgetattr(port, &line) == 0, Fault::device_unavailable);
    cfmakeraw(&line);
    cfsetspeed(&line, speed_code(settings.baud));
    line.c_iflag &= ~IXOFF;
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    line.c_cflag |= CREAD | CLOCAL | CRTSCTS | (settings.data_bits == 7 ? CS7 : CS8);
    if (settings.parity == SerialSettings::Parity::even) line.c_cflag |= PARENB;
    if (settings.stop_bits == 2) line.c_cflag |= CSTOPB;
    // A pseudo-terminal takes the rest but has no parity and no modem lines, and says so.
    require(tcsetattr(port, TCSANOW, &line) == 0 || errno == EINVAL, Fault::device_unavailable);
    const int request_to_send = TIOCM_RTS;
    ioctl(port, settings.raises_request_to_send ? TIOCMBIS : TIOCMBIC, &request_to_send);
    tcflush(port, TCIFLUSH);
}

bool may_try_again() { return errno == EAGAIN || errno == EINTR; }

SerialPort::Kind kind_of(int port) {
    struct stat status {};
    if (fstat(port, &status) == 0 && S_ISFIFO(status.st_mode)) return SerialPort::Kind::pipe;
    return isatty(port) == 1 ? SerialPort::Kind::line : SerialPort::Kind::file;
}

}  // namespace

SerialPort::SerialPort(const Drives& drives, int number, const SerialSettings& settings)
    : port_(open_port(drives.root() + "/COM" + std::to_string(number), O_RDWR, Fault::device_unavailable)),
      kind_(kind_of(port_.number())) {
    if (kind_ == Kind::line) set_up_line(port_.number(), settings);
}

std::size_t SerialPort::send(std::string_view bytes, std::chrono::milliseconds time) {
    if (kind_ == Kind::file) {
        port_.write_all(bytes);
        received_ = stand_in_answer(bytes);
        return bytes.size();
    }
    // A line counts as ready only when it has nearly drained; a slow plotter makes room long before that.
    ready_for(POLLOUT, time);
    const ssize_t sent = ::write(port_.number(), bytes.data(), bytes.size());
    // A pipe whose reader has gone is a line that has failed.
    require(sent >= 0 || may_try_again(), Fault::device_io);
    // A pipe takes a message of a plotter's size whole or not at all, and the stand-in answers what it took.
    if (kind_ == Kind::pipe && sent == std::ssize(bytes)) received_ = stand_in_answer(bytes);
    return sent < 0 ? 0 : sent;
}

std::optional<std::string> SerialPort::read_line(std::chrono::milliseconds time) {
    if (auto line = take_line()) return line;
    if (kind_ != Kind::line || !ready_for(POLLIN, time)) return std::nullopt;

    std::array<char, 256> bytes;
    const ssize_t count = ::read(port_.number(), bytes.data(), bytes.size());
    require(count > 0 || (count < 0 && may_try_again()), Fault::device_io);
    if (received_.size() > longest_line) received_.clear();
    for (ssize_t i = 0; i < count; ++i) {
        // Plotters end a line with CR, LF or both; it is kept as CR.
        const char byte = bytes[i];
        if (byte != '\n' || !after_carriage_return_) received_ += byte == '\n' ? '\r' : byte;
        after_carriage_return_ = byte == '\r';
    }
    return take_line();
}

int SerialPort::unsent() const {
    int count = 0;
    return kind_ == Kind::line && ioctl(port_.number(), TIOCOUTQ, &count) == 0 ? count : 0;
}

void SerialPort::discard_output() {
    if (kind_ == Kind::line) tcflush(port_.number(), TCOFLUSH);
}

bool SerialPort::ready_for(short event, std::chrono::milliseconds time) const {
    pollfd watched{port_.number(), event, 0};
    return poll(&watched, 1, static_cast<int>(time.count())) > 0;
}

std::optional<std::string> SerialPort::take_line() {
    const std::size_t end = received_.find('\r');
    if (end == std::string::npos) return std::nullopt;
    std::string line = received_.substr(0, end);
    received_.erase(0, end + 1);
    return line;
}

}  // namespace vorentis
