/*
 * Moves alignments, station equations and superelevation between their text files and lists of
 * records. Reading takes the fields in the order in which writing puts them, so a change to one
 * side needs the same change to the other. Writing builds the whole contents first and hands them
 * over in one call, or removes the file when there are no equations or no superelevated curves.
 * The superelevation file holds no count, so its reader depends on the alignment passed with it.
 */
#include "lib/alignment/alignment_files.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

/// Beyond anything that can be typed, or worked out from what was typed.
constexpr double largest_value = 1e11;

// A NaN fails both comparisons, so it is refused like a number out of range.
double read_within(TextReader& reader, double low, double high = largest_value) {
    const double value = reader.number();
    require(value >= low && value <= high);
    return value;
}

double read_signed(TextReader& reader) { return read_within(reader, -largest_value); }

PIREC read_pi(TextReader& reader) {
    // A little above pi, so that a half turn that was rounded up when written can still be read.
    constexpr double half_turn = 3.1416;
    PIREC pi;
    pi.point.north = read_signed(reader);
    pi.point.east = read_signed(reader);
    pi.station = read_signed(reader);
    pi.radius = read_within(reader, 0);
    pi.deflection = read_within(reader, -half_turn, half_turn);
    const std::string mark = reader.text();
    pi.fixed = mark == "f" || mark == "*";
    // The EOP has no course, and other writers leave its kind blank.
    pi.kind = kind_from_text(reader.text()).value_or(CourseKind::DR);
    pi.spiral_in = read_within(reader, 0);
    pi.spiral_out = read_within(reader, 0);
    return pi;
}

Alignment read_pis(TextReader reader) {
    Alignment alignment(reader.integer(2, MAXPI));
    for (PIREC& pi : alignment) pi = read_pi(reader);
    reader.require_end();
    return alignment;
}

std::string pi_line(const PIREC& pi) {
    std::string line;
    for (const double value : {pi.point.north, pi.point.east, pi.station, pi.radius, pi.deflection}) {
        line += number_text(value) + ",";
    }
    // The quote opened here for the kind is closed after it: a fixed PI gives `"f","DR",`. The
    // blank written for any other PI reads back as not fixed.
    line += pi.fixed ? R"("f",")" : R"(" ",")";
    line += kind_text(pi.kind);
    return line + "\"," + number_text(pi.spiral_in) + "," + number_text(pi.spiral_out) + line_end;
}

SUPREC read_transition(TextReader& reader) {
    // Braces evaluate their items from left to right, so the four numbers are taken in file order;
    // the arguments of a function call would have no such guarantee.
    return {read_signed(reader), read_signed(reader), read_signed(reader), read_signed(reader)};
}

}  // namespace

Alignment read_alignment(const DataFiles& files, std::string_view code) { return read_pis(files.open(code)); }

std::optional<Alignment> read_alignment_if_present(const DataFiles& files, std::string_view code) {
    const auto reader = files.open_if_present(code);
    if (!reader) return std::nullopt;
    return read_pis(*reader);
}

void write_alignment(ProjectUpdate& update, std::string_view code, const Alignment& alignment) {
    std::string contents = written_line(alignment.size());
    for (const PIREC& pi : alignment) contents += pi_line(pi);
    update.write(code, contents);
}

Equations read_equations(const DataFiles& files, std::string_view code) {
    auto reader = files.open_if_present(code);
    if (!reader) return {};
    Equations equations(reader->integer(0, max_equations));
    for (EQNREC& equation : equations) equation = {read_signed(*reader), read_signed(*reader)};
    reader->require_end();
    return equations;
}

void write_equations(ProjectUpdate& update, std::string_view code, const Equations& equations) {
    if (equations.empty()) return update.remove(code);
    std::string contents = written_line(equations.size());
    for (const EQNREC& equation : equations) contents += written_line(equation.back, equation.ahead);
    update.write(code, contents);
}

std::vector<Superelevation> read_superelevation(const DataFiles& files, const Alignment& alignment) {
    std::vector<Superelevation> superelevation(alignment.size());
    auto reader = files.open_if_present(KLSUP);
    for (std::size_t i = 0; reader && i < alignment.size(); ++i) {
        Superelevation stored;
        // A record is read for each PI, even where it is then dropped, to keep the reader in step.
        // Of four PIs only the second and third can keep theirs, and only with a radius above 0.
        stored.in = read_transition(*reader);
        stored.MSE = read_signed(*reader);
        stored.out = read_transition(*reader);
        if (i > 0 && i + 1 < alignment.size() && alignment[i].radius > 0) superelevation[i] = stored;
    }
    return superelevation;
}

bool superelevation_fits(const DataFiles& files, const Alignment& in_force) {
    const auto edited = files.exists(KLSUP) ? read_alignment_if_present(files, KLNAG) : std::nullopt;
    return !edited || edited->size() == in_force.size();
}

void write_superelevation(ProjectUpdate& update, const std::vector<Superelevation>& superelevation) {
    const auto is_flat = [](const Superelevation& curve) { return curve.MSE == 0; };
    // Only `MSE` decides, and an empty list counts as flat too.
    if (std::all_of(superelevation.begin(), superelevation.end(), is_flat)) return update.remove(KLSUP);
    std::string contents;
    // Flat curves are written as well, because the reader matches records to PIs by position
    // alone.
    for (const Superelevation& curve : superelevation) {
        contents += written_line(curve.in.TR, curve.in.S, curve.in.X, curve.in.Y, curve.MSE);
        contents += written_line(curve.out.TR, curve.out.S, curve.out.X, curve.out.Y);
    }
    update.write(KLSUP, contents);
}

}  // namespace vorentis
