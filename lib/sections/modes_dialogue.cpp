/*
 * Lets the user change how surfaces are drawn and entered, one key at a time. SURFMODE puts up a
 * panel and runs a ModesDialogue in it, whose loop shows the state of the surface at the pointer,
 * writes the command line, waits for a key and obeys it. The pointer in `list_` decides which
 * record is read and changed. Changes go straight into the caller's vector, so leaving with "E"
 * keeps whatever has been set; there is no way to cancel.
 */
#include "lib/sections/modes_dialogue.h"

#include <algorithm>
#include <cstdint>

#include "lib/frame/prompts.h"
#include "lib/graphics/canvas.h"
#include "lib/graphics/panel.h"
#include "lib/sections/surface_columns.h"
#include "platform/code_page.h"

namespace vorentis {
namespace {

// A line style is a pattern of this many bits, shown as one cell for each bit.
constexpr int style_bits = 16;

/// What the wide box of the section editor and the narrow one of the other programs say, and where.
struct Wording {
    int left;  ///< the box's edge
    // The sample of the line style starts 19 columns further right. In the wide box that is column
    // 33, and its 16 cells end at 48, clear of the entry modes at column 55.
    int status_column;
    std::string_view colour_commands;
    std::string_view two_colour_commands;
    std::string_view colour_prompt;
    std::string_view style_prompt;
};

constexpr Wording wide{
    .left = 5,
    .status_column = 14,
    .colour_commands = " {V}ISIBLE/INVIS    {C}OLOR    {L}INETYPE    {D}EPTH/ELEV    {P}OINT GEN    {E}ND",
    .two_colour_commands = "(V)ISIBLE/INVIS   (L)INETYPE     (D)EPTH/ELEV    (P)OINT GEN    (E)ND",
    .colour_prompt = "      USE ARROW KEYS (← →) TO PICK COLOR, PRESS ENTER WHEN DONE",
    .style_prompt = " ARROW KEYS CHOOSE BITS, SPACEBAR TOGGLES BITS, PRESS ENTER WHEN DONE",
};

constexpr std::string_view text_commands_without_colour =
    "  {V}ISIBLE/INVIS     {L}INETYPE       {D}EPTH/ELEV      {P}OINT GEN      {E}ND";

constexpr Wording narrow{
    .left = 13,
    .status_column = 23,
    .colour_commands = "   {V}ISIBLE/INVIS      {C}OLOR      {L}INETYPE      {E}ND",
    .two_colour_commands = "   (V)ISIBLE/INVIS        (L)INETYPE        (E)ND",
    .colour_prompt = "   USE ARROW KEYS (← →) TO PICK COLOR, PRESS ENTER",
    .style_prompt = "         SPACEBAR TOGGLES BITS, PRESS ENTER",
};

struct Setting {
    ModesFor program;
    Adapter display;
    int heading_row;
    int prompt_row;
};

class ModesDialogue {
public:
    // Building `list_` already draws the headings, the names and the pointer, so the box must be
    // on the screen before the dialogue is constructed.
    ModesDialogue(Frame& frame, const Setting& setting, const Project& project, std::vector<MODEREC>& modes,
                  int surface)
        : frame_(frame),
          setting_(setting),
          wording_(setting.program == ModesFor::section_editor ? wide : narrow),
          project_(project),
          all_modes_(modes),
          list_(frame, project, set_columns(project, setting.heading_row, setting.program != ModesFor::template_editor),
                surface),
          status_row_(setting.heading_row + 12),
          style_column_(wording_.status_column + 19) {}

    // The modes and the command line are written anew on each round. This shows the effect of the
    // last key and also puts the commands back after a colour or style prompt has taken their row.
    void run() {
        for (;;) {
            show_modes();
            show_prompt(commands());
            const Key key = frame_.keyboard.wait();
            if (key == 'E') return;
            obey(key);
        }
    }

private:
    // Surfaces are numbered from 1 and the vector from 0. The result is a reference, so an
    // assignment through it changes the caller's record.
    MODEREC& modes() { return all_modes_[list_.surface() - 1]; }
    bool has_colours() const { return setting_.display != Adapter::cga; }
    bool on_text_screen() const { return frame_.screen.mode() == VideoMode::text; }

    // The ground surface itself has no entry modes, and neither has a surface numbered above `NO`.
    // The "D" and "P" keys and the right half of the status rows both depend on this test.
    bool has_entry_modes() const {
        const bool is_layer = list_.surface() > ground_surface && list_.surface() <= project_.NO;
        return is_layer && setting_.program == ModesFor::section_editor;
    }

    std::string_view commands() const {
        if (has_colours()) return wording_.colour_commands;
        return on_text_screen() ? text_commands_without_colour : wording_.two_colour_commands;
    }

    // Each key is tested on its own and then also handed to the pointer, which ignores all but the
    // arrows. Keys whose mode is not offered for this surface or display thus do nothing.
    void obey(Key key) {
        if (key == 'V') modes().visible = !modes().visible;
        if (key == 'C' && has_colours()) choose_colour();
        if (key == 'L') choose_line_style();
        if (key == 'D' && has_entry_modes()) modes().entry_by_depth = !modes().entry_by_depth;
        if (key == 'P' && has_entry_modes()) modes().point_generation = !modes().point_generation;
        list_.move(key);
    }

    void show_prompt(std::string_view marked_text) {
        // Blanks the row between the box's edges first, since the new text may be shorter than the
        // old. On a screen of 80 columns the wide box gives 70 blanks, from column 6 to 75, which
        // spares the edges at 5 and 76.
        frame_.say(setting_.prompt_row, wording_.left + 1, blanks(screen_columns - 2 * wording_.left));
        frame_.say_marked(setting_.prompt_row, wording_.left + 1, glyphs(marked_text));
    }

