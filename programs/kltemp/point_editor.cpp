/*
 * Walks along the points of one surface with the arrows and changes them by command. Each round
 * brings the place back within the line, shows its point, waits for a key and carries it out. The
 * surface, the detail, the gap and the growing side are kept in the workbench, so they also steer
 * what is drawn while a point is being picked. New and moved points come from PICKPOINT, and
 * TCVIEW then asks for the code of any but the centre point. The loop ends on the key of the
 * ending or when SLOPEEDIT reports that it was asked for.
 */
#include "programs/kltemp/point_editor.h"

#include <algorithm>
#include <cstdlib>

#include "lib/graphics/panel.h"
#include "platform/code_page.h"
#include "programs/kltemp/point_picker.h"

namespace vorentis::kltemp {
namespace {

// The centre, 0, counts as right; -3 is index 3 on the left.
Side side_of(Place place) { return place < 0 ? Side::left : Side::right; }

int step_of(Key key) { return key == keys::right ? 1 : key == keys::left ? -1 : 0; }

/// Lists the design surfaces with their keys, and returns the next key.
Key show_surface_keys(Workbench& bench) {
    const int count = bench.library.roles.NT;
    // With 4 surfaces, 5.45 rounds to 5: the names take rows 8 to 11, the prompt row 13 and the
    // panel ends at 14.
    const int top = round_to_integer(7.45 - count / 2.0);
    const int bottom = top + count + 5;
    const Panel panel(bench.frame, {top, 25, bottom, 56});
    bench.frame.stress(top + 1, 33, "DESIGN SURFACES");
    bench.frame.say(top + 2, 32, std::string(17, glyphs("─").front()));
    for (int surface = 0; surface < count; ++surface) {
        bench.frame.say(top + 3 + surface, 32, bench.library.surface_name(surface));
        bench.frame.stress(top + 3 + surface, 47, "F" + std::to_string(surface + 1));
    }
    bench.frame.say(bottom - 1, 27, "PRESS ANY KEY TO CONTINUE...");
    // The key that closes the table is handed back, so it also works as a command.
    return bench.frame.keyboard.wait();
}

class PointEditor {
public:
    PointEditor(Workbench& bench, Place start, const Ending& ending) : bench_(bench), ending_(ending), place_(start) {}

    void run() {
        const std::string commands = ending_.is_review()
                                         ? "ADD,DELETE,GROUP,SURFACES,ZOOM,MODES," + ending_.command + ",QUIT"
                                         : "ADD,DELETE,CUT/FILL,GROUP,SURFACES,ZOOM,MODES,END";
        while (!ended_) {
            // A deletion or a change of surface can leave the place outside the line. Place 5 on a
            // surface with four points on the right becomes 3.
            place_ = std::clamp(place_, outermost(Side::left), outermost(Side::right));
            bench_.STATUSLINE("POINT EDIT", group_mode_);
            show_point(bench_, place_);
            bench_.panel.show_commands(commands);
            Key key = bench_.frame.keyboard.wait();
            while (key == 'S') key = show_surface_keys(bench_);
            carry_out(key);
        }
    }

private:
    Side side() const { return side_of(place_); }
    int index() const { return std::abs(place_); }
    TemplateLine& line() { return bench_.line(side()); }
    // An empty line would give index -1, which on the left turns into place 1, so the index is
    // held at 0.
    Place outermost(Side side) { return place_of(side, std::max(static_cast<int>(bench_.line(side).size()) - 1, 0)); }

    void carry_out(Key key) {
        switch (key) {
        case keys::left: return move_towards(Side::left);
        case keys::right: return move_towards(Side::right);
        case keys::enter: return edit();
        case 'A': return add();
        case 'D': return remove();
        case 'C': return switch_detail();
        case 'G': group_mode_ = !group_mode_; return;
        default:
            // One key is offered to the ending, the choice of surface and the workbench in turn.
            ended_ = ending_.is_asked_by(key);
            choose_surface(key);
            bench_.serve(key);
        }
    }

    /// Beyond the hinge point lie the slopes.
    void move_towards(Side side) {
        if (place_ != outermost(side)) {
            place_ += outward(side);
        } else if (!bench_.line(side).empty() && bench_.carries_slopes(side)) {
            ended_ = SLOPEEDIT(bench_, side, ending_);
        }
    }

    void choose_surface(Key key) {
        for (int surface = 0; surface < bench_.library.roles.NT; ++surface) {
            const bool chosen = key == keys::function(surface + 1) || key == keys::ctrl_function(surface + 1);
            // A surface without points on this side is not taken, since showing the current point
            // needs one.
            if (chosen && !line_of(bench_.design, {surface, bench_.scene.detail, side()}).empty())
                bench_.surface = surface;
        }
    }

    void switch_detail() {
        if (ending_.is_review()) return;
        bench_.scene.detail = bench_.scene.detail == Detail::cut ? Detail::fill : Detail::cut;
        // The lines of the other detail may have other lengths, so the walk starts again at the
        // centre.
        place_ = 0;
    }

