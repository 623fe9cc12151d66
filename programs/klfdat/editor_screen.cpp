/*
 * Shows the section being edited, as a table of shots or as a picture with a panel below it. The
 * section is held by reference and read afresh at each drawing, so the caller changes it and then
 * asks for a new show. Whether a canvas exists decides which face is in use, and it also decides
 * where values and input fields lie. The picture's view is made when first needed and kept until
 * the section is fitted again or the face changes.
 */
#include "programs/klfdat/editor_screen.h"

#include <algorithm>
#include <cmath>

#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"
#include "lib/graphics/menu_bar.h"
#include "lib/graphics/panel.h"
#include "lib/sections/geometry.h"
#include "lib/sections/modes_dialogue.h"
#include "lib/sections/section_view.h"
#include "platform/code_page.h"
#include "programs/klfdat/messages.h"

namespace vorentis::klfdat {
namespace {

/// The window that shows the working surface or, while that has no shots, the others.
std::optional<WorldWindow> window_for(const OpenSection& section) {
    Polyline points = outline(section.shots);
    if (points.empty()) {
        for (const Polyline& other : section.others) points.insert(points.end(), other.begin(), other.end());
    }
    if (points.empty()) return std::nullopt;
    const WorldWindow extent = extent_of(points);
    // The wider side sets the half width, so offsets from -30 to 12 give 30. The minimum of 4
    // keeps a single shot on the centre line from giving a window without width.
    const double half_width = std::max({std::abs(extent.x1), std::abs(extent.x2), 4.0});
    // A nearly level section gets room above and below: elevations from 100 to 101 are shown from
    // 98 to 103.
    const double headroom = extent.y2 - extent.y1 < 4 ? 2 : 0;
    return VIEWWINDOW(half_width, extent.y1 - headroom, extent.y2 + headroom, section_editor_fit);
}

}  // namespace

EditorScreen::EditorScreen(Frame& frame, FieldBook& book, const OpenSection& section)
    : frame_(frame), book_(book), section_(section) {}

// Closing drops the canvas but not the preference, which is how the last face comes back.
void EditorScreen::open() { set_graphic(prefers_graphic_); }

void EditorScreen::set_graphic(bool graphic) {
    // The preference is noted even when the face already fits it. A change of face drops the view,
    // so the next picture is fitted anew.
    prefers_graphic_ = graphic;
    if (graphic == is_graphic()) return;
    view_.reset();
    if (graphic) {
        display_ = canvas_.emplace(frame_, section_editor_layout).display();
    } else {
        canvas_.reset();
    }
}

void EditorScreen::fit() {
    // An empty view makes the next picture work out its window from the shots.
    view_.reset();
    table_ = {};
}

void EditorScreen::show() {
    if (is_graphic()) {
        show_picture();
        show_panel();
    } else {
        show_table();
    }
    clear_command_line(frame_);
}

void EditorScreen::show(std::string_view commands) {
    show();
    MENUBAR(frame_, commands);
}

void EditorScreen::show_prompt(int column, std::string_view marked_text) {
    std::string text(marked_text);
    // In this mode the key is put in brackets: "^QUIT" becomes "(Q)UIT". The text must hold a mark
    // with a key after it, as the replacement fails without one.
    if (frame_.screen.mode() == VideoMode::cga) {
        const std::size_t mark = text.find('^');
        text.replace(mark, 1, "(").insert(mark + 2, ")");
    }
    show_commands(frame_, column, text);
}

EditorScreen::Spot EditorScreen::spot_of(Place place, int index) const {
    // Table rows follow the shot's index, while the panel has one fixed place for each value of
    // the current shot.
    const int row = table_.row_of(index);
    switch (place) {
    case Place::offset: return is_graphic() ? Spot{21, 70} : Spot{row, 11};
    case Place::reading: return is_graphic() ? Spot{22, 70} : Spot{row, 23};
    case Place::elevation: return is_graphic() ? Spot{23, 70} : Spot{row, 37};
    case Place::instrument_height: break;
    }
    // The instrument height has a single place on either face, whatever the index.
    return is_graphic() ? Spot{23, 53} : Spot{5, 60};
}

Field EditorScreen::field(Place place) const {
    const Spot spot = spot_of(place, section_.current);
    return Field::number(spot.row, spot.column + 1, 5, frame_.state.DECIMALS, -9999.999, 99999.999)
        .in_colours(frame_.colours());
}

Field EditorScreen::station_field() const {
    const Spot spot = is_graphic() ? Spot{21, 53} : Spot{3, 60};
    return vorentis::station_field(frame_.state, spot.row, spot.column).in_colours(frame_.colours());
}

bool EditorScreen::is_layer() const {
    return section_.surface > ground_surface && section_.surface <= book_.project().NO;
}

bool EditorScreen::is_by_depth() const {
    // The test for a layer comes first, because it keeps the surface number within the modes,
    // which are counted from zero. Without ground shots there is nothing to measure a depth from,
    // so the surface falls back to readings.
    return is_layer() && book_.modes[section_.surface - 1].entry_by_depth && !section_.ground().empty();
}

std::optional<double> EditorScreen::reading_of(const Shot& shot) const {
    // Both kinds of reading are measured downward. Ground at 102.5 over a shot at 100 is a depth
    // of 2.5; an instrument at 105 over a shot at 100.4 is a rod reading of 4.6. An instrument
    // height of zero stands for none.
    if (is_by_depth()) return SURFELEV(shot.offset, section_.ground(), frame_.state.TOL()) - shot.elevation;
    if (shot.instrument_height != 0) return shot.instrument_height - shot.elevation;
    return std::nullopt;
}

void EditorScreen::zoom() {
    // There is nothing to zoom before the first shot has set a view.
    if (!canvas_ || !view_) return;
    clear_command_line(frame_);
    MENUBAR(frame_, "END ZOOMING");
    pan_and_zoom(*canvas_, *view_, [this](Canvas& canvas, const WorldWindow& window) { draw_section(canvas, window); });
}

void EditorScreen::change_modes() {
    clear_command_line(frame_);
    SURFMODE(frame_, display_, ModesFor::section_editor, book_.project(), book_.modes, section_.surface);
}

void EditorScreen::report_overflow() {
    clear_command_line(frame_);
    const TextBox box{6, 11, 17, 71};
    const Panel panel(frame_, box);
    klfdat::report_overflow(frame_, box.top + 2);
}

std::optional<ShotInHand> EditorScreen::shot_at(int index) const {
    // The shot in hand hides the stored one at its place. It may also lie one past the last stored
    // shot, which is how a new shot gets shown before it is stored.
    if (section_.in_hand && index == section_.current) return section_.in_hand;
    if (index < section_.count()) return ShotInHand{section_.shots[index], true, true};
    return std::nullopt;
}

std::string EditorScreen::surface_title() const { return "SURF: " + book_.project().full_name(section_.surface); }

std::string EditorScreen::station_text() const {
    return section_.station ? masked(frame_.state.STAFMT, *section_.station) + kind_mark(section_.kind) : "";
}

void EditorScreen::show_values(const ShotInHand& entry, int index) {
    const auto show_length = [&](Place place, double value, const char* mark = "") {
        const Spot spot = spot_of(place, index);
        frame_.say(spot.row, spot.column, masked(frame_.state.LENFMT, value) + mark);
    };
    const Shot& shot = entry.shot;
    // The flags of the entry leave out what has not been given yet, so a half-typed shot shows no
    // false zeros.
    if (entry.has_offset) show_length(Place::offset, shot.offset, is_layer() && shot.entered ? "c" : "");
    if (entry.has_elevation) {
        if (const auto reading = reading_of(shot)) show_length(Place::reading, *reading);
        show_length(Place::elevation, shot.elevation);
    }
    // There is one place for the instrument height, so it belongs to the current shot; the other
    // rows must not write over it.
    if (index == section_.current && shot.instrument_height != 0 && !is_by_depth()) {
        show_length(Place::instrument_height, shot.instrument_height);
    }
}

void EditorScreen::show_table() {
    EDITBORD(frame_.machine, frame_title(frame_.state, book_.project().set, "CROSS-SECTION"));
    frame_.say(2, 49, surface_title());
    frame_.say(3, 49, "STATION =");
    frame_.stress(3, 59, station_text());
    if (!is_by_depth()) {
        frame_.say(5, 49, "INST HT =");
        frame_.stress(2, 27, "ROD");
    }
    frame_.stress(3, 5,
                  std::string("SHOT #   OFFSET     ") + (is_by_depth() ? "  DEPTH" : "READING") + "     ELEVATION");

    // The table is moved first, so that the page drawn below holds the current shot.
    table_.go_to(section_.current);
    for (int index = table_.top(); table_.shows(index); ++index) {
        const auto entry = shot_at(index);
        // The first index without a shot ends the list, even if the page has rows left.
        if (!entry) break;
        if (index == section_.current) frame_.stress(table_.row_of(index), 5, glyphs("►"));
        frame_.say(table_.row_of(index), 6, masked("###", index + 1));
        show_values(*entry, index);
    }
}

void EditorScreen::show_panel() {
    for (const int row : {21, 22, 23}) {
        // The old texts are blanked first, since a shorter value would leave the end of a longer
        // one standing.
        frame_.say(row, 12, blanks(29));
        frame_.say(row, 43, blanks(37));
    }
    const bool two_alignments = frame_.state.TWOALIGN == 1;
    const bool survey = book_.project().set == SectionSet::survey;
    if (two_alignments) frame_.say(21, 14, survey ? "BASED ON SURVEY ALIGNMENT" : "BASED ON DESIGN ALIGNMENT");
    const std::string title = surface_title();
    // Centres the title in the 29 columns from column 12, so one of 19 characters starts at column
    // 17. A longer title starts at column 12.
    frame_.say(two_alignments ? 23 : 22, 12 + std::max(0, 29 - static_cast<int>(title.size())) / 2, title);

    frame_.say(21, 43, "STATION:");
    frame_.stress(21, 52, station_text());
    frame_.say(21, 65, "CO =");
    frame_.say(22, 65, is_by_depth() ? "DP =" : "RR =");
    frame_.say(23, 65, "EL =");
    if (!is_by_depth()) frame_.say(23, 43, "INST HT =");
    if (const auto entry = shot_at(section_.current)) show_values(*entry, section_.current);
}

void EditorScreen::draw_section(Canvas& canvas, const WorldWindow& window) const {
    std::vector<Polyline> surfaces = section_.others;
    // The stored surfaces are copied and the working one put in its slot, so the picture shows the
    // shots as they stand now. They are sorted in a copy, which leaves the order of entry alone.
    // The list of others must have a slot for the working surface.
    surfaces[section_.surface - 1] = outline(sorted_shots(section_.shots, frame_.state.TOL()));
    SECTVIEW(canvas, window, book_.project(), book_.modes, surfaces);
}

void EditorScreen::show_picture() {
    if (!view_) {
        // Tried again at each drawing until some surface has points; from then on the view stays,
        // and new shots do not shift the picture.
        if (const auto window = window_for(section_)) view_ = View{section_view_limit, *window, *window};
    }
    if (!view_) {
        canvas_->SETVIEW();
        frame_.say(10, 23, "FIRST SHOT WILL SET PLOTTING SCALES");
        return;
    }
    draw_view(*canvas_, *view_, [this](Canvas& canvas, const WorldWindow& window) { draw_section(canvas, window); });
    if (section_.shots.empty()) return;
    // The current index may be one past the last shot while a new one is entered; the cursor then
    // marks the last stored shot. The check for an empty list above keeps this index from being
    // -1.
    const Shot& shot = section_.shots[std::min(section_.current, section_.count() - 1)];
    canvas_->toggle_cursor(shot.offset, shot.elevation);
}

}  // namespace vorentis::klfdat