    void show_modes() {
        frame_.say(status_row_, wording_.status_column, "THIS SURFACE IS");
        frame_.stress(status_row_ + 1, wording_.status_column + 3, visibility());
        show_line_style();
        if (setting_.program != ModesFor::section_editor) return;

        // Both fields are cleared before the test, or the modes of a layer would remain when the
        // pointer moves to a surface without them. The 21 cells run from column 55 to 75, where
        // "OFF" and "ELEVATION/RR" end.
        frame_.say(status_row_, 55, blanks(21));
        frame_.say(status_row_ + 1, 55, blanks(21));
        if (!has_entry_modes()) return;
        frame_.say(status_row_, 55, "POINT GENERATION ");
        frame_.stress(status_row_, 72, modes().point_generation ? "ON " : "OFF");
        frame_.say(status_row_ + 1, 55, "ENTRY BY ");
        frame_.stress(status_row_ + 1, 64, modes().entry_by_depth ? "DEPTH       " : "ELEVATION/RR");
    }

    // All three words are nine characters long because each is written over the last without
    // blanking the row.
    std::string_view visibility() {
        if (!modes().visible) return "INVISIBLE";
        return setting_.program == ModesFor::template_editor ? "VISIBLE  " : " VISIBLE ";
    }

    /// The text screen lacks the graphic palette, so there the sample takes the colour that the palette would show.
    int sample_colour() {
        if (!has_colours()) return 15;
        const int colour = modes().colour;
        // Colours up to 3 are replaced by their twins for every adapter with colours, the higher
        // ones just for `ega_two_pages`. On a graphic screen the number is used as it is.
        const bool is_remapped = colour <= 3 || setting_.display == Adapter::ega_two_pages;
        return on_text_screen() && is_remapped ? palette_twin(colour) : colour;
    }

    void show_line_style() {
        std::string cells;
        // Runs from bit 15 down to bit 0, so the leftmost cell is the highest bit: 0x8001 shows a
        // block at either end and dots between. A negative style works too, since only its low 16
        // bits are read.
        for (int bit = style_bits - 1; bit >= 0; --bit)
            cells += glyphs((modes().line_style >> bit & 1) != 0 ? "▄" : ".");
        frame_.screen.colour(sample_colour(), frame_.colours().background);
        frame_.screen.print_at(status_row_, style_column_, cells);
    }

    // Each arrow changes the record at once and redraws the sample, and Enter merely ends the
    // loop. The colours go round from 1 to `last`, so 0 cannot be chosen here.
    void choose_colour() {
        show_prompt(wording_.colour_prompt);
        const int last = setting_.display == Adapter::ega_one_page ? 3 : 15;
        int& colour = modes().colour;
        for (Key key = frame_.keyboard.wait(); key != keys::enter; key = frame_.keyboard.wait()) {
            if (key == keys::right) colour = colour >= last ? 1 : colour + 1;
            // A stored colour may lie above `last`. With `last` 3 and colour 9, Left gives min(8,
            // 3) = 3 and Right gives 1, so the first arrow brings it into range.
            if (key == keys::left) colour = colour <= 1 ? last : std::min(colour - 1, last);
            show_line_style();
        }
    }

    // An arrow under the sample marks the bit that the space bar toggles. Unlike the colours, the
    // cell stops at both ends instead of going round.
    void choose_line_style() {
        show_prompt(wording_.style_prompt);
        int& style = modes().line_style;
        for (int cell = 0;;) {
            frame_.stress(status_row_ + 1, style_column_ + cell, glyphs("↑"));
            const Key key = frame_.keyboard.wait();
            // The arrow is erased before the key is looked at, so that none is left behind on
            // Enter or when the cell changes.
            frame_.say(status_row_ + 1, style_column_ + cell, " ");
            if (key == keys::enter) return;
            if (key == keys::right) cell = std::min(cell + 1, style_bits - 1);
            if (key == keys::left) cell = std::max(cell - 1, 0);
            // Cell 0 is bit 15, matching the order of the sample. The cast keeps the value in the
            // signed 16-bit range: toggling cell 0 of an empty style gives -32768, not 32768.
            if (key == ' ') style = static_cast<std::int16_t>(style ^ (0x8000 >> cell));
            show_line_style();
        }
    }

    Frame& frame_;
    Setting setting_;
    // Refers to one of the two constants above. It must be declared before `style_column_`, which
    // is computed from it.
    const Wording& wording_;
    const Project& project_;
    std::vector<MODEREC>& all_modes_;
    SurfacePointer list_;
    // The names begin two rows below the heading and this row is twelve below it, which leaves ten
    // rows for the names of a column.
    int status_row_;
    int style_column_;
};

// The second number is the left edge and must agree with `left` in the wording that the program
// uses, 13 or 5, because the prompts are placed by that.
TextBox box_for(ModesFor program, VideoMode mode) {
    if (program == ModesFor::section_viewer) return {2, 13, 20, 68};
    if (program == ModesFor::template_editor) return {2, 13, 18, 68};
    return mode == VideoMode::text ? TextBox{5, 5, 22, 76} : TextBox{2, 5, 19, 76};
}

}  // namespace

void SURFMODE(Frame& frame, Adapter display, ModesFor program, const Project& project, std::vector<MODEREC>& modes,
              int surface) {
    const TextBox box = box_for(program, frame.screen.mode());
    const Panel panel(frame, box);
    // The heading takes the first row inside the box and the prompt the last.
    ModesDialogue(frame, {program, display, box.top + 1, box.bottom - 1}, project, modes, surface).run();
}

}  // namespace vorentis
