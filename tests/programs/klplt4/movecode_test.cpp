/*
 * Checks how pen moves become printable plotter codes, first for single moves through move_code()
 * and then for the blocks in which MoveStream collects them. A callback stores each block as it is
 * sent, so the tests see both the contents and the moment of sending.
 */
#include "programs/klplt4/movecode.h"

#include <gmock/gmock.h>

namespace vorentis::klplt4 {
namespace {

using testing::ElementsAre;

TEST(MoveCode, NamesTheDirectionsAndDigitCountsAndThenGivesTheDigits) {
    // Digits are in base 95, with a space for 0 and ~ for 94: 100 is 1 * 95 + 5, hence "!%", and
    // 9025 is 95 * 95, hence "!" and two spaces. A sign shows only in the leading character.
    EXPECT_EQ(move_code({100, -3}), "^!%#");
    EXPECT_EQ(move_code({0, 94}), "D~");
    EXPECT_EQ(move_code({-9024, 9025}), "I~~!  ");
    EXPECT_EQ(move_code({0, 0}), "");
}

class Blocks : public testing::Test {
protected:
    // The stream already sends its opening block while it is constructed, so the list is emptied
    // here. For the same reason blocks must be declared before stream.
    Blocks() { blocks.clear(); }

    std::vector<std::string> blocks;
    MoveStream stream{[this](const std::string& block) { blocks.push_back(block); }};
};

TEST_F(Blocks, ALongMoveGoesInTwoAndThePlotEndsWithAnAddress) {
    stream.draw_to({40000.0 / 2032, 0});
    stream.end_of_plot();
    // The 40000 steps are sent as 32767, "#[w", and the remaining 7233, "l-".
    EXPECT_THAT(blocks, ElementsAre("\x02 \">#[wBl-#\n\x03", "\x02 !199\n\x03"));
}

TEST_F(Blocks, SeventyCharactersWaitAndSeventyOneGo) {
    for (int step = 1; step <= 35; ++step) stream.move_to({step / 2032.0, 0});
    EXPECT_THAT(blocks, testing::IsEmpty());
    // Each single step took 2 characters, 70 in all. This call does not move, so it adds just the
    // pen command, the 71st; the other 4 characters frame the block.
    stream.draw_to({35 / 2032.0, 0});
    EXPECT_THAT(blocks, ElementsAre(testing::SizeIs(71 + 4)));
}

TEST_F(Blocks, KeepATextWithItsSizeUntilTheTwoWouldNotFit) {
    // Whatever the block holds before it, the size command ".(&", with its vector, and the string "%%" + text of five
    // are sent together, unless the block would then reach 80 characters.
    for (int before = 0; before < 40; ++before) {
        blocks.clear();
        for (int step = 1; step <= before; ++step) stream.move_to({step / 2032.0, 0});
        stream.text({0, 1}, 0.15, false, "12345");
        stream.flush();
        for (const std::string& block : blocks) {
            const auto size = block.find(".(&");
            const std::size_t commands = block.size() - 4;
            if (size != std::string::npos && block.find("%%12345", size) == std::string::npos) {
                // Parting the two is right only if the 7 characters of "%%12345" would have
                // brought the block to 80.
                EXPECT_GE(commands + 7, 80) << before;
            }
        }
    }
}

TEST(MoveStream, APlotWithNothingLeftToSendEndsWithTheEndBlock) {
    std::vector<std::string> blocks;
    MoveStream([&](const std::string& block) { blocks.push_back(block); }).end_of_plot();
    EXPECT_THAT(blocks, ElementsAre(testing::AllOf(testing::SizeIs(62), testing::EndsWith("\x03PLOTTING BEGINS")),
                                    "\x02 !!*8$!)!( \x03"));
}

}  // namespace
}  // namespace vorentis::klplt4
