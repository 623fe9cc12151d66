/*
 * Lets the user append, insert, change and delete PIs in the rows of the PI table. A PI is placed
 * in one of two ways: a fixed one keeps its coordinates, while one that is not fixed follows from
 * the angle and length of the course before it. The methods here set these inputs and that flag,
 * and recompute() must then run to bring points and courses into agreement. Insertion, change and
 * deletion also compare the reversed curves before and after, and do not let a new one through.
 */
#include "programs/klhorz/pi_entry.h"

#include <cmath>
#include <utility>

#include "lib/frame/prompts.h"
#include "programs/klhorz/fields.h"

namespace vorentis::klhorz {
namespace {

constexpr int northing_column = 14;
constexpr int easting_column = 29;
constexpr int kind_column = 47;
constexpr int angle_column = 52;
constexpr int length_column = 66;

// Compares each coordinate by itself, not the distance between the points.
bool coincide(PlanPoint one, PlanPoint other, double tolerance) {
    return std::abs(one.east - other.east) <= tolerance && std::abs(one.north - other.north) <= tolerance;
}

}  // namespace

PIEntry::PIEntry(Frame& frame, AlignmentEdit& edit, PITable& table)
    : frame_(frame), edit_(edit), traverse_(edit.traverse), table_(table) {}

void PIEntry::append() {
    const int count_before = traverse_.size();
    // The first PI needs a station to count from. Cancelling here leaves before anything has been
    // added.
    if (count_before == 0 && !ask_bop_station({'E'})) return;

    show_commands(frame_, 7, "^END ENTRY");
    table_.open_ended = true;
    // The two ways of entry take turns by what they return: an empty northing leads to a course,
    // an empty angle back to coordinates. Recomputing after each step gives a PI placed by a
    // course its point before its row is shown.
    for (Next next = Next::coordinates; next != Next::end;) {
        next = next == Next::coordinates ? append_by_coordinates() : append_by_course();
        traverse_.recompute();
    }
    table_.open_ended = false;

    // A single PI has no course and makes no alignment, so it is dropped.
    if (traverse_.size() < 2) traverse_.pis.clear();
    traverse_.recompute();
    // The entry may end on a PI that a course has placed but no row has shown yet, as the 99th.
    table_.list.position.go_to(traverse_.size() - 1);
    if (traverse_.size() != count_before) edit_.changed = true;
}

PIEntry::Next PIEntry::append_by_coordinates() {
    const int index = traverse_.size();
    const int row = table_.show_at(index);
    const Entry northing = ask_northing(row);
    if (northing.key == 'E') return Next::end;
    // The first PI has nothing before it to run a course from, so its northing is asked again.
    if (northing.empty()) return index == 0 ? Next::coordinates : Next::course;

    PIREC added{.point{.north = northing.number()}};
    // A point on top of the last PI would give a course without direction. Only the easting is
    // asked again; the northing stands.
    do {
        added.point.east = ask_number(coordinate_field(row, easting_column));
    } while (index > 0 && coincide(added.point, traverse_.pis.back().record.point, frame_.state.TOL() / 10));
    if (index > 0) added.kind = traverse_.pis.back().record.kind;
    traverse_.pis.push_back({added});
    return traverse_.size() >= MAXPI - 1 ? Next::end : Next::course;
}

PIEntry::Next PIEntry::append_by_course() {
    const int index = traverse_.size() - 1;
    const int row = table_.show_at(index);
    TraversePI& from = traverse_.pis.back();
    // Offers the kind of the course before; the first PI has none to offer.
    const auto offered = index > 0 ? std::optional(traverse_.pis[index - 1].record.kind) : std::nullopt;
    from.record.kind = ask_kind(index, row, offered, {7, 34});

    const AngleEntry angle = ask_angle(frame_, angle_field(row, angle_column).also_ended_by({'E'}));
    if (angle.key == 'E') return Next::end;
    if (!angle.degrees) return Next::coordinates;
    from.course_angle = *angle.degrees;
    frame_.say(row, angle_column, FNDMS(from.course_angle));
    from.course_length = ask_number(length_field(row));

    // The new PI gets no point here, as recompute() works it out from the course just typed.
    // Growing the vector may move its elements, so from must not be used after this.
    traverse_.pis.push_back({.record{.fixed = false, .kind = from.record.kind}});
    return traverse_.size() == MAXPI ? Next::end : Next::course;
}

void PIEntry::insert_before(int index) {
    const std::vector<TraversePI> before = traverse_.pis;
    std::vector<bool> reversed = traverse_.reversed_curves();
    // Keeps the flags in step with the new numbering: inserting at 2 turns 0,0,1,0 into 0,0,0,1,0,
    // so a curve that was reversed before is still known as such.
    reversed.insert(reversed.begin() + index, false);
    // Unless coordinates are typed, the new PI takes the place of the one that it pushes on.
    const PIREC added{.point = traverse_.pis[index].record.point, .fixed = false};
    table_.vacant = index;
    while (true) {
        // Each attempt starts from the untouched list, because the entry also alters the fixed
        // flag of the PI after the new one.
        traverse_.pis = before;
        traverse_.pis.insert(traverse_.pis.begin() + index, {added});
        if (!enter_inserted_pi(index)) {
            traverse_.pis = before;
            break;
        }
        traverse_.recompute();
        if (keeps_curves(traverse_, reversed)) {
            edit_.changed = true;
            break;
        }
    }
    table_.vacant.reset();
    traverse_.recompute();
}

bool PIEntry::enter_inserted_pi(int index) {
    const int row = table_.show_at(index);
    if (index == 0) ask_bop_station();
    TraversePI& added = traverse_.pis[index];

    show_commands(frame_, 7, "^END ENTRY");
    Entry northing;
    // A new first PI must have coordinates. Any other may go without and be placed by the angle
    // and length below.
    do {
        northing = ask_northing(row);
        if (northing.key == 'E') return false;
    } while (northing.empty() && index == 0);
    if (!northing.empty()) {
        added.record.fixed = true;
        // The point takes east first, though northing is typed first.
        added.record.point = {ask_number(coordinate_field(row, easting_column)), northing.number()};
    }

    // Offers the kind of the PI before or, for a new first PI, of the old first one, which now
    // stands at 1.
    added.record.kind = ask_kind(index, row, traverse_.pis[index > 0 ? index - 1 : 1].record.kind, {24, 20});
    AngleEntry angle;
    // Coordinates or a course must be given, as otherwise the new PI would stay on top of the one
    // it pushes on.
    do {
        angle = ask_angle(frame_, angle_field(row, angle_column));
    } while (!angle.degrees && !added.record.fixed);
    // With a course from the new PI, the next one follows from it. Without one, the next is fixed
    // where it stands, and the course to it is worked out from the two points.
    traverse_.pis[index + 1].record.fixed = !angle.degrees;
    if (angle.degrees) {
        added.course_angle = *angle.degrees;
        frame_.say(row, angle_column, FNDMS(added.course_angle));
        added.course_length = ask_number(length_field(row));
    }
    return true;
}

void PIEntry::change(int index) {
    const int row = table_.list.current_row();
    clear_command_line(frame_);
    if (index == 0) ask_bop_station();
    // What was typed stands in the fields when they are asked again.
    const std::vector<bool> reversed = traverse_.reversed_curves();
    // Asks again until no curve is newly reversed. The flags come from before the first attempt,
    // so a failed one does not pass as the old state.
    do {
        change_pi(index, row);
        traverse_.recompute();
    } while (!keeps_curves(traverse_, reversed));
}

void PIEntry::change_pi(int index, int row) {
    PIREC& record = traverse_.pis[index].record;
    const double tolerance = frame_.state.TOL() / 10;
    // Both questions are asked before the results are joined; inside the condition, a changed
    // northing would skip the easting. A difference of up to a tenth of TOL() counts as no change
    // and leaves the PI unfixed.
    const bool moved_north = edit_number(frame_, coordinate_field(row, northing_column), record.point.north, tolerance);
    const bool moved_east = edit_number(frame_, coordinate_field(row, easting_column), record.point.east, tolerance);
    if (moved_north || moved_east) record.fixed = edit_.changed = true;

    // The last PI has no course ahead of it.
    if (index < traverse_.size() - 1) change_course(index, row);
}

void PIEntry::change_course(int index, int row) {
    TraversePI& from = traverse_.pis[index];
    const CourseKind kind = ask_kind(index, row, from.record.kind, {24, 20});
    if (kind != from.record.kind) edit_.changed = true;
    from.record.kind = kind;

    const std::string shown = FNDMS(from.course_angle);
    const auto degrees = ask_angle(frame_, angle_field(row, angle_column).editing(shown)).degrees;
    // Compares the texts, not the angles, so that confirming the text does not cut off the
    // fraction of a second it leaves out.
    const bool turned = degrees && FNDMS(*degrees) != shown;
    if (turned) from.course_angle = *degrees;
    frame_.say(row, angle_column, FNDMS(from.course_angle));

    const bool stretched = edit_number(frame_, length_field(row), from.course_length, frame_.state.TOL() / 10);
    if (turned || stretched) {
        // The typed course can only hold if the next PI gives up its own coordinates and follows
        // from it.
        traverse_.pis[index + 1].record.fixed = false;
        edit_.changed = true;
    }
}

void PIEntry::remove() {
    show_commands(frame_, 7, "INDICATE PI TO ^DELETE");
    const int index = table_.list.indicate_entry('D');
    clear_command_line(frame_);
    if (!ask_yes_no(frame_, command_row, 7, "DELETE (Y/N) ", false)) return;
    // Tries the deletion on a copy, so a refusal leaves the traverse as it was. The flags lose the
    // same index to keep matching.
    Traverse without = traverse_;
    without.remove(index);
    std::vector<bool> reversed = traverse_.reversed_curves();
    reversed.erase(reversed.begin() + index);
    if (!keeps_curves(without, reversed)) return;
    traverse_ = std::move(without);
    edit_.changed = true;
}

/// A curve stays only where its courses still turn less than right round. One that a file brought along is left to
/// the user, who was shown it: a change elsewhere is not blocked for it.
bool PIEntry::keeps_curves(const Traverse& changed, const std::vector<bool>& reversed_before) {
    const std::vector<bool> reversed = changed.reversed_curves();
    // Both lists must use the numbering of the changed traverse. The first newly reversed curve is
    // reported and settles the answer; one already reversed before is passed over.
    for (int index = 0; index < changed.size(); ++index) {
        if (!reversed[index] || reversed_before[index]) continue;
        notice(frame_, 24, 20, masked("CURVE _### CANNOT TURN 180 DEGREES", index), 3);
        return false;
    }
    return true;
}

/// False when the user cancels.
bool PIEntry::ask_bop_station(const std::vector<Key>& cancel_keys) {
    const WINBUF covered = MAKEWIND(frame_.screen, {10, 26, 14, 55}, frame_.state.HICOLOR, frame_.state.BGCOLOR);
    frame_.say(12, 29, "BOP STATION =");
    const Field field = Field::number(12, 44, 6, frame_.state.DECIMALS, -999999.999, 999999.999);
    const Entry entry = INPT(frame_.machine, offering(field, traverse_.bop_station).also_ended_by(cancel_keys));
    KILLWIND(frame_.screen, covered);

    // A station left standing comes back as the very same double, which is what makes the exact
    // comparison below valid.
    const double station = kept_or_typed(entry, traverse_.bop_station);
    if (station != traverse_.bop_station) edit_.changed = true;
    traverse_.bop_station = station;
    return entry.key == keys::enter;
}

Entry PIEntry::ask_northing(int row) {
    return INPT(frame_.machine, coordinate_field(row, northing_column).also_ended_by({'E'}));
}

CourseKind PIEntry::ask_kind(int index, int row, std::optional<CourseKind> offered, Spot warning) {
    Field field = Field::text(row, kind_column, 2);
    if (offered) field = field.editing(std::string(kind_text(*offered)));
    while (true) {
        const auto kind = kind_from_text(INPT(frame_.machine, field).text);
        if (!kind) continue;
        // At the first PI there is no course before it to measure an angle from, so a kind that
        // needs one is refused and asked again.
        if (index > 0 || !needs_back_course(*kind)) return *kind;
        notice(frame_, warning.row, warning.column, "FIRST ANGLE MUST BE A BEARING OR AN AZIMUTH", 3);
    }
}

Field PIEntry::coordinate_field(int row, int column) const {
    return Field::number(row, column, 8, frame_.state.DECIMALS + 1, -9999999.999, 99999999.999);
}

Field PIEntry::length_field(int row) const {
    // The lower limit rules out courses of zero or negative length. A computed length of 0.004 can
    // still be confirmed in change_course(), as edit_number() widens the limits to fit it.
    return Field::number(row, length_column, 6, frame_.state.DECIMALS + 1, 0.01, 999999.999);
}

double PIEntry::ask_number(const Field& field) const { return required_entry(frame_.machine, field).number(); }

}  // namespace vorentis::klhorz
