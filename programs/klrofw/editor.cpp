/*
 * Edits the left and right lines of the right of way, one side on the screen at a time, and stores
 * them with the coordinates computed from them. edit_right_of_way reads the stored lines or asks
 * for the settings of new ones, then runs a RightOfWayEditor and saves. The editor supplies the
 * drawing, entry and command steps that ElementEditor calls for. Edits stay in memory until save.
 * The flag for following curves describes the segment before a PI, so each change to the list is
 * followed by clearing flags that have lost their segment.
 */
#include "programs/klrofw/editor.h"

#include <string>

#include "lib/design/element_editor.h"
#include "lib/design/station_questions.h"
#include "programs/klrofw/plan.h"
#include "programs/klrofw/right_of_way.h"
#include "programs/klrofw/settings_windows.h"

namespace vorentis::klrofw {
namespace {

constexpr int station_column = 15;
constexpr int flag_column = 45;

ElementKind pi_kind() {
    return {"PI",
            max_right_of_way_pis,
            {22, "YOU HAVE REACHED THE LIMIT OF 999 PI'S"},
            {{7, "ADD"}, {16, "DELETE"}, {28, "SIDE"}, {38, "GRAPHIC"}, {51, "TYPE"}, {61, "BUFFER"}, {72, "END"}},
            "UNRESTRICTED"};
}

class RightOfWayEditor : public ElementEditor {
public:
    // Order matters: site_ is read by the basis in header_, and both sides need its equations to
    // show stations. The callback points at header_ itself, so the status box shows later changes
    // of type and buffer too. show_side comes last, when the lists are filled.
    RightOfWayEditor(Frame& frame, const RightOfWayLines& stored)
        : ElementEditor(frame, pi_kind()), header_(stored.header), site_(frame.files, header_.basis) {
        sides_[Side::left] = {stored.left, site_.equations};
        sides_[Side::right] = {stored.right, site_.equations};
        list.follow = [this] { show_status_box(this->frame, &header_); };
        show_side(side_);
    }

    // Lines and coordinates go into one update with a single commit at the end. Empty lines are
    // still written, but no plan is computed for them.
    void save() {
        const RightOfWayLines edited = lines();
        ProjectUpdate update(frame.files);
        write_right_of_way(update, edited);
        if (!edited.empty()) write_right_of_way_plan(update, ROWCOORD(edited, site_.alignment, frame.state.in_feet()));
        update.commit();
    }

private:
    RightOfWayLines lines() const { return {header_, sides_[Side::left].records, sides_[Side::right].records}; }

    /// KLCOW counts a side's points in 16 bits. The user hears of it here, while the edit can still be changed.
    std::string objection() const override {
        // An empty string means no objection. The plan is computed afresh from the present edit,
        // and the left side is reported first if both are too long.
        const RightOfWayLines edited = lines();
        if (edited.empty()) return {};
        const RightOfWayPlan plan = ROWCOORD(edited, site_.alignment, frame.state.in_feet());
        for (const Side side : {Side::left, Side::right}) {
            if (std::ssize(side == Side::left ? plan.left : plan.right) <= max_plan_points) continue;
            return std::string(side == Side::left ? "LEFT" : "RIGHT") + " LINE HAS MORE THAN " +
                   std::to_string(max_plan_points) + " POINTS -- FOLLOW FEWER CURVES";
        }
        return {};
    }
    // The side now on the screen. Every index in the methods below refers to it.
    StationedList<ROWPIREC>& pis() { return sides_[side_]; }

    /// A stretch of line runs from this PI to the next. Whether it follows the curves is kept with the next.
    bool starts_segment(int index) {
        // Any index may be passed: -1 and the last PI simply give false, so callers can ask about
        // index - 1 without a check.
        return index >= 0 && index + 1 < count() && pis().records[index].restricted() &&
               pis().records[index + 1].restricted();
    }

    void clear_flags_without_segment() {
        // Making PI 4 unrestricted ends the segments 3-4 and 4-5, so the flags at 4 and 5 are both
        // cleared. The first PI has no segment before it and never keeps a flag.
        for (int index = 0; index < count(); ++index) {
            if (!starts_segment(index - 1)) pis().records[index].follows_curves = false;
        }
    }

    int count() const override { return sides_[side_].size(); }

    void draw_label(int index, bool /*is_last*/, int row) override { frame.say(row, 6, masked("###", index + 1)); }

    void draw_entry(int index, int row) override {
        const ROWPIREC& pi = pis().records[index];
        const std::string mask = frame.state.STAFMT + "      " + (frame.state.in_feet() ? " ####.##" : "####.###");
        frame.say(row, station_column - 1,
                  pi.restricted() ? masked(mask, pis().equated[index], pi.offset) : "----  UNRESTRICTED  ----");
    }

    void draw_between(int index, int row) override {
        // The row between two PIs shows the flag held by the lower one.
        if (starts_segment(index)) frame.say(row, flag_column, flag_text(pis().records[index + 1].follows_curves));
    }

