/*
 * Checks the exact text of a drawing file, where a lettering places its texts, and the rounding of
 * letter sizes and scales. A DxfWriter is given a lettering, a number of digits and, if needed, an
 * origin; entities are then added, and finish() returns the whole file with its closing ENDSEC and
 * EOF. Text comparisons go through a one-line form of that file.
 */
#include "lib/dxf/dxf_writer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "lib/dxf/drawing_scale.h"

namespace vorentis {
namespace {

/// The file with "|" for each line end.
std::string on_one_line(DxfWriter& dxf) {
    std::string text = dxf.finish();
    std::erase(text, '\r');
    std::ranges::replace(text, '\n', '|');
    return text;
}

TEST(DxfWriter, WritesEachCodeAndValueOnALineAndAddsTheOrigin) {
    DxfWriter dxf(plan_and_profile_lettering(), DxfWriter::ground_digits, {2000000, 0});
    // A positive value keeps a blank where a minus sign would stand, and a fraction loses its
    // leading zero. The origin goes onto both ends: 2000000 + 0.125 must keep its decimals beside
    // seven digits.
    dxf.DXFLINE("MASSDIAGRAM", {0.125, 0.00001}, {10, -5});
    EXPECT_EQ(dxf.finish(),
              " 0 \r\nLINE\r\n 8 \r\nMASSDIAGRAM\r\n 10 \r\n 2000000.125 \r\n 20 \r\n .00001 \r\n"
              " 11 \r\n 2000010 \r\n 21 \r\n-5 \r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

TEST(DxfWriter, StartsATextWhereItsEstimatedWidthAlignsIt) {
    const COMVAR alone;
    const COMVAR standard{.DXFSTYLE = 1, .RUNMODE = 1};
    const struct {
        Lettering lettering;
        Justify justify;
        const char* text;
        double angle;
        const char* start;
        const char* tail;
    } cases[] = {
        {mass_diagram_lettering(standard, 1), Justify::right, "10+00", 0, "-102 | 20 | 0", "STANDARD| 72 | 2 "},
        {mass_diagram_lettering(alone, 1), Justify::centre, "10", 90, " 0 | 20 |-15.75", "| 21 | 0 | 50 | 90 |"},
        {plan_and_profile_lettering(), Justify::on_plus_sign, "12+50", 0, "-45 | 20 | 0", "LEROY| 72 | 2 "},
        {section_sheet_lettering(alone, 1), Justify::on_decimal_point, " 12.35", 0, "-56 | 20 | 0", "| 21 | 0 |0|"},
        {section_sheet_lettering(alone, 1), Justify::on_plus_sign, "+", 0, "-9 | 20 |-10.5", "| 72 | 4 "},
        {section_sheet_lettering(standard, 1), Justify::centre, "10", 0, "-12.25 | 20 | 0", "| 72 | 1 "},
    };
    for (const auto& c : cases) {
        DxfWriter dxf(c.lettering, DxfWriter::single_digits);
        dxf.DXFTEXT("A", {0, 0}, 21, c.justify, c.text, c.angle);
        EXPECT_THAT(on_one_line(dxf), testing::AllOf(testing::HasSubstr(std::string("A| 10 |") + c.start + " | 40 "),
                                                     testing::HasSubstr(c.tail)));
    }
}

TEST(DxfWriter, SnapsToTheHostsLetteringSizes) {
    // Halfway goes up, as 45 does between 40 and 50, and sizes beyond the list's ends take the
    // nearest end.
    for (const auto& [wanted, size] : {std::pair{15, 40}, {44, 40}, {45, 50}, {157, 140}, {158, 175}, {9000, 500}}) {
        EXPECT_EQ(nearest_lettering_size(wanted), size);
    }
    DxfWriter dxf(mass_diagram_lettering({.RUNMODE = 1}, 100), DxfWriter::single_digits);
    // A height of 16 at scale 100 asks for size 160, which is nearer to 175 than to 140, so both
    // the height, 17.5, and the style name, L175, follow the snapped size.
    dxf.DXFTEXT("A", {0, 0}, 16, Justify::left, "X");
    EXPECT_THAT(on_one_line(dxf), testing::HasSubstr("| 40 | 17.5 | 1 |X| 7 |L175|"));
}

TEST(DrawingScale, IsTheFirstOfTheEngineersScalesThatIsEnough) {
    // The first pair fixes the type for the whole list, so it needs 0.0: with an integer there,
    // 68.75 would not fit.
    for (const auto& [needed, scale] : {std::pair{0.0, 10}, {60, 60}, {68.75, 100}, {166.7, 200}, {1e9, 10000}}) {
        EXPECT_EQ(engineers_scale(needed, 10000), scale);
    }
}

}  // namespace
}  // namespace vorentis
