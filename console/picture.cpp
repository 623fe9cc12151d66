/*
 * Turns the screen memory into a picture in memory, and a picture into the bytes of a BMP file.
 * Renderer loads both sizes of the font once. For each picture it paints the graphics pixels
 * first, if there are any, and then lays the characters and the cursor over them.
 */
#include "console/picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "console/failure.h"
#include "platform/bytes.h"
#include "platform/code_page.h"

namespace vorentis::console {
namespace {

constexpr const char* font_file = "/usr/share/fonts/opentype/terminus/terminus-bold.otb";
constexpr int width = ScreenMemory::width;

void paint_pixels(const ScreenMemory& screen, Picture& picture) {
    std::array<Rgb, 16> colours{};
    for (int attribute = 0; attribute < 16; ++attribute) colours[attribute] = shown_colour(screen, attribute);
    for (int y = 0; y < picture.height; ++y) {
        const int line = y * screen.height() / picture.height;
        for (int x = 0; x < width; ++x) picture.pixels[y * width + x] = colours[screen.pixels[line * width + x] & 15];
    }
}

}  // namespace

Rgb shown_colour(const ScreenMemory& screen, int attribute) {
    const int bits = screen.palette[attribute & 15];
    // Each gun has a strong bit, worth AA, and a weak bit three places higher, worth 55. A palette
    // value of 20 sets the strong red and the weak green bit, which gives AA5500, a brown.
    const auto level = [bits](int gun) { return 0xAA * (bits >> gun & 1) + 0x55 * (bits >> (gun + 3) & 1); };
    return level(2) << 16 | level(1) << 8 | level(0);
}

CellColours colours_of(const ScreenMemory& screen, Cell cell) {
    const int foreground = cell.attribute & 15;
    if (screen.mode != VideoMode::text)
        return {shown_colour(screen, screen.drawable(foreground)), shown_colour(screen, 0)};
    // The attribute 9E hex means foreground 14 on background 1, blinking: the top bit is the blink
    // and not part of the background.
    return {shown_colour(screen, foreground), shown_colour(screen, cell.attribute >> 4 & 7), cell.attribute >= 128};
}

Renderer::Renderer() : font_14_(load_font(14)), font_16_(load_font(16)) {}

Renderer::Font Renderer::load_font(int height) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees the face opened from it, so every way out, the throw
    // included, needs only this owner.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, font_file, 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, height) != 0) {
        throw Failure("the screen font is missing: install the package fonts-terminus-otb");
    }

    Font font{};
    // FreeType gives the ascender in 64ths of a pixel.
    const int baseline = static_cast<int>(face->size->metrics.ascender / 64);
    for (int code = 0; code < 256; ++code) {
        // A character that cannot be loaded keeps its zero lines and shows as a blank.
        if (FT_Load_Char(face, to_unicode(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlotRec& glyph = *face->glyph;
        for (int line = 0; line < static_cast<int>(glyph.bitmap.rows) && glyph.bitmap.width > 0; ++line) {
            const int y = baseline - glyph.bitmap_top + line;
            if (y >= 0 && y < height)
                font[code][y] = glyph.bitmap.buffer[line * glyph.bitmap.pitch] >> glyph.bitmap_left;
        }
    }
    return font;
}

Picture Renderer::render(const ScreenMemory& screen, bool lit) const {
    const int cell_height = screen.height() == ScreenMemory::max_height ? 14 : 16;
    const Font& font = cell_height == 14 ? font_14_ : font_16_;
    const bool text_mode = screen.mode == VideoMode::text;
    Picture picture{cell_height * screen_rows, std::vector<Rgb>(width * cell_height * screen_rows)};
    if (!text_mode) paint_pixels(screen, picture);

    for (int row = 1; row <= screen_rows; ++row) {
        for (int column = 1; column <= screen_columns; ++column) {
            const Cell cell = screen.at(row, column);
            const CellColours colours = colours_of(screen, cell);
            // This is a copy, so the cursor can be drawn into it without changing the font. A
            // blinking character becomes a space in the dark phase.
            auto glyph = font[colours.blinks && !lit ? ' ' : cell.character];
            // The cursor fills the cell's last two lines. It is added after the blink, so it stays
            // visible in the dark phase.
            if (screen.cursor_visible && row == screen.cursor_row && column == screen.cursor_column) {
                glyph[cell_height - 2] = glyph[cell_height - 1] = 0xFF;
            }
            for (int line = 0; line < cell_height; ++line) {
                // Rows and columns count from 1, and a cell is 8 pixels wide. With cells 16 high,
                // row 2, column 3 starts 16 lines down and 16 pixels in. Where a graphics screen
                // has no ink, the painted pixel stays.
                Rgb* pixel = &picture.pixels[((row - 1) * cell_height + line) * width + (column - 1) * 8];
                for (int bit = 0x80; bit != 0; bit >>= 1, ++pixel) {
                    *pixel = (glyph[line] & bit) != 0 ? colours.foreground : text_mode ? colours.background : *pixel;
                }
            }
        }
    }
    return picture;
}

std::string as_bmp(const Picture& picture) {
    constexpr int header_size = 54;
    std::string file = "BM";
    // The new bytes are zero, which is right for the fields not set below, such as the one for
    // compression.
    file.resize(header_size);
    // Rows are written without padding, while BMP wants them in multiples of 4 bytes, so the width
    // must be a multiple of 4.
    pack<std::int32_t>(file, 2, header_size + 3 * width * picture.height);
    pack<std::int32_t>(file, 10, header_size);
    pack<std::int32_t>(file, 14, 40);  // the length of the header's second part
    pack<std::int32_t>(file, 18, width);
    pack<std::int32_t>(file, 22, picture.height);
    pack<std::int16_t>(file, 26, 1);   // planes
    pack<std::int16_t>(file, 28, 24);  // bits a pixel
    // A BMP with a positive height starts with its bottom row. Each pixel is stored as blue,
    // green, red, hence the lowest byte first.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            for (const int shift : {0, 8, 16}) file += static_cast<char>(picture.pixels[y * width + x] >> shift);
        }
    }
    return file;
}

}  // namespace vorentis::console
