/*
 * Plots to a pretend plotter on a pseudo-terminal to check the link's conversation: starting,
 * waiting, repeating, recovering and giving up. COM1 is a name in the Workspace's folder that can
 * be a plain file, a link to the terminal, a pipe or a dangling link. The plotter listens in a
 * thread of its own and asks a function from the test what to reply. Several tests first plot to a
 * plain file and then compare that stream with what the plotter accepted.
 */
#include "lib/plot/plotter_link.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "programs/klplt1/klplt1.h"
#include "programs/klplt3/klplt3.h"
#include "programs/klplt4/klplt4.h"
#include "tests/lib/plot/stream_readers.h"
#include "tests/support/drawings/roads.h"

namespace vorentis {
namespace {

using namespace std::chrono_literals;

/// A plotter on a pseudo-terminal that COM1 links to.
class PlotterOnLine {
public:
    /// Is given all that has arrived since its last answer; nothing means that the message is not complete.
    using Answer = std::function<std::optional<std::string>(const std::string&)>;

    // The terminal's other side can be opened only after grantpt and unlockpt. The thread starts
    // last, when the device and the link it serves are ready.
    PlotterOnLine(const Workspace& space, Answer answer) : answer_(std::move(answer)) {
        grantpt(plotter_.number());
        unlockpt(plotter_.number());
        // O_NOCTTY keeps the line from becoming the controlling terminal of the test process.
        line_ = Descriptor::open(ptsname(plotter_.number()), O_RDWR | O_NOCTTY);
        device_ = ptsname(plotter_.number());
        plug_in(space);
        worker_ = std::thread([this] { listen(); });
    }
    ~PlotterOnLine() { switch_off(); }

    void plug_in(const Workspace& space) const {
        // Creating the link fails if the name exists, and an earlier plot may have left a plain
        // file there, or another plotter its link.
        unlink((space.root + "/COM1").c_str());
        EXPECT_EQ(symlink(device_.c_str(), (space.root + "/COM1").c_str()), 0);
    }

    /// Makes the open port fail. For use in an answer.
    void break_line() { plotter_ = Descriptor(); }

    // Tests call this before they look at what their answer function collected, because the
    // listening thread writes there until it is joined. A second call, as from the destructor,
    // finds nothing left to join.
    void switch_off() {
        off_ = true;
        if (worker_.joinable()) worker_.join();
    }

    // The settings belong to the terminal and not to one open descriptor, so what the program set
    // can be read here, even after its port is closed.
    termios settings() const {
        termios line{};
        tcgetattr(line_.number(), &line);
        return line;
    }

private:
    void listen() {
        std::string message;
        while (true) {
            // Once switched off, the plotter still takes what the line holds, which a busy machine may not have
            // handed over yet.
            const bool switched_off = off_;
            pollfd input{plotter_.number(), POLLIN, 0};
            char byte = 0;
            // While switched on, the wait is cut off after 10 ms so that the flag is looked at
            // again. Once switched off, the first moment without input ends the thread.
            if (poll(&input, 1, switched_off ? 0 : 10) <= 0 || read(plotter_.number(), &byte, 1) != 1) {
                if (switched_off) return;
                continue;
            }
            // The function sees the message grow byte by byte and decides itself when it is
            // complete. Without a reply the bytes stay and the next one is added to them.
            if (const auto answer = answer_(message += byte)) {
                message.clear();
                // Each character is written on its own, so the program may receive a reply in
                // pieces and has to put it together.
                for (const char character : *answer) plotter_.write_all({&character, 1});
            }
        }
    }

    Answer answer_;
    std::string device_;
    Descriptor plotter_{posix_openpt(O_RDWR | O_NOCTTY)};
    /// Held open, so that the line stays up between sheets.
    Descriptor line_;
    // Set by the test's thread and read by the listening one.
    std::atomic<bool> off_ = false;
    std::thread worker_;
};

std::optional<std::string> silence(const std::string& /*message*/) { return std::nullopt; }

class OnALine : public testing::Test {
protected:
    OnALine() {
        put_plot_settings(space, put_sections(space, {"GRADE"}, {100}, fill_section),
                          [](PLOTPARM& settings) { settings.surfaces[0].pen = 2; });
    }

    /// The device error that a use of the link ends in.
    int error_of(const std::function<void(PlotterLink&)>& use) {
        try {
            space.run_dialogue([&](Frame& frame) {
                PlotterLink link(frame, {});
                // Shortened before the port is opened, so that the tests of silent plotters need
                // not sit through the full wait.
                link.patience = 100ms;
                link.open();
                use(link);
            });
        } catch (const Error& error) {
            return error.number();
        }
        // Zero means that the link was used without an error.
        return 0;
    }

