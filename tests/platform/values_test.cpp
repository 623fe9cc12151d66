/*
 * Checks how values become text and how text is read back, with failures compared by error number.
 * A reader keeps its place between calls, so the order of the reads within a test matters.
 */
#include "platform/values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text_reader.h"
#include "tests/support/faults.h"

namespace vorentis {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

TEST(Values, MasksPlaceNumbersAndTexts) {
    // A number too wide for its field gets a %: 99.996 rounds to 100.00, six characters for five
    // places. A minus sign takes a place too, so -999 overflows ###. The mask starts again for
    // further values and stops at the first field left without one.
    for (const auto& [shown, expected] : Cases{
             {masked("##.##", 3.14159), " 3.14"},
             {masked("##.##", -0.5), "-0.50"},
             {masked("#.##", -0.5), "-.50"},
             {masked("##.##", -0.001), " 0.00"},
             {masked("##.##", 99.996), "%100.00"},
             {masked("###", -999), "%-999"},
             {masked("#.## # ##.", 1.005, 2.5, 7), "1.01 3  7."},
             {masked("####.##,###", 1234.5, 7), "1234.50,  7"},
             {masked("CURVE _###", 12), "CURVE #12"},
             {masked(R"(DISK \\ \  \|)", "#12", "A"), "DISK #1 A   |"},
             {masked("(##) ", 1, 2), "( 1) ( 2) "},
             {masked("A=# B=# C", 1), "A=1 B="},
         }) {
        EXPECT_EQ(shown, expected);
    }
}

TEST(Values, PrintAndWrittenForms) {
    // Singles show up to 7 digits and an E exponent, doubles up to 16 and a D. In zoned_line each
    // value starts at a multiple of 14 columns.
    for (const auto& [shown, expected] : Cases{
             {number_text(7), " 7"},
             {number_text(-0.25), "-.25"},
             {number_text(0.1F), " .1"},
             {number_text(0.0015), " .0015"},
             {number_text(1200.0), " 1200"},
             {number_text(123456.78), " 123456.78"},
             {number_text(1000000.0F), " 1000000"},
             {number_text(123456789.0F), " 1.234568E+08"},
             {number_text(0.00001), " 1D-05"},
             {number_text(1.0 / 3), " .3333333333333333"},
             {written_line(-12.5, 3, 0.25F, "A", ""), "-12.5,3,.25,\"A\",\"\"\r\n"},
             {zoned_line(1, -1, 0.5), " 1            -1             .5 \r\n"},
         }) {
        EXPECT_EQ(shown, expected);
    }
}

TEST(Values, ConversionsRoundToEvenAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(round_to_integer(2.5), 2);
    EXPECT_EQ(round_to_integer(3.5), 4);
    EXPECT_EQ(leading_number(" -1.5D2X"), -150);
    EXPECT_EQ(leading_number("12EAST"), 12);
    EXPECT_EQ(leading_number("-"), 0);
    // The tie goes to the even 32768, one past the 16-bit range.
    EXPECT_EQ(error_of([] { round_to_integer(32767.5); }), 6);
    EXPECT_EQ(error_of([] { to_single(1e39); }), 6);
    EXPECT_EQ(error_of([] { masked("##", std::nan("")); }), 6);
    EXPECT_EQ(error_of([] { written_line(HUGE_VAL); }), 6);
}

TEST(TextReader, ReadsValuesHoweverTheyAreSeparated) {
    // The x between the closing quote and the comma is dropped. The byte 1A ends the input, so the
    // last read finds no number and fails with 62.
    TextReader reader(" 12.5  3 \r\n\r\n\"A, B\" x,TOP SOIL ,1D-05\n\"\"\r\nraw, \"line\"\r\n\x1A junk");
    EXPECT_EQ(reader.number(), 12.5);
    EXPECT_EQ(reader.integer(), 3);
    EXPECT_EQ(reader.text(), "A, B");
    EXPECT_EQ(reader.text(), "TOP SOIL");
    EXPECT_EQ(reader.number(), 0.00001);
    EXPECT_EQ(reader.text(), "");
    EXPECT_EQ(reader.line(), "raw, \"line\"");
    EXPECT_EQ(error_of([&] { reader.number(); }), 62);
}

TEST(TextReader, TakesCrLfAndCrAsLineEnds) {
    // CR LF is one line end but LF CR is two, hence the empty line after EF.
    TextReader reader("AB\rCD\r\nEF\n\r1,\"X\"\r2\r");
    for (const char* line : {"AB", "CD", "EF", ""}) EXPECT_EQ(reader.line(), line);
    EXPECT_EQ(reader.integer(), 1);
    EXPECT_EQ(reader.text(), "X");
    EXPECT_EQ(reader.line(), "2");
    EXPECT_TRUE(reader.at_end());
}

TEST(TextReader, NeverMakesUpANumber) {
    // 40000 also lies outside 0 to 10, but not fitting an integer counts first and gives 6, not 9.
    for (const auto& [contents, error] :
         {std::pair{"ROCK", 5}, {"12X", 5}, {",3", 5}, {"40000", 6}, {"1E999", 6}, {"11", 9}, {" \r\n", 62}}) {
        TextReader reader(contents);
        EXPECT_EQ(error_of([&] { reader.integer(0, 10); }), error) << contents;
    }
}

}  // namespace
}  // namespace vorentis
