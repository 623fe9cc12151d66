/*
 * Checks the shared input field, the screen frames and the record files by what they leave behind.
 * A field test types a script into INPT and compares the row during typing, the returned text and
 * the row after ENTER. The frame test compares whole screens before and after a box. The record
 * tests write through one call, compare the file byte by byte, and read the same record back.
 */
#include <gmock/gmock.h>

#include "lib/klulib/records.h"
#include "tests/support/faults.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::StartsWith;

// One use of a field: what is typed into it, row 1 just before ENTER, the text returned, and row 1
// afterwards, where a number is filled up to its decimals.
struct Typing {
    Field field;
    const char* script;
    const char* while_typing;
    const char* value;
    const char* afterwards;
};

TEST(INPT, FiltersKeysAndReturnsTheRightValue) {
    const Field number = Field::number(1, 2, 3, 2, -50, 500);
    const Field text = Field::text(1, 2, 4);
    // In "-1x-23.4.56" the x, the second minus and the second point are ignored, the 3 finds no
    // room because the sign fills one of three places, and the 6 is a third decimal: "-12.45" is
    // left. A number above the range is answered by ↓ and one below by ↑, after which an edited
    // field shows its old value again. Text is put into capitals, and quote marks are dropped
    // unless the field allows them.
    for (const Typing& typing : std::initializer_list<Typing>{
             {number, "type -1x-23.4.56", "[-12.45]", "-12.45", " -12.45"},
             {number, "type 12.3\nkey BACKSPACE BACKSPACE BACKSPACE\ntype 7", "[ 17   ]", "17", "  17.00"},
             {number, "", "[      ]", "", ""},
             {number.editing(7.5), "", "[  7.50]", " 7.5", "   7.50"},
             {number.editing(7.5), "type 501\nkey ENTER\nexpect [   ↓  ]", "[  7.50]", " 7.5", "   7.50"},
             {number, "type -51\nkey ENTER\nexpect [   ↑  ]\ntype .5", "[   .5 ]", ".5", "   0.50"},
             {Field::number(1, 2, 2, 0, 0, 99), "type 1.23", "[12]", "12", " 12"},
             {Field::number(1, 4, 1, 3, 0, 9), "type 1", " [1    ]", "1", "  1.000"},
             {text.editing("OLD"), "key F2", "[OLD ]", "OLD", " OLD"},
             {text.editing("OLD"), "type a'\"`~bcde", "[ABCD]", "ABCD", " ABCD"},
             {Field::text_with_quotes(1, 2, 4), "type 5'`\"", "[5'\" ]", "5'\"", " 5'\""},
         }) {
        Workspace work;
        Entry entry;
        // The added lines take a picture of the screen while the field is still open and only then
        // leave it with ENTER.
        const Outcome outcome = work.run_dialogue([&](Frame& frame) { entry = INPT(frame.machine, typing.field); },
                                                  std::string(typing.script) + "\nscreen typing\nkey ENTER");
        EXPECT_EQ(screen_row(outcome.screens.at("typing"), 1), typing.while_typing);
        EXPECT_EQ(entry.text, typing.value);
        EXPECT_EQ(screen_row(outcome.screen, 1), typing.afterwards);
    }
}

TEST(INPT, AnotherExitKeyDiscardsTheTypingAndTheKeypadFollowsTheExitKeys) {
    Workspace work;
    const Field field = Field::text(1, 2, 2).editing("AB");
    Entry entry;
    work.run_dialogue([&](Frame& frame) { entry = INPT(frame.machine, field.also_ended_by({'*'})); }, "type XY*");
    EXPECT_EQ(entry.key, '*');
    // Only the old value comes back: XY is lost because '*' and not ENTER ended the field.
    EXPECT_EQ(entry.text, "AB");

    // A plain field turns Num Lock on, so that the keypad types digits. Once an arrow key can end
    // the field it is turned off, and the keypad gives arrows.
    work.run_dialogue([&](Frame& frame) { INPT(frame.machine, field); });
    EXPECT_TRUE(work.block->locks.num_lock);
    work.run_dialogue([&](Frame& frame) { INPT(frame.machine, field.also_ended_by({keys::up})); });
    EXPECT_FALSE(work.block->locks.num_lock);
}

