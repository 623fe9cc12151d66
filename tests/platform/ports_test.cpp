#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/printer.h"
#include "platform/serial_port.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using namespace std::chrono_literals;

struct Port {
    const char* name;
    /// The error of a port that is not ready.
    int not_ready;
    /// Opens the port and sends it `message`.
    std::function<void(const Drives&)> send;
};

const std::string message = "IN;OA;";

const Port ports[] = {
    {"LPT1", 25, [](const Drives& drives) { Printer(drives).send(message); }},
    {"COM1", 68, [](const Drives& drives) { SerialPort(drives, 1, {}).send(message, 10ms); }},
};

int error_of(const std::function<void()>& use) {
    try {
        use();
    } catch (const Error& error) {
        return error.number();
    }
    return 0;
}

// A printer or plotter that is unplugged leaves its link pointing at nothing; writing there would put a plain file
// among the machine's devices, and every later listing and plot into it.
TEST(Ports, ALinkToNothingIsNotReadyAndStaysSo) {
    for (const Port& port : ports) {
        Workspace work;
        const std::string unplugged = work.root + "/unplugged";
        std::filesystem::create_symlink(unplugged, work.root + "/" + port.name);
        EXPECT_EQ(error_of([&] { port.send(work.drives); }), port.not_ready) << port.name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(unplugged))) << port.name;
    }
}

// A pipe in a port's place takes a few kilobytes whether anybody reads them or not.
TEST(Ports, APipeThatNobodyReadsIsNotReady) {
    for (const Port& port : ports) {
        Workspace work;
        const std::string pipe = work.root + "/" + port.name;
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_EQ(error_of([&] { port.send(work.drives); }), port.not_ready) << port.name;

        const Descriptor reader = Descriptor::open(pipe, O_RDONLY | O_NONBLOCK);
        EXPECT_EQ(error_of([&] { port.send(work.drives); }), 0) << port.name;
        std::string received(64, '\0');
        received.resize(reader.read_into(received));
        EXPECT_EQ(received, message) << port.name;
    }
}

TEST(Ports, APlotterBehindAPipeIsAnsweredByTheStandIn) {
    Workspace work;
    const std::string pipe = work.root + "/COM1";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Descriptor reader = Descriptor::open(pipe, O_RDONLY | O_NONBLOCK);
    SerialPort port(work.drives, 1, {});
    EXPECT_EQ(port.send("IN;OA;", 10ms), 6U);
    EXPECT_EQ(port.read_line(10ms), "0,0,0");
}

}  // namespace
}  // namespace vorentis
