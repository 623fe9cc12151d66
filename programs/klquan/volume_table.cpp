/*
 * Measures the volumes once and lets the user page through them on the screen. VOLSCREEN draws the
 * heads, builds a VolumeTable over the results and then loops: show the page, wait for a key, act
 * on it, move. The table's whole state is the top entry and the place of the pointer on the page,
 * so moving only changes these two and the next show draws the result. The mass diagram is fed
 * from the same volumes.
 */
#include "programs/klquan/volume_table.h"

#include "lib/frame/prompts.h"
#include "platform/code_page.h"
#include "programs/klquan/masks.h"
#include "programs/klquan/mass_view.h"
#include "programs/klquan/status_window.h"
#include "programs/klquan/stored_areas.h"

namespace vorentis::klquan {
namespace {

// Clears the screen first, so it must run before anything else is written. The table's rows begin
// at row 5, below these heads.
void show_heads(Frame& frame, const Selection& selection) {
    const bool feet = frame.state.in_feet();
    frame.screen.clear();
    EDITBORD(frame.machine, selection.title());
    if (selection.is_pavement()) {
        frame.say(2, 21, "END AREA        VOLUME       TOTAL VOLUME");
        frame.say(3, 8,
                  feet ? "STATION        (SF)           (CY)            (CY)"
                       : "STATION        (SM)           (CM)            (CM)");
    } else {
        frame.say(2, 29, glyphs("CUT    FILL   CUT    FILL   Σ CUT  Σ FILL    M.O."));
        frame.say(3, 8,
                  feet ? "STATION  CL ELEV    (SF)    (SF)  (CY)    (CY)    (CY)    (CY)    (CY)"
                       : "STATION  CL ELEV    (SM)    (SM)  (CM)    (CM)    (CM)    (CM)    (CM)");
    }
    show_commands(frame, 7, "^END VIEWING      ^GRAPHIC      ^STATUS");
}

/// The stations stand on the odd rows, and the interval that ends at each on the row above it. Entry 0 is the
/// beginning of construction, the sections follow, and the last entry is the end of construction.
class VolumeTable {
public:
    // The limits of construction add two entries to the sections. With 12 sections, last_ is 13
    // and last_top_ is 4, so the last page shows entries 4 to 13. If everything fits on one page,
    // last_top_ is 0 and turn_to puts the pointer on the end at once. The volumes are held by
    // reference and must outlive the table.
    VolumeTable(Frame& frame, const Volumes& volumes, bool pavement)
        : frame_(frame),
          volumes_(volumes),
          masks_(frame.state),
          pavement_(pavement),
          last_(static_cast<int>(volumes.sections.size()) + 1),
          last_top_(std::max(0, last_ - page_step)) {
        turn_to(0);
    }

    // Ten stations fill rows 5 to 23. The top one has no interval line, since the row above it
    // belongs to the heads. Each text starts with a blank in the pointer's column and is padded to
    // 75, which wipes the old pointer and any longer text. A table too short for a full page never
    // scrolls, so no stale rows remain below it.
    void show() {
        for (int place = 0; place <= page_step && top_ + place <= last_; ++place) {
            const int row = 5 + 2 * place;
            if (place > 0) frame_.say(row - 1, 4, padded(" " + interval_text(top_ + place), 75));
            frame_.say(row, 4, padded(" " + station_text(top_ + place), 75));
        }
        frame_.stress(5 + 2 * pointer_, 4, glyphs("►"));
    }

    // Paging up leaves the pointer at its place on the page unless the top is reached, where it
    // goes to the beginning of construction. Paging down can move it only on the last page.
    void move(Key key) {
        if (key == keys::up) step(-1);
        if (key == keys::down) step(1);
        if (key == keys::page_down) turn_to(top_ + page_step);
        if (key == keys::end) turn_to(last_top_);
        if (key == keys::page_up || key == keys::home) {
            top_ = key == keys::home ? 0 : std::max(0, top_ - page_step);
            if (top_ == 0) pointer_ = 0;
        }
    }

private:
    /// The bottom station of one page is the top one of the next.
    static constexpr int page_step = 9;