TEST(Frames, TheEditingFrameCentresItsTitleAndABoxLeavesNoTrace) {
    Workspace work;
    const Outcome outcome = work.run_dialogue(
        [](Frame& frame) {
            EDITBORD(frame.machine, "A 23-CHARACTER HEADLINE");
            frame.keyboard.wait();
            // The covered cells live only in this value, which has to be kept until KILLWIND puts
            // them back.
            const WINBUF covered = MAKEWIND(frame.screen, {3, 1, 5, 4}, 15, 1);
            frame.keyboard.wait();
            KILLWIND(frame.screen, covered);
        },
        "screen plain\nkey SPACE\nscreen boxed\nkey SPACE");
    // Of the 49 cells left beside the title 24 go to the left and 25 to the right.
    EXPECT_EQ(screen_row(outcome.screen, 1),
              " ╔════════════════════════╡ A 23-CHARACTER HEADLINE ╞═════════════════════════╗");
    EXPECT_EQ(screen_row(outcome.screen, 25), " ╚══╡" + blanks(70) + "╞══╝");
    EXPECT_THAT(screen_row(outcome.screens.at("boxed"), 4), StartsWith("║  ║──"));
    EXPECT_EQ(outcome.screen, outcome.screens.at("plain"));
}

TEST(Records, HaveTheirByteLayouts) {
    using namespace std::string_literals;
    Workspace work;
    RecordFile points = work.disk.update_records("P", SECTREC::length(2));
    DISKIO(points, 1, {2.0, {{-1, 0.5}}});
    // The station is an 8-byte number, the point count a 2-byte integer and each coordinate a
    // 4-byte number, low byte first. Room for the unused second point is filled with zeros. The
    // literal needs its s suffix, since a plain string would end at the first zero byte.
    EXPECT_EQ(work.disk.read("P"), "\0\0\0\0\0\0\0\x40\1\0\0\0\x80\xBF\0\0\0\x3F\0\0\0\0\0\0\0\0"s);
    EXPECT_EQ(DISKIO(points, 1), (SECTREC{2.0, {{-1, 0.5}}}));

    RecordFile heights = work.disk.update_records("H", HIREC::length(2));
    DISKHI(heights, 1, {{1}});
    EXPECT_EQ(work.disk.read("H"), "\0\0\x80\x3F\0\0\0\0"s);
    // These records hold no count, so the unused place comes back as a height of 0.
    EXPECT_EQ(DISKHI(heights, 1), (HIREC{{1, 0}}));

    RecordFile areas = work.disk.update_records("V", VOLREC::length(1));
    VOLIO(areas, 1, {1, 0, 2, {{0.5, -1}}});
    EXPECT_EQ(work.disk.read("V"), "\0\0\x80\x3F\0\0\0\0\0\0\0\x40\0\0\0\x3F\0\0\x80\xBF"s);
    EXPECT_EQ(VOLIO(areas, 1), (VOLREC{1, 0, 2, {{0.5, -1}}}));
}

TEST(Records, AnImpossiblePointCountIsAnError) {
    Workspace work;
    RecordFile points = work.disk.update_records("P", SECTREC::length(2));
    // Three points do not fit a record made for two, and the write must fail instead of cutting
    // them off.
    EXPECT_EQ(error_of([&] { DISKIO(points, 1, {0, Polyline(3)}); }), 50);
    // The count follows the 8 bytes of the station: 3 is more than the record holds, and 0xFFFF is
    // -1 when taken as signed.
    for (const char* count : {"\3", "\xFF\xFF"}) {
        points.write(1, std::string(8, '\0') + count);
        EXPECT_EQ(error_of([&] { DISKIO(points, 1); }), 9);
    }
}

}  // namespace
}  // namespace vorentis