    Workspace space;
};

TEST_F(OnALine, ASlowPlotterThatRejectsABlockGetsEveryBlockOnce) {
    // COM1 is still a plain file here, so this plot meets no refusals; it has to run before the
    // plotter takes over the name.
    space.run(KLPLT4, "type BB");
    const std::string undisturbed = space.device_output("COM1");

    std::string taken;
    int blocks = 0;
    PlotterOnLine plotter(space, [&](const std::string& block) -> std::optional<std::string> {
        if (!block.ends_with("\r\n")) return std::nullopt;
        // Every eighth block is held up for 120 ms and the others for 2 ms.
        std::this_thread::sleep_for(++blocks % 8 == 0 ? 120ms : 2ms);
        // The first and the fifth block are refused and not recorded, so each must come again to
        // make the streams equal. A block repeated merely because its reply was slow would appear
        // twice.
        if (blocks == 1 || blocks == 5) return "0\r\n";
        taken += block;
        return "\r\n";
    });
    EXPECT_EQ(space.run(KLPLT4, "type BB").next, "KLMENU");
    plotter.switch_off();
    // Ensures that at least one slow reply was part of the plot.
    EXPECT_GT(blocks, 8);
    EXPECT_EQ(taken, undisturbed);
}

TEST_F(OnALine, ABlockIsRepeatedUntilThePlotterTakesItHoweverLongThatIs) {
    space.run(KLPLT4, "type BB");
    const std::string undisturbed = space.device_output("COM1");

    std::string taken;
    std::optional<std::chrono::steady_clock::time_point> first_refusal;
    PlotterOnLine plotter(space, [&](const std::string& block) -> std::optional<std::string> {
        if (!block.ends_with("\r\n")) return std::nullopt;
        const auto now = std::chrono::steady_clock::now();
        // Longer than a silent plotter is waited for: a plotter that answers is still there.
        if (now - first_refusal.value_or(now) < 11s) {
            if (!first_refusal) first_refusal = now;
            return "0\r\n";
        }
        taken += block;
        return "\r\n";
    });
    EXPECT_EQ(space.run(KLPLT4, "type BB").next, "KLMENU");
    plotter.switch_off();
    EXPECT_EQ(taken, undisturbed);

    // F1 leaves a plotter that refuses the rest of the plot, the end included, at once.
    int blocks = 0;
    std::optional<std::chrono::steady_clock::time_point> refusing_since;
    PlotterOnLine stuck(space, [&](const std::string& block) -> std::optional<std::string> {
        if (!block.ends_with("\r\n")) return std::nullopt;
        const auto now = std::chrono::steady_clock::now();
        // Two blocks are taken and the third starts eight seconds of refusals.
        if (++blocks > 2 && !refusing_since) refusing_since = now;
        return refusing_since && now - *refusing_since < 8s ? "0\r\n" : "\r\n";
    });
    const auto pressed = std::chrono::steady_clock::now();
    EXPECT_EQ(space.run(KLPLT4, "type BB\ninterrupt F1").next, "KLMENU");
    // The plotter would go on refusing for 8 s, so an end within 4 s shows that F1 did not wait
    // for the last block to be taken.
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, 4s);
}

TEST_F(OnALine, F1InTheWaitForADmplPlotterStillClosesThePlot) {
    std::string stream;
    PlotterOnLine plotter(space, [&](const std::string& message) -> std::optional<std::string> {
        // Since no reply is given, the message holds everything sent so far, and assigning it is
        // enough.
        stream = message;
        return std::nullopt;
    });
    EXPECT_EQ(space.run(KLPLT1, "type BB\ninterrupt F1").next, "KLMENU");
    plotter.switch_off();
    // After the unanswered ER only the closing Z is sent, and nothing of the drawing.
    EXPECT_EQ(stream, ";:I0D 0 ER Z \r\n");
}

TEST_F(OnALine, AfterABrokenLineTheColumnInHandIsDrawnAgainInItsPlace) {
    // These sizes give the two sections a column each, so that the break can fall between them.
    put_plot_settings(space, put_sections(space, {"GRADE"}, {100, 200}, fill_section), [](PLOTPARM& settings) {
        settings.column_width = 15;
        settings.column_height = 7;
        settings.surfaces[0].pen = 2;
    });
    space.run(KLPLT4, "type BB");
    const std::vector<Spots> grounds = read_movecode(space.device_output("COM1")).lines[2];
    // The first ground line belongs to station 100 and the second to station 200; both serve as
    // the expected places below.
    ASSERT_EQ(grounds.size(), 2U);

    std::string after;
    // Made before the plotter that will fail, which then takes the name COM1 over until the break.
    PlotterOnLine mended(space, [&](const std::string& block) -> std::optional<std::string> {
        if (!block.ends_with("\r\n")) return std::nullopt;
        after += block;
        return "\r\n";
    });
    std::string before;
    // The answer function needs a pointer to a plotter that does not exist yet when the function
    // is made. It is set before the program runs, thus before any block arrives.
    std::atomic<PlotterOnLine*> failing = nullptr;
    PlotterOnLine first(space, [&](const std::string& block) -> std::optional<std::string> {
        if (!block.ends_with("\r\n")) return std::nullopt;
        // The whole stream so far is read anew for each block, because a text may have begun in an
        // earlier one. The "2" comes from the label of station 200.
        const bool in_second_column = read_movecode(before += block).texts.contains("2");
        if (!in_second_column) return "\r\n";
        // The mended line must be in place before the old one breaks, so that the program finds it
        // when it opens the port again.
        mended.plug_in(space);
        failing.load()->break_line();
        return std::nullopt;
    });
    failing = &first;
    EXPECT_EQ(space.run(KLPLT4, "type BB").next, "KLMENU");
    first.switch_off();
    mended.switch_off();
    EXPECT_EQ(read_movecode(before).lines[2], std::vector<Spots>{grounds[0]});
    // The new line gets a start of its own before the column is repeated.
    EXPECT_THAT(after, testing::StartsWith("  000\x02"));
    // The second ground lies exactly where the undisturbed plot had it, and the first is not drawn
    // again.
    EXPECT_EQ(read_movecode(after).lines[2], std::vector<Spots>{grounds[1]});
}

TEST_F(OnALine, HpglStartsAtThePenAndWaitsForRoom) {
    std::string stream;
    int questions = 0;
    PlotterOnLine plotter(space, [&](const std::string& message) -> std::optional<std::string> {
        if (!message.ends_with("OA;") && !message.ends_with("\x1b.B")) return std::nullopt;
        stream += message;
        // HP-GL has 1016 units to the inch, so the pen stands at -1 and 2 inches, and the drawing
        // is measured from there.
        if (message.ends_with("OA;")) return "-1016,2032,0\r";
        // A first reply of 249 is too little room, so the question must be repeated before
        // anything is sent; 250 is enough.
        return ++questions == 1 ? "249\r" : "250\r";
    });
    EXPECT_EQ(space.run(KLPLT3, "type BB").next, "KLMENU");
    plotter.switch_off();
    // Two questions in a row stand where the first one does, so nothing was sent between them.
    EXPECT_EQ(stream.find("\x1b.B\x1b.B"), stream.find("\x1b.B"));
    EXPECT_EQ(read_hpgl(stream).lines[2], (std::vector<Spots>{{{9, 4.6}, {21, 5.8}}}));
}

TEST_F(OnALine, DmplStartsAtThePenAndSetsTheLineForItsModel) {
    std::string stream;
    PlotterOnLine plotter(space, [&](const std::string& message) -> std::optional<std::string> {
        if (!message.ends_with("ER ") && !message.ends_with("\r\n")) return std::nullopt;
        stream += message;
        // The pen's place comes with a sign and leading zeros; the window sent back must start at
        // plain 1000, 2000.
        return message.ends_with("ER ") ? "1,2,(+01000,002000),(0,0,9,9),(0,0,9,9)\r" : "\r";
    });
    space.state.PLOTTERID = 10042;
    EXPECT_EQ(space.run(KLPLT1, "type BB").next, "KLMENU");
    plotter.switch_off();
    EXPECT_THAT(stream, testing::HasSubstr("W  1000, 2000  33000, 23000  1000, 2000  33000, 23000 A  1000, 2000 O "));
    const termios line = plotter.settings();
    EXPECT_EQ(cfgetospeed(&line), B2400);
    // The model wants two stop bits and the RTS/CTS handshake besides its 2400 baud.
    EXPECT_EQ(line.c_cflag & (CSTOPB | CRTSCTS), CSTOPB | CRTSCTS);
}

TEST_F(OnALine, F1EndsTheWaitForASilentPlotter) {
    PlotterOnLine plotter(space, silence);
    for (const Program* program : {&KLPLT1, &KLPLT3, &KLPLT4}) {
        EXPECT_EQ(space.run(*program, "type BB\ninterrupt F1").next, "KLMENU");
    }
}

TEST_F(OnALine, WhatGoesOnFailingIsADeviceError) {
    // The link points to a name that does not exist, so opening the port already fails.
    ASSERT_EQ(symlink((space.root + "/unplugged").c_str(), (space.root + "/COM1").c_str()), 0);
    EXPECT_EQ(error_of([](PlotterLink&) {}), 68);
    // A pipe that nobody reads would swallow the plot.
    unlink((space.root + "/COM1").c_str());
    ASSERT_EQ(mkfifo((space.root + "/COM1").c_str(), 0600), 0);
    EXPECT_EQ(error_of([](PlotterLink& link) { link.write("IN;"); }), 68);

    PlotterOnLine silent(space, silence);
    // The plotter takes what is sent but gives no line, so the shortened patience runs out.
    EXPECT_EQ(error_of([](PlotterLink& link) { link.read_line(); }), 24);
    silent.switch_off();
    // With nobody reading, a mebibyte fills the terminal's buffer and the write can go no further.
    EXPECT_EQ(error_of([](PlotterLink& link) { link.write(std::string(1 << 20, 'X')); }), 24);

    PlotterOnLine refusing(space, [](const std::string&) { return "NO\r"; });
    const auto is_empty = [](const std::string& answer) { return answer.empty(); };
    // The plotter does answer, but with "NO" each time, so the condition is not met within the 100
    // ms. That is a different error from silence.
    EXPECT_EQ(error_of([&](PlotterLink& link) { link.repeat_until("?", is_empty, 100ms); }), 57);
}

}  // namespace
}  // namespace vorentis
