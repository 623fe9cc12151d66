/*
 * Lets the user walk along the slopes of one side with the arrow keys and change, add or delete
 * them. One index runs over two tables, the special slopes and then the side slopes; a loop shows
 * the slope at that index, waits for a key and acts on it. Both tables are held by reference, so
 * each change takes effect at once and nothing is written back at the end. The questions are put
 * by the functions that the guided entry uses too.
 */
#include "programs/kltemp/slope_editor.h"

#include <algorithm>

#include "programs/kltemp/slope_entry.h"

namespace vorentis::kltemp {
namespace {

/// The slopes of a side are numbered outward from 0: the special slopes, then the side slopes.
class SlopeEditor {
public:
    SlopeEditor(Workbench& bench, Side side)
        : bench_(bench), side_(side), specials_(bench.design.special_slopes[side]), slopes_(bench.side_slopes(side)) {}

    bool run(const Ending& ending) {
        // An inward step from slope 0 makes the index -1, which ends the loop and gives the false
        // result.
        while (current_ >= 0) {
            show_current();
            bench_.panel.show_commands(commands() + ending.command);
            const Key key = bench_.frame.keyboard.wait();
            if (ending.is_asked_by(key)) return true;
            carry_out(key);
        }
        return false;
    }

private:
    int special_count() const { return special_slope_count(bench_.design, bench_.scene.detail, side_); }
    // With 2 special slopes and 3 side slopes this is 4, and slope 2 is the first side slope.
    int last() const { return special_count() + static_cast<int>(slopes_.size()) - 1; }
    bool is_special(int slope) const { return slope < special_count(); }
    SIDESLOPE& side_slope() { return slopes_[current_ - special_count()]; }
    double& angle() { return is_special(current_) ? specials_[current_] : side_slope().angle; }

    bool has_depth(int slope) const {
        return kind_of(slopes_) == SlopeKind::depth_controlled && !is_special(slope) && slope < last();
    }
    /// Special slopes stay consecutive from the lowest layer, and a table always keeps its unlimited slope.
    bool may_delete(int slope) const { return slope >= 0 && (slope == special_count() - 1 || has_depth(slope)); }
    bool may_delete_any() const { return special_count() > 0 || kind_of(slopes_) == SlopeKind::depth_controlled; }
    bool may_add_special() const {
        return bench_.scene.detail == Detail::cut && special_count() < bench_.library.layer_count();
    }
    // A single slope counts as able to grow, because add_slope turns it into the unlimited slope
    // of a depth-controlled table.
    bool table_may_grow() const { return kind_of(slopes_) != SlopeKind::right_of_way_controlled; }

    // The bar only advertises commands. Their keys reach carry_out whether shown or not, so
    // adding, deleting and overbreak test their conditions again.
    std::string commands() const {
        std::string bar;
        if (may_add_special() || (table_may_grow() && slopes_.size() < max_side_slopes)) bar += "ADD SLOPE,";
        if (may_delete_any()) bar += "DELETE SLOPE,";
        if (bench_.library.roles.has_overbreak) bar += "OVRBRK,";
        return bar + "CHANGE SLOPE TYPE,ZOOM,MODES,";
    }

    // Relies on slope_segments listing the slopes in the same order in which current_ numbers
    // them.
    TMPLPOINT cursor() const {
        return middle_of(slope_segments(bench_.design, bench_.scene.detail, side_, bench_.hinge(side_))[current_]);
    }

    void show_current() {
        bench_.STATUSLINE("SLOPE EDIT");
        bench_.draw(cursor());
        if (is_special(current_)) {
            show_special_form(bench_, current_);
        } else {
            show_side_slope_form(bench_, kind_of(slopes_), current_ - special_count(), current_ == last());
        }
        if (has_depth(current_))
            bench_.frame.say(TextPanel::last_row, 69, bench_.panel.read_out(side_slope().max_depth));
        bench_.panel.show_slope(forms_of(angle()));
    }

    /// 1 for the arrow that points outward, -1 for the other, 0 for any other key.
    int step_of(Key key) const { return outward(side_) * (key == keys::right ? 1 : key == keys::left ? -1 : 0); }

    void carry_out(Key key) {
        switch (key) {
        case keys::enter: edit(); break;
        case 'A': add(); break;
        case 'D': remove(); break;
        case 'C': enter_side_slopes(bench_, side_, "ZOOM,MODES"); break;
        case 'O':
            if (bench_.library.roles.has_overbreak) ask_overbreak(bench_, bench_.design.overbreak);
            break;
        default: bench_.serve(key);
        }
        // Keys other than the arrows step by 0, but the upper limit still matters then: a change
        // of slope type can leave fewer slopes than before. There is no lower limit, since run
        // waits for -1.
        current_ = std::min(current_ + step_of(key), last());
    }

    void edit() {
        angle() = *SLOPEINPUT(bench_, {"ZOOM,MODES", angle(), cursor()});
        if (!has_depth(current_)) return;
        side_slope().max_depth = ask_maximum_depth(bench_, side_slope().max_depth);
        sort_by_depth(slopes_);
    }

    void add() {
        // The question is put only when both sorts could be added. With just one possible, that
        // one is taken without asking.
        if (may_add_special() && !(table_may_grow() && bench_.panel.ask("ADD DEPTH-CONTROLLED SLOPE? (Y/N) ", true))) {
            enter_special_slope(bench_, side_, "");
            current_ = special_count() - 1;
        } else if (table_may_grow()) {
            add_side_slope();
        }
    }

    void add_side_slope() {
        if (slopes_.size() >= max_side_slopes) return bench_.panel.show_limit(max_side_slopes, "SLOPES");
        // The unlimited slope keeps the last place, so with 3 slopes in the table the new one is
        // announced as number 3.
        show_side_slope_form(bench_, SlopeKind::depth_controlled, static_cast<int>(slopes_.size()) - 1, false);
        const double new_angle = *SLOPEINPUT(bench_, {});
        current_ = special_count() + add_slope(slopes_, {new_angle, ask_maximum_depth(bench_)});
    }

    void remove() {
        if (!may_delete_any()) return;
        indicate_slope_to_delete();
        if (!bench_.panel.ask("DELETE SLOPE? (Y/N) ", true)) return;
        if (is_special(current_)) {
            // The indicated special slope is the last one, the only one that may_delete lets
            // through.
            specials_.pop_back();
        } else {
            slopes_.erase(slopes_.begin() + (current_ - special_count()));
        }
    }

    void indicate_slope_to_delete() {
        // Deletable slopes form one unbroken run, so single steps reach them all. With 2 special
        // slopes and 3 depth-controlled ones, these are slopes 1, 2 and 3.
        if (!may_delete(current_)) current_ = has_depth(current_ - 1) ? current_ - 1 : special_count() - 1;
        bench_.panel.show_prompt("INDICATE SLOPE TO ", "DELETE");
        // The first pass has key 0, which moves nothing and just shows the starting slope.
        for (Key key = 0; key != 'D'; key = bench_.frame.keyboard.wait()) {
            if (may_delete(current_ + step_of(key))) current_ += step_of(key);
            show_current();
        }
    }

    Workbench& bench_;
    const Side side_;
    std::vector<double>& specials_;
    SlopeTable& slopes_;
    int current_ = 0;
};

}  // namespace

bool SLOPEEDIT(Workbench& bench, Side side, const Ending& ending) { return SlopeEditor(bench, side).run(ending); }

}  // namespace vorentis::kltemp
