#pragma once

// Fields of binary records: little-endian integers and IEEE reals.

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/error.h"

namespace vorentis {

static_assert(std::endian::native == std::endian::little, "records are copied as they lie in memory");

/// The field at an offset of a record. Error 50 beyond the record's end, error 6 for a NaN or an infinity.
template <typename Number>
Number unpack(std::string_view record, std::size_t offset) {
    require(offset + sizeof(Number) <= record.size(), Fault::field_overflow);
    Number value;
    std::memcpy(&value, record.data() + offset, sizeof value);
    if constexpr (std::is_floating_point_v<Number>) require(std::isfinite(value), Fault::overflow);
    return value;
}

/// Sets the field at an offset of a record, with the same errors.
template <typename Number>
void pack(std::string& record, std::size_t offset, std::type_identity_t<Number> value) {
    require(offset + sizeof(Number) <= record.size(), Fault::field_overflow);
    if constexpr (std::is_floating_point_v<Number>) require(std::isfinite(value), Fault::overflow);
    std::memcpy(record.data() + offset, &value, sizeof value);
}

}  // namespace vorentis
