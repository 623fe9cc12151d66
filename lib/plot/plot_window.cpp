/*
 * Runs the settings window of the plot programs, for a plotter or for DXF output. The settings are
 * loaded from the project's files, edited in place, and saved when PLOTSETUP returns. Within it,
 * edit_until_command walks from field to field: FIELDEDIT edits one and returns the key that ended
 * it, and that key picks the next field from the field's own table of moves, until B or E is
 * pressed. Each WindowField names the setting it edits by a pointer to a member of PLOTPARM, whose
 * type also decides how the field is shown and stored.
 */
#include "lib/plot/plot_window.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "lib/plot/surface_list.h"

namespace vorentis {
namespace {

void save(const DataFiles& files, const PLOTPARM& settings) {
    ProjectUpdate update(files);
    write_plot_settings(update, settings);
    update.commit();
}

// Defaults are written out and then read back, so a first run gets its settings by the same path
// as later ones.
PLOTPARM load_or_create(Frame& frame, const Project& project) {
    if (!frame.files.exists("PLT")) save(frame.files, default_plot_settings(project, frame.state.in_feet()));
    return read_plot_settings(frame.files, project);
}

// The format is the setting held as a bool; this is how it is told from the numbers.
bool is_format(const WindowField& field) { return std::holds_alternative<bool PLOTPARM::*>(field.value); }

const char* format_letter(const PLOTPARM& settings) { return settings.portrait ? "P" : "L"; }

double number_in(const PLOTPARM& settings, const WindowField& field) {
    return std::visit([&](auto member) { return static_cast<double>(settings.*member); }, field.value);
}

bool is_whole(const WindowField& field) { return std::holds_alternative<int PLOTPARM::*>(field.value); }

/// A whole number field takes what its highest value rounds to, or the value kept could never be left as it is.
double highest(const WindowField& field) {
    // With a highest value of 10.6, a typed 10.6 is kept as 11, so 11 must be accepted too. With
    // 10.4 the rounded 10 is lower, and the limit stays 10.4.
    return is_whole(field) ? std::max(field.high, static_cast<double>(round_to_integer(field.high))) : field.high;
}

void set_number(PLOTPARM& settings, const WindowField& field, double number) {
    if (const auto* whole = std::get_if<int PLOTPARM::*>(&field.value)) {
        // get_if gives a pointer to the member pointer, hence the second star: it is followed
        // first, and the result is then applied to the settings.
        settings.** whole = round_to_integer(number);
    } else {
        settings.*std::get<double PLOTPARM::*>(field.value) = number;
    }
}

// Besides the two commands, a key ends the entry only if it leads somewhere from this field. Enter
// is passed over because a Field has it from the start, which means that its move must name a
// field that exists.
std::vector<Key> exit_keys(const WindowField& field) {
    std::vector<Key> exits{'B', 'E'};
    for (std::size_t i = 0; i < moving_keys.size(); ++i) {
        if (moving_keys[i] != keys::enter && field.moves[i] != PlotItem::none) exits.push_back(moving_keys[i]);
    }
    return exits;
}

int commands_row(PlotOutput output) { return output == PlotOutput::plotter ? command_row : 24; }

}  // namespace

PLOTWIND::PLOTWIND(Frame& frame, const Project& project, PlotOutput output)
    : settings(load_or_create(frame, project)),
      frame_(frame),
      project_(project),
      output_(output),
      fields_(output == PlotOutput::plotter ? plotter_fields(frame.state) : dxf_fields(frame.state)) {
    draw();
}

// True for B, false for E. It can be called again after a refused plan or a stopped plot, and
// redraws the fields and commands each time.
bool PLOTWIND::PLOTSETUP() {
    const auto selected = [](const SurfacePen& pen) { return pen.selected; };
    while (true) {
        for (const auto& entry : fields_) show_field(entry.second);
        show_commands();
        const bool begins = edit_until_command() == 'B';
        clear_commands();
        // Ending skips the test for surfaces, so settings without a selected surface can be saved.
        // The test does not apply to DXF output, which takes no notice of the selection.
        if (!begins || output_ == PlotOutput::dxf || std::ranges::any_of(settings.surfaces, selected)) {
            save(frame_.files, settings);
            return begins;
        }
        command_notice(frame_, 24, "YOU MUST PLOT AT LEAST ONE SURFACE");
    }
}

void PLOTWIND::tell(std::string_view text) {
    // Centres the text on the 80 columns: 30 characters start at column 41 - 15 = 26 and end at
    // 55.
    notice(frame_, commands_row(output_), 41 - static_cast<int>(text.size()) / 2, text);
}

// Writes over the row of the starting station, which PLOTSETUP draws afresh when it next runs.
void PLOTWIND::show_progress(double station) {
    const int row = fields_.at(PlotItem::start).row;
    frame_.say(row, 12, " CURRENT");
    frame_.say(row, 30, masked(frame_.state.STAFMT, station));
    frame_.say_marked(commands_row(output_), output_ == PlotOutput::plotter ? 7 : 33, "^F^1 TO TERMINATE");
}

void PLOTWIND::clear_commands() { frame_.say(commands_row(output_), 6, blanks(70)); }

void PLOTWIND::draw() {
    const bool two_alignments = frame_.state.TWOALIGN == 1;
    const std::string alignment = plots_design_alignment(frame_.state) ? "DESIGN ALIGNMENT " : "SURVEY ALIGNMENT ";
    if (output_ == PlotOutput::dxf) {
        frame_.TITLEBLK();
        frame_.TITLEBOX((two_alignments ? alignment + "X-SECS" : "CROSS-SECTIONS") + " TO DXF");
        return;
    }
    EDITBORD(frame_.machine, "PLOT " + (two_alignments ? alignment : "") + "CROSS-SECTIONS");
    frame_.say(4, 3, blanks(76));
    SurfaceList(frame_, project_, settings.surfaces).show();
}

void PLOTWIND::show_commands() {
    if (output_ == PlotOutput::plotter) {
        show_plotter_commands(frame_);
    } else {
        frame_.say_marked(commands_row(output_), 27, "^BEGIN OUTPUT             ^END");
    }
}

void PLOTWIND::show_field(const WindowField& field) {
    if (is_format(field)) {
        frame_.say(field.row, field.label_column, field.label);
        frame_.say(field.row, field.column, format_letter(settings));
    } else {
        // The label is itself the mask, so text and number are printed in one piece.
        frame_.say(field.row, field.label_column, masked(field.label, number_in(settings, field)));
    }
}

Key PLOTWIND::FIELDEDIT(const WindowField& field) {
    const auto edit = [&](const Field& entry) {
        return INPT(frame_.machine, entry.also_ended_by(exit_keys(field)).in_a_form());
    };
    Entry entry;
    if (is_format(field)) {
        // In a form any exit key keeps what was typed, so another letter can come back and is
        // asked for again. Leaving the field untouched returns the present letter, which ends the
        // loop.
        while (entry.text != "L" && entry.text != "P") {
            entry = edit(Field::text(field.row, field.column, 1).editing(format_letter(settings)));
        }
        settings.portrait = entry.text == "P";
    } else {
        entry = edit(Field::number(field.row, field.column, field.digits, field.decimals, field.low, highest(field))
                         .editing(number_in(settings, field)));
        // INPT has already held the number to the field's range, so it is stored without another
        // test.
        set_number(settings, field, entry.number());
    }
    show_field(field);
    return entry.key;
}

Key PLOTWIND::edit_until_command() {
    PlotItem item = PlotItem::start;
    while (true) {
        if (item == PlotItem::surface_list) {
            // The list handles its own keys and gives back a command or nothing; nothing means
            // that the user has moved on, to the vertical setting.
            if (const auto command = SurfaceList(frame_, project_, settings.surfaces).PLOTSURF()) return *command;
            item = PlotItem::vertical;
        }
        const WindowField& field = fields_.at(item);
        const Key key = FIELDEDIT(field);
        if (key == 'B' || key == 'E') return key;
        // The position of the key in moving_keys is also its position in moves, so the two must be
        // kept in the same order. The search relies on exit_keys having let through no key that is
        // missing there.
        item = field.moves[std::ranges::find(moving_keys, key) - moving_keys.begin()];
    }
}

}  // namespace vorentis
