#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vorentis {

/// The script lines for typing a text in which each comma is the Enter key: `typing("A1000,52.5,E")`.
inline std::string typing(std::string_view text) {
    std::string script = "\n";
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(','), text.size());
        script += length == 0 ? "key ENTER\n" : "type " + std::string(text.substr(0, length)) + "\n";
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return script;
}

}  // namespace vorentis
