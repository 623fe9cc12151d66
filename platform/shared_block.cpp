/*
 * Turns a COMVAR into bytes and back. `with_fields` hands over the fields, and a fold appends each
 * to a string or takes each off the front of a view, left to right. No field is named in the
 * bytes, so loading depends on the order used in storing.
 */
#include "platform/shared_block.h"

#include "platform/bytes.h"

namespace vorentis {
namespace {

/// Each value is stored as a double; a text as its length, followed by its bytes.
void append(std::string& bytes, double number) {
    bytes.resize(bytes.size() + sizeof number);
    pack<double>(bytes, bytes.size() - sizeof number, number);
}

void append(std::string& bytes, const std::string& text) {
    append(bytes, static_cast<double>(text.size()));
    bytes += text;
}

template <typename Number>
void take(std::string_view& bytes, Number& number) {
    number = static_cast<Number>(unpack<double>(bytes, 0));
    bytes.remove_prefix(sizeof(double));
}

void take(std::string_view& bytes, std::string& text) {
    std::size_t length = 0;
    take(bytes, length);
    text = bytes.substr(0, length);
    // Goes by what was copied, not by `length`: `substr` stops at the end of the bytes, and
    // `remove_prefix` must not pass it.
    bytes.remove_prefix(text.size());
}

}  // namespace

COMVAR SharedBlock::load_state() const {
    COMVAR state;
    std::string_view bytes = state_.get();
    if (!bytes.empty()) with_fields(state, [&](auto&... fields) { (take(bytes, fields), ...); });
    return state;
}

void SharedBlock::store_state(const COMVAR& state) {
    std::string bytes;
    with_fields(state, [&](const auto&... fields) { (append(bytes, fields), ...); });
    state_.set(bytes);
}

}  // namespace vorentis