    // Moves the pointer by one entry and scrolls only when it would leave the page. With top 3 and
    // pointer 9, a step down makes entry 13 current, so the top becomes 4 and the pointer stays at
    // 9. At either end of the table nothing moves.
    void step(int direction) {
        const int current = std::clamp(top_ + pointer_ + direction, 0, last_);
        top_ = std::clamp(top_, current - page_step, current);
        pointer_ = current - top_;
    }

    /// A page that shows the end of construction has the pointer there.
    void turn_to(int top) {
        // The limit keeps the last page full: with last_ at 13, paging down from 0 stops at 4, not
        // 9, and the pointer goes to place 9.
        top_ = std::min(top, last_top_);
        if (top_ == last_top_) pointer_ = last_ - top_;
    }

    // Describes the interval that ends at this entry, so entry must be at least 1; show skips the
    // top place, which may be entry 0. The last entry takes the tail, and the others are one ahead
    // of their index in sections.
    std::string interval_text(int entry) const {
        const bool is_tail = entry == last_;
        const SectionFlag flag = is_tail ? SectionFlag::normal : volumes_.sections[entry - 1].areas.flag;
        const IntervalVolumes& volumes = is_tail ? volumes_.tail : volumes_.sections[entry - 1].volumes;
        const std::string indent = blanks(pavement_ ? 18 : 30);
        if (flag == SectionFlag::phantom) return "";
        if (flag == SectionFlag::equation) return indent + equation_note;
        if (pavement_) {
            return indent +
                   masked(blanks(8) + masks_.volume + blanks(5) + masks_.volume, volumes.fill, volumes.sum_fill);
        }
        // The three sums touch, so each has a mask to itself.
        const auto sum = [](double value) { return masked("########", value); };
        return indent + masked("    ####### #######", volumes.cut, volumes.fill) + sum(volumes.sum_cut) +
               sum(volumes.sum_fill) + sum(volumes.mass_ordinate());
    }

    // The two limits are given as sections without data, so that station_text leaves the elevation
    // blank and shows areas of 0.
    SectionAreas areas_at(int entry) const {
        if (entry > 0 && entry < last_) return volumes_.sections[entry - 1].areas;
        return {entry == 0 ? volumes_.construction.start : volumes_.construction.end, SectionFlag::no_data};
    }

    std::string station_text(int entry) const {
        const SectionAreas areas = areas_at(entry);
        const std::string station = masked(masks_.station, areas.station.equated);
        const std::string elevation =
            areas.flag == SectionFlag::no_data ? blanks(8) : masked(masks_.elevation, areas.elevation);
        // A phantom shows no areas, and its elevation only in the earthwork table, as pavement has
        // no column for it.
        if (areas.flag == SectionFlag::phantom) return station + "p" + (pavement_ ? "" : elevation);
        if (pavement_) return station + "  " + masked(masks_.volume, areas.fill.area);
        return station + " " + elevation + " " +
               masked(masks_.area + " " + masks_.area, areas.cut.area, areas.fill.area);
    }

    Frame& frame_;
    const Volumes& volumes_;
    Masks masks_;
    bool pavement_;
    int last_;
    int last_top_;
    int top_ = 0;
    /// The place of the pointer on the page, from 0.
    int pointer_ = 0;
};

}  // namespace

void VOLSCREEN(Frame& frame, const Job& job) {
    constexpr std::string_view waiting = "ONE MOMENT PLEASE...";
    show_heads(frame, job.selection);
    frame.say(13, 30, waiting);
    const Volumes volumes = measure(frame.files, frame.state, job);
    // Wiped explicitly, because a short table may not write over row 13.
    frame.say(13, 30, blanks(waiting.size()));

    VolumeTable table(frame, volumes, job.selection.is_pavement());
    // Both are made once, before the loop, because the volumes don't change while the table is
    // shown.
    const std::vector<MassPoint> masses = mass_line(volumes);
    View view = mass_view(masses);
    for (;;) {
        table.show();
        const Key key = frame.keyboard.wait();
        if (key == 'E') return;
        if (key == 'G') show_mass_diagram(frame, view, masses, job.equations);
        if (key == 'S') STATUSWIN(frame, job);
        table.move(key);
    }
}

}  // namespace vorentis::klquan
