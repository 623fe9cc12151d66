/*
 * Edits the design profile as a list of VPIs and keeps the figures derived from it in step.
 * edit_profile draws the headings, reads the stored profile, asks for the K values, runs the
 * element editor and then saves. ProfileEditor supplies the editor's hooks: those that change a
 * VPI finish with recompute, which rebuilds the grade line and the curve figures that the drawing
 * hooks then read by index. Leaving at the question for a new K value skips the saving.
 */
#include "programs/klcurv/klcurv.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lib/design/element_editor.h"
#include "lib/design/profile_view.h"
#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"

namespace vorentis {
namespace klcurv {
namespace {

constexpr int station_column = 13;
constexpr int lengths_column = 51;
// draw_between writes nothing below this row, so the grade after a VPI further down is left out.
constexpr int last_grade_row = 22;

ElementKind vpi_kind() {
    return {"VPI",
            max_design_points,
            {22, "YOU HAVE REACHED THE LIMIT OF 99 VPI'S"},
            {{7, "ADD VPI"}, {26, "DELETE VPI"}, {48, "GRAPHIC"}, {67, "END EDIT"}},
            ""};
}

Field sag_field() { return Field::number(2, 14, 3, 2, 0, 999.99); }
Field crest_field() { return Field::number(2, 35, 3, 2, 0, 999.99); }
Field length_field(int row) { return Field::number(row, 68, 5, 0, 0, max_curve_length); }

// The blanks are as wide as the word, so a mark that no longer applies is overwritten.
std::string overlap_mark(bool overlaps) { return overlaps ? "OVERLAP" : blanks(7); }

class ProfileEditor : public ElementEditor {
public:
    // Leaves figures_ empty: ask_k_values fills it through recompute, and so has to be called
    // before run.
    ProfileEditor(Frame& frame, ProfileSite site)
        : ElementEditor(frame, vpi_kind()),
          site_(std::move(site)),
          vpis_(read_profile(frame.files), site_.equations),
          line_(vpis_.records, frame.state.TOL()) {}

    /// Offers the stored K values, or else asks for new ones; false when the user leaves instead.
    bool ask_k_values() {
        frame.say(2, 6, "K(sag)=");
        // Stored K values count only beside stored VPIs. Without either, both values are asked for
        // as new ones below.
        const std::optional<KValues> stored = count() > 0 ? read_k_values(frame.files) : std::nullopt;
        k_ = stored.value_or(KValues{});
        recompute();
        show_marked();
        if (stored) {
            frame.say(2, 25, masked("K(crest)= ###.##", k_.crest));
            const double sag = ask_value(sag_field(), k_.sag);
            // The sag curves' required lengths change before the user goes on to the crest value.
            if (sag != std::exchange(k_.sag, sag)) {
                // The exchange has already put the new sag value into k_, so this works with it
                // and the old crest value.
                recompute();
                show_marked();
            }
            k_.crest = ask_value(crest_field(), k_.crest);
            recompute();
            return true;
        }
        show_commands(frame, 7, "^END ENTRY");
        const Entry sag = required_entry(frame.machine, sag_field().also_ended_by({'E'}));
        // Nothing has been written by now, and edit_profile returns without saving, so the stored
        // profile stays as it was.
        if (sag.key == 'E') return false;
        frame.say(2, 25, "K(crest)=");
        k_ = {sag.number(), ask_value(crest_field())};
        recompute();
        return true;
    }

    /// The rows from the first VPI, marked on it while the K values that they depend on are asked.
    void show_marked() {
        list.show();
        if (count() > 0) list.mark_current();
    }

    void save() {
        ProjectUpdate update(frame.files);
        // The VPIs and the K values go into one update, so a single commit stores them together.
        write_profile(update, vpis_.records, k_);
        update.commit();
    }

private:
    /// After every change of a station, an elevation, a curve length or a K value.
    void recompute() {
        // The line comes first because the figures are worked out from it.
        line_ = GradeLine(vpis_.records, frame.state.TOL());
        figures_ = profile_figures(line_, k_);
    }

    Field elevation_field(int row) const {
        // The lower limit has one digit less than the upper, which leaves a place for the minus
        // sign: both are nine characters long.
        return Field::number(row, 26, 5, frame.state.DECIMALS, -9999.999, 99999.999);
    }

    int count() const override { return vpis_.size(); }

    void draw_label(int index, bool is_last, int row) override {
        // Numbering starts at the second entry: five entries read BOP, 1, 2, 3, EOP. The first
        // test wins, so a lone entry is BOP.
        frame.say(row, 6, index == 0 ? "BOP" : is_last ? "EOP" : masked(" ##", index));
    }

    void draw_entry(int index, int row) override {
        const VPIREC& vpi = vpis_.records[index];
        frame.say(row, 12,
                  masked(frame.state.STAFMT + "   " + frame.state.LENFMT, vpis_.equated[index], vpi.elevation));
        if (!line_.is_inner(index)) return;
        const VPIFigures& figures = figures_[index];
        frame.say(row, lengths_column, masked("#####", figures.required_length));
        frame.say(row, 68, masked("#####", vpi.curve_length) + (figures.falls_short ? " *" : ""));
    }