    void edit() {
        TMPLPOINT& point = line()[index()];
        const TMPLPOINT& previous = line()[std::max(index() - 1, 0)];
        // Taking the point unchecked rests on the workbench serving both commands, so that
        // PICKPOINT returns only with a point.
        const TMPLPOINT moved = *PICKPOINT(bench_, {side(), previous, "ZOOM,MODES", point, place_ == 0}).point;
        // The group is moved before the point is overwritten, while its old position is still in
        // the line.
        if (group_mode_) GROUPMOVE(line(), index(), moved.x, moved.y);
        point = {moved.x, moved.y, point.code};
        share_centre_points(bench_.design);
        // TCVIEW reads the point before this one, which the centre does not have.
        if (place_ != 0) TCVIEW(bench_, side(), index());
    }

    /// Lets the arrows move over the places between two bounds, but never onto the centre, until the command's key.
    void indicate(Place leftmost, Place rightmost, Key confirm, const std::function<void()>& show) {
        if (place_ == 0) place_ = rightmost > 0 ? 1 : -1;
        // Starting with key 0 shows the place once before the first wait.
        for (Key key = 0; key != confirm; key = bench_.frame.keyboard.wait()) {
            Place next = place_ + step_of(key);
            // A step that lands on the centre goes one further, so Left from 1 leads to -1.
            if (next == 0) next += step_of(key);
            if (next >= leftmost && next <= rightmost) place_ = next;
            show();
        }
    }

    /// While a place is indicated, it stands for the segment that ends at its point, or for the room after the last.
    void show_place() {
        // The cursor stands a fortieth of the window's width beyond the last point: 2 units in a
        // window 80 wide.
        const double beyond = outward(side()) * (bench_.view.window.x2 - bench_.view.window.x1) / 40;
        const TMPLPOINT& inner = line()[index() - 1];
        const bool after_last = index() == std::ssize(line());
        bench_.draw(after_last ? TMPLPOINT{inner.x + beyond, inner.y} : middle_of({inner, line()[index()]}));
    }

    bool refuse_if_full() {
        if (is_full(line())) bench_.panel.show_limit(max_template_points, "POINTS");
        return is_full(line());
    }

    void add() {
        if (refuse_if_full()) return;
        bench_.panel.show_prompt("INDICATE PLACE TO ", "ADD");
        // One past the last index means the room after it. With four points on the right, the last
        // is 3 and this is 4.
        const auto beyond_last = [&](Side side) { return place_of(side, static_cast<int>(bench_.line(side).size())); };
        indicate(beyond_last(Side::left), beyond_last(Side::right), 'A', [&] { show_place(); });
        // Indicating may have led to the other side, whose line has to be tested as well.
        if (refuse_if_full()) return;
        index() < std::ssize(line()) ? insert() : append();
    }

    void insert() {
        // The segment is hidden while its new point is picked, and the gap is cleared before
        // TCVIEW draws again.
        bench_.scene.gap = {bench_.line_id(side()), index()};
        const TMPLPOINT point = *PICKPOINT(bench_, {side(), line()[index() - 1], "ZOOM,MODES"}).point;
        bench_.scene.gap.reset();
        line().insert(line().begin() + index(), point);
        TCVIEW(bench_, side(), index());
    }

    void append() {
        // Until the last point is entered this side has no settled hinge, so its slopes are left
        // out.
        if (bench_.carries_slopes(side())) bench_.scene.growing_side = side();
        while (!is_full(line())) {
            const PickedPoint picked = PICKPOINT(bench_, {side(), line().back(), "ZOOM,MODES,END ENTRY"});
            if (!picked.point) break;
            line().push_back(*picked.point);
            // The place follows each new point, since the index given to TCVIEW comes from it.
            place_ = outermost(side());
            TCVIEW(bench_, side(), index());
        }
        bench_.scene.growing_side.reset();
    }

    void remove() {
        // Both ends meet only at 0, when the centre is all that is left, and it stays.
        if (outermost(Side::left) == outermost(Side::right)) return;
        bench_.panel.show_prompt("INDICATE POINT TO ", "DELETE");
        indicate(outermost(Side::left), outermost(Side::right), 'D', [&] { show_point(bench_, place_); });
        if (!bench_.panel.ask("DELETE POINT? (Y/N) ", true)) return;
        // The points further out move in by one index. Deleting 3 leads to 2, while deleting -1
        // stays at -1, now the next point out, or is brought to 0 by the main loop if there is
        // none.
        line().erase(line().begin() + index());
        // The centre point counts for the right, so the left side stays current for as long as it has a point.
        if (place_ != -1) place_ -= outward(side());
    }

    Workbench& bench_;
    const Ending& ending_;
    Place place_;
    bool group_mode_ = false;
    bool ended_ = false;
};

}  // namespace

void POINTEDIT(Workbench& bench, Place start, const Ending& ending) { PointEditor(bench, start, ending).run(); }

void show_point(Workbench& bench, Place place) {
    const TemplateLine& line = bench.line(side_of(place));
    const int index = std::abs(place);
    // The place must exist in the line. The centre has no inner neighbour and is passed as its
    // own.
    bench.draw(line[index]);
    bench.panel.FNCURSORXY(line[index], line[std::max(index - 1, 0)], side_of(place));
}

}  // namespace vorentis::kltemp