    /// Places a typed station, and asks for the offset there.
    ROWPIREC restricted_at(double equated, int row, std::optional<double> present_offset) {
        // The record keeps the running station; the station as typed is kept beside it in the
        // list.
        const double running = EQASK(frame, site_.equations, equated);
        const Field field = Field::number(row, 31, 4, frame.state.DECIMALS, -0.0001, 9999.999).also_ended_by({'U'});
        return {running, ask_value(field, present_offset), false};
    }

    bool enter(int index, int row) override {
        // E leaves without inserting anything, and U makes an unrestricted PI with no question
        // about an offset.
        const Entry station = ask_new_station(row, station_column);
        if (station.key == 'E') return false;
        ROWPIREC pi = station.key == 'U' ? ROWPIREC::unrestricted() : restricted_at(station.number(), row, {});
        // The first part of a segment that is split runs as the whole did.
        pi.follows_curves = index < count() && pis().records[index].follows_curves;
        // The flag had to be copied before this, while index still meant the PI that now moves
        // down. That PI keeps its own flag, so both halves of a split segment agree.
        pis().insert(index, pi, station.number());
        clear_flags_without_segment();
        return true;
    }

    /// An inserted PI starts a new segment; an appended one ends it.
    void complete(int index, int row) override {
        // For a PI put in the middle only the segment after it is asked about; the one before
        // keeps the flag it took over in enter. An appended PI has no segment after it, so the
        // question goes to the row above.
        if (starts_segment(index)) {
            pis().records[index + 1].follows_curves = ask_flag(row + 1, flag_column - 1, {});
        } else if (index + 1 == count() && starts_segment(index - 1)) {
            pis().records[index].follows_curves = ask_flag(row - 1, flag_column - 1, {});
        }
    }

    void edit(int index, int row) override {
        ROWPIREC& pi = pis().records[index];
        // A copy, because pi is a reference into the list and is overwritten below, while the old
        // offset and flag are still needed.
        const ROWPIREC old = pi;
        // Offers the present value as the default only if the PI was restricted before; an
        // unrestricted one has no station or offset to offer.
        const auto if_restricted = [&](auto value) { return old.restricted() ? std::optional(value) : std::nullopt; };
        const auto station = edit_station_or_blank(row, station_column, if_restricted(pis().equated[index]));
        pi = station ? restricted_at(*station, row, if_restricted(old.offset)) : ROWPIREC::unrestricted();
        pi.follows_curves = old.follows_curves;
        // The shown station is kept apart from the record and must be changed with it; a blank
        // station is stored as 0.
        pis().equated[index] = station.value_or(0);
        clear_flags_without_segment();
        if (!starts_segment(index)) return;
        // Redrawn before the question, since the change may have created or removed segments
        // around this row.
        list.show();
        bool& follows = pis().records[index + 1].follows_curves;
        follows = ask_flag(row + 1, flag_column - 1, if_restricted(follows));
    }

    // Erasing the middle one of three restricted PIs joins its neighbours, and the joined segment
    // takes the flag of the last. A PI that becomes the first loses its flag.
    void erase(int index) override {
        pis().erase(index);
        clear_flags_without_segment();
    }

    // G plots the lines as edited so far, not as stored. T and B change only header_, which
    // reaches the file with save.
    void other_command(Key key) override {
        switch (key) {
        case 'S':
            side_ = opposite(side_);
            show_side(side_);
            break;
        case 'G':
            frame.say(12, 31, "ONE MOMENT PLEASE...");
            ROWPLOT(frame, site_, lines());
            break;
        case 'T': header_.control = ask_control_type(frame, header_.control); break;
        case 'B': header_.buffer = ask_buffer(frame, header_.buffer); break;
        default: break;
        }
    }

    ROWHDR header_;
    PlanSite site_;
    PerSide<StationedList<ROWPIREC>> sides_;
    Side side_ = Side::left;
};

// The basis is asked for only if KLNAG exists; otherwise it is the survey. The box is drawn again
// before each further question, so it shows the answers already given.
RightOfWayLines start_right_of_way(Frame& frame) {
    ROWHDR header;
    header.basis = frame.files.exists(KLNAG) ? ask_basis(frame) : RightOfWayBasis::survey;
    show_status_box(frame, &header);
    header.control = ask_control_type(frame, header.control);
    show_status_box(frame, &header);
    header.buffer = ask_buffer(frame, header.buffer);
    return {header, {}, {}};
}

}  // namespace

void edit_right_of_way(Frame& frame) {
    EDITBORD(frame.machine, "RIGHT-OF-WAY");
    frame.say(2, 43, "FOLLOW");
    frame.say(3, 6, "PI #       STATION        OFFSET     CURVES? (Y/N)");
    show_status_box(frame, nullptr);

    std::optional<RightOfWayLines> lines = read_right_of_way(frame.files);
    // Stored lines that are empty count as none, so their settings are asked for anew.
    if (!lines || lines->empty()) lines = start_right_of_way(frame);
    // Set before the editor is built, as its constructor already reads the site and draws.
    frame.state.FUNCODE = static_cast<int>(lines->header.basis);

    RightOfWayEditor editor(frame, *lines);
    editor.run();
    editor.save();
}

}  // namespace vorentis::klrofw