    void draw_between(int index, int row) override {
        if (row > last_grade_row) return;
        const double grade = line_.grade_out(index);
        const char* grade_mask = frame.state.in_feet() ? "###.####" : "###.#####";
        // The grade is a fraction shown in per cent: 0.025 reads 2.5000 in feet and 2.50000
        // otherwise. A vertical one has no percentage to show.
        frame.say(row, 38, is_vertical(grade) ? "VERTICAL" : masked(grade_mask, grade * 100));
        const VPIFigures& figures = figures_[index];
        // Seven characters of mark and ten blanks make 17, which takes the second mark from column
        // 51 to column 68, under the design length.
        frame.say(row, lengths_column,
                  overlap_mark(figures.required_overlap) + blanks(10) + overlap_mark(figures.design_overlap));
    }

    bool enter(int index, int row) override {
        const Entry station = ask_new_station(row, station_column);
        if (station.key == 'E') return false;
        const double running = EQASK(frame, site_.equations, station.number());
        // The VPI goes in with a curve length of 0. Its real length depends on the grades to its
        // neighbours, which exist only after recompute, so it is left to complete.
        vpis_.insert(index, {running, ask_value(elevation_field(row)), 0}, station.number());
        recompute();
        return true;
    }

    void complete(int index, int row) override {
        // Reads figures_, so recompute must have run since the VPI went in. The cap is the largest
        // length that length_field takes.
        const auto required = [&](int vpi) { return std::min(figures_[vpi].required_length, max_curve_length); };
        if (line_.takes_curve(index)) {
            vpis_.records[index].curve_length = ask_value(length_field(row), required(index));
        } else if (index == count() - 1 && index > 0) {
            // The old end of the profile now lies between two grades.
            vpis_.records[index - 1].curve_length = required(index - 1);
        }
        recompute();
    }

    void edit(int index, int row) override {
        VPIREC& vpi = vpis_.records[index];
        const double station = ask_value(station_field(frame.state, row, station_column), vpis_.equated[index]);
        // A difference within the tolerance counts as no change: the running station is kept and
        // EQASK is not called again.
        if (std::abs(station - vpis_.equated[index]) > frame.state.TOL()) {
            vpis_.equated[index] = station;
            vpi.station = EQASK(frame, site_.equations, station);
        }
        vpi.elevation = ask_value(elevation_field(row), vpi.elevation);
        // The new station and elevation can decide whether the VPI takes a curve at all, so the
        // line is rebuilt before takes_curve is asked. A VPI that takes none has its length set to
        // 0.
        recompute();
        list.show();
        vpi.curve_length = line_.takes_curve(index) ? ask_value(length_field(row), vpi.curve_length) : 0;
        recompute();
    }

    void erase(int index) override {
        vpis_.erase(index);
        // An inner VPI may have become an end, where no curve fits. front and back need a VPI to
        // be left; delete_entry goes on to the base class only while there are more than two.
        vpis_.records.front().curve_length = vpis_.records.back().curve_length = 0;
        recompute();
    }

    // One VPI is no profile: neither adding nor deleting leaves one alone.
    void add() override {
        ElementEditor::add();
        if (count() < 2) vpis_ = {};
        recompute();
    }

    void delete_entry() override {
        if (count() > 2) return ElementEditor::delete_entry();
        // The question is about the whole profile, but the mark stays where it was.
        list.mark_current();
        if (confirm_delete()) vpis_ = {};
        recompute();
    }

    void other_command(Key key) override {
        // With neither VPIs nor ground there is nothing to plot, and G does nothing.
        const bool nothing_to_show = count() == 0 && site_.ground.empty();
        if (key == 'G' && !nothing_to_show) PROFPLOT(frame, view_, {site_, line_});
    }

    std::string objection() const override {
        // Only overlapping design lengths raise an objection. A curve shorter than required is
        // starred on its row but does not count here.
        const bool overlap = std::ranges::any_of(figures_, &VPIFigures::design_overlap);
        return overlap ? "YOU MAY NOT END WHILE DESIGN CURVE LENGTHS OVERLAP" : "";
    }

    // Members are initialised in this order: vpis_ needs the equations of site_, and line_ needs
    // the records of vpis_.
    ProfileSite site_;
    // A record's station is the running one from EQASK, while equated holds the station as typed
    // and shown. A change of station must set both.
    StationedList<VPIREC> vpis_;
    KValues k_;
    /// The profile and what the editor shows of it, as they were at the last change.
    GradeLine line_;
    // Indexed like vpis_.records, so it is out of date after any change there until recompute
    // runs.
    std::vector<VPIFigures> figures_;
    View view_;
};

void edit_profile(Frame& frame) {
    EDITBORD(frame.machine, "DESIGN PROFILE");
    frame.say(2, 49, "REQD MINIMUM       DESIGN");
    frame.say(3, 6, "VPI #    VPI STA    VPI ELEV    % GRADE    CURVE LENGTH    CURVE LENGTH");
    frame.say(13, 31, "ONE MOMENT PLEASE...");
    ProfileEditor editor(frame, read_profile_site(frame, frame.state.TOL()));
    if (!editor.ask_k_values()) return;
    editor.run();
    editor.save();
}

}  // namespace
}  // namespace klcurv

const Program KLCURV{10, klcurv::edit_profile};

}  // namespace vorentis
