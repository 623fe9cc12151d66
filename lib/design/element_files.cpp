/*
 * Turns the design lists into text files and back. A counted list starts with its length, which
 * the reader checks before it makes room, and nothing may follow the last record. Writers and
 * readers must keep the same order of fields. Elevations, curve lengths and K values pass through
 * to_single() on the way out, but stations do not.
 */
#include "lib/design/element_files.h"

#include "lib/design/stored_values.h"
#include "platform/values.h"

namespace vorentis {
namespace {

std::vector<DPIREC> read_ditch_side(TextReader& reader, int count) {
    std::vector<DPIREC> dpis(count);
    // Braces evaluate from left to right, so the station is read before the elevation. Function
    // arguments would give no such guarantee.
    for (DPIREC& dpi : dpis) dpi = {read_measure(reader), read_measure(reader)};
    return dpis;
}

std::string ditch_lines(const std::vector<DPIREC>& dpis) {
    std::string lines;
    for (const DPIREC& dpi : dpis) lines += written_line(dpi.station, to_single(dpi.elevation));
    return lines;
}

}  // namespace

std::vector<VPIREC> read_profile(const DataFiles& files) {
    auto reader = files.open_if_present("VPI");
    if (!reader) return {};
    std::vector<VPIREC> vpis(reader->integer(2, max_design_points));
    for (VPIREC& vpi : vpis) {
        vpi = {read_measure(*reader), read_measure(*reader), read_measure(*reader)};
        require(vpi.curve_length >= 0 && vpi.curve_length <= max_curve_length);
    }
    reader->require_end();
    return vpis;
}

std::optional<KValues> read_k_values(const DataFiles& files) {
    auto reader = files.open_if_present("DKV");
    if (!reader) return std::nullopt;
    const KValues k{reader->number(), reader->number()};
    require(k.sag >= 0 && k.sag < 1000 && k.crest >= 0 && k.crest < 1000);
    return k;
}

void write_profile(ProjectUpdate& update, const std::vector<VPIREC>& vpis, const KValues& k) {
    // The K values go with the profile, so none are left behind without one.
    if (vpis.size() < 2) {
        update.remove("VPI");
        update.remove("DKV");
        return;
    }
    std::string text = written_line(vpis.size());
    for (const VPIREC& vpi : vpis) {
        // Compares addresses, which works because vpi refers to the element itself. The ends are
        // written without a curve: lengths of 50, 200 and 80 become 0, 200 and 0.
        const bool at_end = &vpi == &vpis.front() || &vpi == &vpis.back();
        text += written_line(vpi.station, to_single(vpi.elevation), to_single(at_end ? 0 : vpi.curve_length));
    }
    update.write("VPI", text);
    update.write("DKV", written_line(to_single(k.sag), to_single(k.crest)));
}

DitchProfiles read_ditches(const DataFiles& files) {
    auto reader = files.open_if_present("DPI");
    if (!reader) return {};
    const int left = reader->integer(0, max_design_points);
    const int right = reader->integer(0, max_design_points);
    // Both counts come before any points, and the left side's points before the right's.
    DitchProfiles ditches{read_ditch_side(*reader, left), read_ditch_side(*reader, right)};
    reader->require_end();
    return ditches;
}

void write_ditches(ProjectUpdate& update, const DitchProfiles& ditches) {
    // One empty side is still written, with a count of 0; only two empty sides remove the file.
    if (ditches.left.empty() && ditches.right.empty()) {
        update.remove("DPI");
        return;
    }
    update.write("DPI", written_line(ditches.left.size(), ditches.right.size()) + ditch_lines(ditches.left) +
                            ditch_lines(ditches.right));
}

std::vector<TLOCREC> read_template_locations(const DataFiles& files) {
    auto reader = files.open_if_present("TLC");
    if (!reader) return {};
    std::vector<TLOCREC> locations(reader->integer(1, max_design_points));
    for (TLOCREC& location : locations) {
        location = {read_measure(*reader), reader->integer(1, 99), reader->integer(0, 1) == 1};
    }
    reader->require_end();
    return locations;
}

void write_template_locations(ProjectUpdate& update, const std::vector<TLOCREC>& locations) {
    if (locations.empty()) {
        update.remove("TLC");
        return;
    }
    std::string text = written_line(locations.size());
    for (std::size_t i = 0; i < locations.size(); ++i) {
        // Flags of yes, no, yes are written as yes, no, no, so a list may read back changed. A
        // lone location keeps its own flag, as i - 1 would wrap round at 0.
        const std::size_t zone = i > 0 && i + 1 == locations.size() ? i - 1 : i;
        text += written_line(locations[i].station, locations[i].template_number, locations[zone].ditches ? 1 : 0);
    }
    update.write("TLC", text);
}

}  // namespace vorentis
