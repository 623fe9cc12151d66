/*
 * Edits the left and right ditch profiles, one side at a time, as lists of DPIs that are either
 * controlled, with a station and an elevation, or uncontrolled. DitchEditor holds both sides in
 * memory, and its hooks work on whichever side_ selects; the S command switches it. Rows are drawn
 * straight from the records, so a change needs no recomputing. When the editor ends, edit_ditches
 * saves both sides in one update.
 */
#include "programs/kldtch/kldtch.h"

#include "lib/design/element_editor.h"
#include "lib/design/profile_view.h"
#include "lib/design/station_questions.h"

namespace vorentis {
namespace kldtch {
namespace {

constexpr int station_column = 18;

ElementKind dpi_kind() {
    return {"DPI",
            max_design_points,
            {22, "YOU HAVE REACHED THE LIMIT OF 99 DPI'S"},
            {{7, "ADD"}, {20, "DELETE"}, {36, "SIDE"}, {50, "GRAPHIC"}, {67, "END EDIT"}},
            "UNCONTROLLED"};
}

double tolerance(const COMVAR& state) { return state.in_feet() ? 0.001 : 0.0001; }

class DitchEditor : public ElementEditor {
public:
    explicit DitchEditor(Frame& frame)
        : ElementEditor(frame, dpi_kind()),
          site_(read_profile_site(frame, tolerance(frame.state))),
          grade_line_(read_profile(frame.files), tolerance(frame.state)) {
        const DitchProfiles stored = read_ditches(frame.files);
        sides_[Side::left] = {stored.left, site_.equations};
        sides_[Side::right] = {stored.right, site_.equations};
        // An empty side shows the mark on the heading, where its first DPI will come under it.
        list.empty_marker_row = 3;
        // side_ still has its initial value, so the editor opens on the left ditch. Both lists
        // must be filled before this.
        show_side(side_);
    }

    void save() {
        ProjectUpdate update(frame.files);
        // Both sides are written, whichever one is on the screen.
        write_ditches(update, {sides_[Side::left].records, sides_[Side::right].records});
        update.commit();
    }

private:
    // The list is looked up at each call, so the hooks follow side_ without being told of a
    // switch.
    StationedList<DPIREC>& dpis() { return sides_[side_]; }

    int count() const override { return sides_[side_].size(); }

    void draw_label(int index, bool /*is_last*/, int row) override { frame.say(row, 7, masked("##", index + 1)); }

    void draw_entry(int index, int row) override {
        const DPIREC& dpi = dpis().records[index];
        frame.say(row, station_column - 1,
                  dpi.controlled()
                      ? masked(frame.state.STAFMT + "      " + frame.state.LENFMT, dpis().equated[index], dpi.elevation)
                      : " ----  UNCONTROLLED  ----");
    }

    /// Places a typed station, and asks for the elevation there.
    DPIREC controlled_at(double equated, int row, std::optional<double> present_elevation) {
        const double running = EQASK(frame, site_.equations, equated);
        const Field field = Field::number(row, 34, 5, frame.state.DECIMALS, -0.0001, 9999.999).also_ended_by({'U'});
        return {running, ask_value(field, present_elevation)};
    }

    bool enter(int index, int row) override {
        const Entry station = ask_new_station(row, station_column);
        if (station.key == 'E') return false;
        // U typed in place of a station makes the DPI uncontrolled, and no elevation is asked for.
        const DPIREC dpi = station.key == 'U' ? DPIREC::uncontrolled() : controlled_at(station.number(), row, {});
        dpis().insert(index, dpi, station.number());
        return true;
    }

    void edit(int index, int row) override {
        DPIREC& dpi = dpis().records[index];
        // Gives the present value to offer in a field, or nothing for an uncontrolled DPI, which
        // has none.
        const auto if_controlled = [&](double value) { return dpi.controlled() ? std::optional(value) : std::nullopt; };
        const auto station = edit_station_or_blank(row, station_column, if_controlled(dpis().equated[index]));
        // The right side is worked out in full before dpi is overwritten, so the old elevation can
        // still be offered. A station left blank makes the DPI uncontrolled.
        dpi = station ? controlled_at(*station, row, if_controlled(dpi.elevation)) : DPIREC::uncontrolled();
        // The 0 of an uncontrolled DPI is never drawn, as draw_entry tests controlled first.
        dpis().equated[index] = station.value_or(0);
    }

    void erase(int index) override { dpis().erase(index); }

    void other_command(Key key) override {
        if (key == 'S') {
            // The side has to change first, because count and dpis go by it when the rows are
            // drawn.
            side_ = opposite(side_);
            show_side(side_);
        } else if (key == 'G') {
            // The plot gets the records of both ditches, and side_ tells it which one is being
            // edited.
            const PerSide<std::vector<DPIREC>> ditches{sides_[Side::left].records, sides_[Side::right].records};
            PROFPLOT(frame, view_, {site_, grade_line_, ProfileEditor::ditches, ditches, side_});
        }
    }

    ProfileSite site_;
    GradeLine grade_line_;
    PerSide<StationedList<DPIREC>> sides_;
    Side side_ = Side::left;
    View view_;
};

void edit_ditches(Frame& frame) {
    EDITBORD(frame.machine, "DITCH PROFILES");
    frame.say(3, 6, "DPI #         STATION      ELEVATION");
    frame.say(13, 31, "ONE MOMENT PLEASE...");
    DitchEditor editor(frame);
    editor.run();
    editor.save();
}

}  // namespace
}  // namespace kldtch

const Program KLDTCH{11, kldtch::edit_ditches};

}  // namespace vorentis
