/*
 * Edits the list of stations at which templates start to apply, with a template number and a ditch
 * flag for each. The base class drives the dialogue through the overridden methods, which change
 * the list in memory, and the list is written once the dialogue has returned. A station is held in
 * two forms that must change together: the running station in the record, and the equated one that
 * is shown and typed.
 */
#include "programs/kltloc/kltloc.h"

#include <algorithm>

#include "lib/alignment/alignment_files.h"
#include "lib/design/element_editor.h"
#include "lib/design/element_files.h"
#include "lib/design/station_questions.h"
#include "lib/frame/prompts.h"
#include "lib/templates/template_files.h"

namespace vorentis {
namespace kltloc {
namespace {

constexpr int station_column = 16;
constexpr int flag_column = 41;

ElementKind location_kind() {
    return {"LOCATION",
            max_design_points,
            {20, "YOU HAVE REACHED THE LIMIT OF 99 LOCATIONS"},
            {{7, "ADD LOCATION"}, {35, "DELETE LOCATION"}, {67, "END EDIT"}},
            ""};
}

class LocationEditor : public ElementEditor {
public:
    explicit LocationEditor(Frame& frame)
        : ElementEditor(frame, location_kind()),
          library_(read_template_list(frame.files)),
          equations_(read_equations(frame.files, KLDEQ)),
          locations_(read_template_locations(frame.files), equations_) {
        // An empty list shows the mark on the heading, where the first location will come under it.
        list.empty_marker_row = 3;
    }

    // The records go through one update, so a failure while writing them leaves before the commit.
    void save() {
        ProjectUpdate update(frame.files);
        write_template_locations(update, locations_.records);
        update.commit();
    }

private:
    int count() const override { return locations_.size(); }

    void draw_label(int index, bool /*is_last*/, int row) override { frame.say(row, 6, masked("###", index + 1)); }

    void draw_entry(int index, int row) override {
        frame.say(row, station_column - 1,
                  masked(frame.state.STAFMT + "       ##", locations_.equated[index],
                         locations_.records[index].template_number));
    }

    // The flag belongs to the zone from this location to the next, and is kept in the record of
    // the upper one.
    void draw_between(int index, int row) override {
        frame.say(row, flag_column, flag_text(locations_.records[index].ditches));
    }

    /// Asks until the number is in the library, or is the one that the location had.
    int ask_template(int row, std::optional<int> present) {
        Field field = Field::number(row, 32, 2, 0, 1, highest_template_number);
        if (present) field = field.editing(*present);
        while (true) {
            const Entry entry = required_entry(frame.machine, field);
            const int number = entry.integer();
            // An empty `present` equals no number, so a new location must name a template from the
            // library. An edited one may keep a number that the library has lost.
            if (number == present || std::ranges::count(library_, number, &TMPLREC::number) > 0) return number;
            command_notice(frame, 20, "TEMPLATE #" + entry.text + " IS NOT IN THIS LIBRARY");
        }
    }

    bool enter(int index, int row) override {
        const Entry station = ask_new_station(row, station_column);
        // Ending here leaves the list untouched, as nothing has been inserted yet.
        if (station.key == 'E') return false;
        const double running = EQASK(frame, equations_, station.number());
        // The ditch flag is false until `complete` asks for it.
        locations_.insert(index, {running, ask_template(row, {}), false}, station.number());
        return true;
    }

    /// An inserted location starts a new zone; an appended one ends it.
    void complete(int index, int row) override {
        // The count must include the new location. With four locations, a new one at index 1 is
        // asked for its own flag, on the row below. A new one at index 3 closes the zone of index
        // 2, so that record gets the answer, on the row above. A first location alone bounds no
        // zone and brings no question.
        if (index + 1 < count()) {
            locations_.records[index].ditches = ask_flag(row + 1, flag_column - 1, {});
        } else if (index > 0) {
            locations_.records[index - 1].ditches = ask_flag(row - 1, flag_column - 1, {});
        }
    }

    void edit(int index, int row) override {
        TLOCREC& location = locations_.records[index];
        const double station = ask_value(station_field(frame.state, row, station_column), locations_.equated[index]);
        // An unchanged station keeps its stored running value and is not put through the equations
        // again.
        if (!same_station(station, locations_.equated[index])) {
            locations_.equated[index] = station;
            location.station = EQASK(frame, equations_, station);
        }
        location.template_number = ask_template(row, location.template_number);
        // The last location has no zone after it, so it has no flag to ask for.
        if (index + 1 < count()) location.ditches = ask_flag(row + 1, flag_column - 1, location.ditches);
    }

    void erase(int index) override { locations_.erase(index); }

    // An empty list is accepted, as are two locations or more.
    std::string objection() const override {
        return count() == 1 ? "YOU MUST DEFINE BEGINNING AND END OF TEMPLATE ZONES" : "";
    }

    std::vector<TMPLREC> library_;
    Equations equations_;
    // Must stay declared after `equations_`, which its construction reads.
    StationedList<TLOCREC> locations_;
};

void edit_locations(Frame& frame) {
    EDITBORD(frame.machine, "TEMPLATE LOCATIONS");
    frame.say(2, flag_column, "FILL");
    frame.say(3, 5, "LOC #        STATION     TEMP #   DITCHES? (Y/N)");
    // Comes before the editor is built, because its constructor reads the template list.
    require(frame.files.exists("TMP"), Fault::file_not_found);
    LocationEditor editor(frame);
    editor.run();
    editor.save();
}

}  // namespace
}  // namespace kltloc

const Program KLTLOC{9, kltloc::edit_locations};

}  // namespace vorentis
