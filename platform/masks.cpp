/*
 * Formats values through a picture mask, reusing the mask from its start until every value is
 * used. Each pass copies literal characters and turns each field into padded text, while a shared
 * pointer into the value list carries the position from one pass to the next.
 */
#include <algorithm>
#include <optional>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

struct MaskField {
    bool takes_text = false;
    std::size_t width = 0;
    bool has_point = false;
    int decimals = 0;
};

std::size_t run_length(std::string_view mask, std::size_t from, char character) {
    return std::min(mask.find_first_not_of(character, from), mask.size()) - from;
}

/// The field that the mask starts with, if it starts with one.
std::optional<MaskField> leading_field(std::string_view mask) {
    if (mask.front() == '#') {
        const std::size_t whole = run_length(mask, 0, '#');
        // The width counts the point too: "##.##" gives width 5 and decimals 2, and "##." gives
        // width 3 and none.
        if (!mask.substr(whole).starts_with('.')) return MaskField{.width = whole};
        const std::size_t decimals = run_length(mask, whole + 1, '#');
        return MaskField{.width = whole + 1 + decimals, .has_point = true, .decimals = static_cast<int>(decimals)};
    }
    if (mask.front() == '\\') {
        const std::size_t inside = run_length(mask, 1, ' ');
        // Both backslashes count, so two spaces between them make a field of 4. Without the
        // closing one, the backslash is literal text.
        if (mask.substr(inside + 1).starts_with('\\')) return MaskField{.takes_text = true, .width = inside + 2};
    }
    return std::nullopt;
}

double number_of(const Value& value) {
    if (const auto* whole = std::get_if<long>(&value.held)) return static_cast<double>(*whole);
    if (const auto* single = std::get_if<float>(&value.held)) return *single;
    return std::get<double>(value.held);
}

std::string filled(const MaskField& field, const Value& value) {
    const auto* text = std::get_if<std::string_view>(&value.held);
    require(field.takes_text == (text != nullptr), Fault::illegal_function_call);
    if (text) return padded(*text, static_cast<int>(field.width));

    std::string digits = fixed_text(number_of(value), field.decimals);
    // A negative fraction gives up its leading zero before it counts as too wide: -0.5 in "#.##"
    // becomes "-.50", which fits 4.
    if (digits.size() > field.width && digits.starts_with("-0.")) digits.erase(1, 1);
    if (field.has_point && field.decimals == 0) digits += '.';
    // A number that still does not fit is printed whole, so it pushes later columns right. Past
    // this line the subtraction below cannot wrap around.
    if (digits.size() > field.width) return '%' + digits;
    return digits.insert(0, field.width - digits.size(), ' ');
}

/// One pass over the mask, which stops at the first field for which no value is left.
void fill_once(std::string_view mask, const Value*& next, const Value* end, std::string& output) {
    while (!mask.empty()) {
        if (const auto field = leading_field(mask)) {
            if (next == end) return;
            output += filled(*field, *next++);
            mask.remove_prefix(field->width);
            continue;
        }
        // An underscore makes the next character literal, so "_#" prints "#"; at the end of the
        // mask it prints itself.
        if (mask.front() == '_' && mask.size() > 1) mask.remove_prefix(1);
        output += mask.front();
        mask.remove_prefix(1);
    }
}

}  // namespace

std::string masked_values(std::string_view mask, std::initializer_list<Value> values) {
    std::string output;
    const Value* next = values.begin();
    do {
        fill_once(mask, next, values.end(), output);
        // A mask without fields uses no value and would loop forever; with no values at all, the
        // text before the first field is still printed.
        require(next != values.begin() || next == values.end(), Fault::illegal_function_call);
    } while (next != values.end());
    return output;
}

}  // namespace vorentis
