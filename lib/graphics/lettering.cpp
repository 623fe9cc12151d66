/*
 * Builds draw strings for axis labels and for the product logo by joining one stored form per
 * character. In the draw language a letter is a direction and the number after it a distance; a
 * leading B moves without drawing, and N draws and then returns. Nothing is drawn here: the caller
 * places the pen and runs the string.
 */
#include "lib/graphics/lettering.h"

#include <map>

namespace vorentis {
namespace {

// Every form ends back on the top line, so the step that `DRAWNUM` adds starts the next character
// at the right height.
const std::map<char, std::string_view> digits{
    {'1', "BR2G1E1D6BL1R3BL1BU6BL3"},
    {'2', "BD1E1R3F1D1G4R4BU6BL4"},
    {'3', "R1R4G2F2D1G1L3H1BU5BR1"},
    {'4', "BR5L1G4R6BD2BL1U6BL3"},
    {'5', "BD5F1R3E1U2H1L4U2R5BL4"},
    {'6', "BR3G3D2F1R3E1U1H1L2H1BU2"},
    {'7', "R6G4D2BU6"},
    {'8', "BD1D1F1G1D1F1R3E1U1H1E1U1H1L3BD3R3BU3BL3"},
    {'9', "BD1E1R3F1D1G1L3H1U1BD5BR2E3BE1BU2BL5"},
    {'0', "BD2D2F2R3E2U2H2L3G2BU2BR3"},
    {'-', "BD2R3BU2BL3"},
    {'+', "BD2R4BG2U4BL2"},
};

/// Each form ends where the next letter starts.
struct Letter {
    std::string_view tall;
    std::string_view low;
};

// Each form includes its own gap: the L goes 5 right with its foot and 2 more blank. `logo`
// therefore adds no space.
const std::map<char, Letter> logo_letters{
    {'A', {"BD9U7E2R1F2D3NL5D4BU9BR3", "BD6U4E2R1F2D2NL5D2BU6BR3"}},
    {'D', {"D9R3E2U5H2L3BR8", "D6R3E2U2H2L3BR8"}},
    {'E', {"NR5D4NR4D5R5BU9BR3", "NR5D3NR4D3R5BU6BR3"}},
    {'I', {"R2BL1D9BL1R2BU9BR3", "R2BL1D6BL1R2BU6BR3"}},
    {'K', {"ND9BD4R1NE4F4D1BU9BR3", "ND6BD3R2NE3F3BU6BR3"}},
    {'L', {"D9R5BU9BR2", "D6R5BU6BR2"}},
    {'M', {"ND9F3E3ND9BR3", "ND6F3E3ND6BR3"}},
    {'N', {"ND9BD2F5D2U9BR3", "ND6F5D1U6BR3"}},
    {'O', {"BR1R3F1D7G1L3H1U7E1BR7", "BR1R3F1D4G1L3H1U4E1BR7"}},
    {'R', {"ND9R4F1D2G1L4BR2F3D2BU9BR3", "ND6R4F1D1G1L4BR2F3BU6BR3"}},
    {'S', {"BR5BD1H1L3G1D2F1R3F1D3G1L3H1BU8BR8", "BR5BD1H1L3G1D1F1R3F1D1G1L3H1BU5BR8"}},
    {'T', {"R6BL3ND9BR6", "R6BL3ND6BR6"}},
    {'V', {"D6F3E3U6BR3", "D3F3E3U3BR3"}},
    {'X', {"D2F5D2BL5U2E5U2BR3", "F6BL6E6BR3"}},
};

}  // namespace

std::string DRAWNUM(std::string_view number) {
    std::string strokes;
    for (const char character : number) {
        if (const auto digit = digits.find(character); digit != digits.end()) strokes += digit->second;
        // This step is added for unknown characters too, which is what makes them blanks.
        strokes += "BR6";
    }
    return strokes;
}

std::string logo(std::string_view product_word, bool tall) {
    std::string strokes = "S4C0";
    for (const char character : product_word) {
        // `at` throws for a letter that is not in the table, so a new product word may need new
        // forms first.
        const Letter& letter = logo_letters.at(character);
        strokes += tall ? letter.tall : letter.low;
    }
    return strokes;
}

}  // namespace vorentis
