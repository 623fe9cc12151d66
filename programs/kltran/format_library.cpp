/*
 * Keeps the translator library as text: a count, then a name and a template padded to 254
 * characters for each entry. Reading and writing must keep to the same order. The first entry is
 * rebuilt from the product word whenever a read yields any entries.
 */
#include "programs/kltran/format_library.h"

#include "platform/text_reader.h"
#include "platform/values.h"

namespace vorentis::kltran {

Format exchange_format(const std::string& product_word) { return {product_word + ".ITF", "", true}; }

FormatLibrary read_format_library(Disk& disk, const std::string& path, const std::string& product_word) {
    const auto contents = disk.read_if_present(path);
    if (!contents) return {};
    TextReader reader(*contents);
    FormatLibrary library(reader.integer(0, max_formats));
    for (Format& format : library) {
        format.name = reader.text();
        format.layout = padded(reader.line(), template_length);
    }
    if (!library.empty()) library.front() = exchange_format(product_word);
    return library;
}

void write_format_library(Disk& disk, const std::string& path, const FormatLibrary& library) {
    std::string contents = written_line(library.size());
    for (const Format& format : library)
        contents += written_line(format.name) + padded(format.layout, template_length) + line_end;
    disk.write(path, contents);
}

bool is_protected(const FormatLibrary& library, int index) {
    constexpr int leading_entries = 6;
    const BuiltIn kind = library[index].built_in();
    // Indexes 0 to 5 are protected by position, the two named kinds wherever they stand in the
    // library.
    return index < leading_entries || kind == BuiltIn::tennessee || kind == BuiltIn::terramend;
}

}  // namespace vorentis::kltran
