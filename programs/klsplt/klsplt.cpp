/*
 * Shows the cross-sections of a project one at a time. `view_sections` reads the project and its
 * display modes, runs a `Viewer` until E is pressed and then writes the modes back. The viewer
 * repeats three steps: draw, ask for a station, act on the key that ended the entry. A station
 * passes through `section_for` to `go_to`, which loads the surfaces and fits the view to them.
 */
#include "programs/klsplt/klsplt.h"

#include <algorithm>
#include <cmath>

#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"
#include "lib/graphics/view.h"
#include "lib/project/project_file.h"
#include "lib/project/section_store.h"
#include "lib/sections/modes_dialogue.h"
#include "lib/sections/section_view.h"
#include "platform/code_page.h"
#include "programs/klsplt/browsing.h"

namespace vorentis::klsplt {
namespace {

constexpr int bar_row = 24;

class Viewer {
public:
    Viewer(Frame& frame, const Project& project, std::vector<MODEREC>& modes)
        : frame_(frame), project_(project), modes_(modes), reader_(frame.files, project), canvas_(frame) {}

    void run() {
        go_to(0);
        for (;;) {
            draw();
            const Entry entry = ask_station();
            switch (entry.key) {
            case 'E': return;
            case 'M': change_modes(); break;
            // Home and End only set the direction; the section changes at the next Enter.
            case keys::home: direction_ = Direction::forward; break;
            case keys::end: direction_ = Direction::backward; break;
            case keys::enter: go_to(section_for(entry.number())); break;
            default: GVIEW(view_, entry.key); break;
            }
        }
    }

private:
    const XSECROW& section() const { return project_.sections[current_]; }

    void go_to(int index) {
        // The order counts: `section()` depends on `current_`, and the window is fitted to the
        // surfaces just loaded.
        current_ = index;
        surfaces_ = reader_.all_surfaces(section());
        view_.reset(full_view(surfaces_, modes_));
    }

    int section_for(double station) const {
        const double TOL = frame_.state.TOL();
        // The field already holds the present station, so Enter alone means one step in the
        // present direction. The clamp makes the end sections stay put: with 5 sections, forward
        // from index 4 gives 4 again.
        if (std::abs(station - section().station) < TOL) {
            return std::clamp(current_ + static_cast<int>(direction_), 0, project_.NX() - 1);
        }
        return section_at_station(section_stations(project_), current_, station, direction_, TOL);
    }

    void change_modes() {
        SURFMODE(frame_, canvas_.display(), ModesFor::section_viewer, project_, modes_, ground_surface);
        // This has to be asked before the home window changes. A full view then follows the
        // surfaces that are now visible, while a zoomed window stays where the user put it.
        const bool shows_all = view_.window == view_.home;
        view_.home = full_view(surfaces_, modes_);
        if (shows_all) view_.window = view_.home;
    }

    void draw() {
        draw_view(canvas_, view_, [this](Canvas& canvas, const WorldWindow& window) {
            SECTVIEW(canvas, window, project_, modes_, surfaces_);
        });
        canvas_.show_command(bar_row, 5, "MODES");
        canvas_.show_command(bar_row, 16, "END");
        // The blanks cover columns 40 to 50, where the station field is laid over them from column
        // 41. Both endings are two characters long, so that an old "p" is wiped out.
        frame_.say(bar_row, 30, "STATION = " + blanks(11) + (section().phantom() ? " p" : "  "));
        frame_.stress(bar_row, 55, glyphs(direction_ == Direction::forward ? "↑" : "↓"));
    }

    Entry ask_station() {
        Field field = station_field(frame_.state, bar_row, 41).editing(section().station).in_colours(frame_.colours());
        // An imported station may lie outside what can be typed, and must still be left by any key.
        field.low = std::min(field.low, section().station - 1);
        field.high = std::max(field.high, section().station + 1);
        return INPT(frame_.machine, field.also_ended_by({'E', 'M', keys::home, keys::end}).also_ended_by(view_keys));
    }

    Frame& frame_;
    const Project& project_;
    std::vector<MODEREC>& modes_;
    SectionReader reader_;
    Canvas canvas_;
    View view_;
    std::vector<Polyline> surfaces_;
    int current_ = 0;
    Direction direction_ = Direction::forward;
};

void view_sections(Frame& frame) {
    const Project project = read_project(frame.files, set_for_function(frame.state.FUNCODE), FreeRecords::skipped);
    std::vector<MODEREC> modes = read_modes(frame.files, project);
    // The viewer opens on index 0 without a check, so an empty project must not reach it.
    if (project.sections.empty()) {
        frame.TITLEBLK();
        return notice(frame, 15, 27, "THERE ARE NO CROSS-SECTIONS");
    }
    Viewer(frame, project, modes).run();

    // The viewer worked on `modes` by reference, so the user's changes are in it by now.
    ProjectUpdate update(frame.files);
    write_modes(update, modes);
    update.commit();
}

}  // namespace
}  // namespace vorentis::klsplt

const vorentis::Program vorentis::KLSPLT{17, klsplt::view_sections};
