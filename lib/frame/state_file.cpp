/*
 * Turns the shared record into text and back. Both directions walk the fields through
 * `with_fields`, so the order of reading and of writing cannot drift apart.
 */
#include "lib/frame/state_file.h"

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

constexpr std::size_t longest_text = 512;
constexpr int most_decimals = 8;

void read_value(TextReader& reader, int& value) { value = reader.integer(); }
void read_value(TextReader& reader, float& value) { value = to_single(reader.number()); }

// The length is tested before the assignment, so a text that is too long leaves the old value in
// place.
void read_value(TextReader& reader, std::string& value) {
    std::string text = reader.text();
    require(text.size() <= longest_text);
    value = std::move(text);
}

}  // namespace

COMVAR read_state(TextReader& reader) {
    COMVAR state;
    read_state(reader, state);
    return state;
}

void read_state(TextReader& reader, COMVAR& state) {
    const int decimals_before = state.DECIMALS;
    // The fold over the comma reads strictly from left to right; a failure part-way leaves the
    // later fields as they were.
    with_fields(state, [&](auto&... fields) { (read_value(reader, fields), ...); });
    if (state.DECIMALS < 0 || state.DECIMALS > most_decimals) {
        // The old value goes back before the failure is raised, because the caller may go on using
        // the record.
        state.DECIMALS = decimals_before;
        require(false);
    }
}

std::string state_line(const COMVAR& state) {
    return with_fields(state, [](const auto&... fields) { return written_line(fields...); });
}

void set_units(COMVAR& state, bool feet) {
    state.UNITS = feet ? "FT" : " M";
    state.DECIMALS = feet ? 2 : 3;
    state.LENFMT = feet ? " #####.##" : "#####.###";
    state.STAFMT = feet ? " ######.##" : "######.###";
}

}  // namespace vorentis
