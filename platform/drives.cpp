/*
 * Resolves a DOS path in two steps. The text is first parsed into a drive letter and a list of cut
 * names, without touching the host; the names are then looked up one folder at a time below the
 * root. Paths that cannot be parsed raise an error in the calls that return paths, while the `is_`
 * tests just answer false. The two `change_` methods alter the shared current directories, and so
 * what later relative paths mean.
 */
#include "platform/drives.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/error.h"
#include "platform/values.h"

namespace vorentis {
namespace {

namespace fs = std::filesystem;

/// A path with its drive, and every name from the root of that drive.
struct DosPath {
    // An upper-case letter from A to Z once `try_parse` has succeeded, so it can index `of_drive`.
    char drive;
    std::vector<std::string> names;

    // The root keeps its backslash, as in "C:\", because the text is parsed again by other methods
    // and a bare "C:" would mean the current directory of that drive.
    std::string text() const {
        std::string path{drive, ':'};
        for (const std::string& name : names) path += '\\' + name;
        return names.empty() ? path + '\\' : path;
    }
};

// Splits at the first dot, so "A.B.C" gives "A" and "B.C"; `short_name` then refuses the second
// dot.
std::pair<std::string, std::string> split_name(const std::string& name) {
    const auto dot = name.find('.');
    return {name.substr(0, dot), dot == std::string::npos ? "" : name.substr(dot + 1)};
}

/// The name cut to 8.3; nothing when no file can have it.
std::optional<std::string> short_name(const std::string& name, bool wildcards) {
    const auto [base, extension] = split_name(name);
    const bool has_control = std::ranges::any_of(name, [](unsigned char character) { return character < ' '; });
    const bool has_reserved = name.find_first_of(wildcards ? "\"<>|:[]" : "\"<>|:[]*?") != std::string::npos;
    if (base.empty() || has_control || has_reserved || extension.find('.') != std::string::npos) return std::nullopt;
    // "LONGFILENAME.TEXT" becomes "LONGFILE.TEX", and a lone dot at the end is dropped.
    return base.substr(0, 8) + (extension.empty() ? "" : "." + extension.substr(0, 3));
}

bool add_names(DosPath& path, std::string_view text, bool wildcards) {
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of("\\/"), text.size());
        const std::string name = trimmed(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
        if (name == "..") {
            if (!path.names.empty()) path.names.pop_back();
        } else if (!name.empty() && name != ".") {
            // The text is already shortened here, so it is empty only at the last name: wildcards
            // in a directory name are refused.
            const auto cut = short_name(name, wildcards && text.empty());
            if (!cut) return false;
            path.names.push_back(*cut);
        }
    }
    return true;
}

std::optional<DosPath> try_parse(std::string_view given, const CurrentDirectories& current, bool wildcards = false) {
    std::string text = upper_case(trimmed(given));
    DosPath path{current.drive, {}};
    if (text.size() >= 2 && text[1] == ':') {
        path.drive = text[0];
        text.erase(0, 2);
    }
    if (path.drive < 'A' || path.drive > 'Z') return std::nullopt;
    // A path without a leading slash starts from the current directory of its own drive: with
    // "\DATA" stored for D, "D:X.DAT" gives "D:\DATA\X.DAT".
    if (!text.starts_with('\\') && !text.starts_with('/')) {
        add_names(path, current.of_drive[path.drive - 'A'].data(), false);
    }
    return add_names(path, text, wildcards) ? std::optional(path) : std::nullopt;
}

DosPath parse(std::string_view text, const CurrentDirectories& current, bool wildcards = false) {
    const auto path = try_parse(text, current, wildcards);
    require(path.has_value(), Fault::bad_file_name);
    return *path;
}

fs::file_type type_of(const std::string& host_path) {
    std::error_code ignored;
    return fs::status(host_path, ignored).type();
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(folder, unreadable)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order; sorting makes `entry_of` choose the same file each
    // time when names differ only in case.
    std::ranges::sort(names);
    return names;
}

/// The entry of a host folder that has this name in any case; the upper-case spelling when there is none.
std::string entry_of(const std::string& folder, const std::string& name) {
    std::string exact = folder + '/' + name;
    if (type_of(exact) != fs::file_type::not_found) return exact;
    const auto names = names_in(folder);
    const auto found = std::ranges::find(names, name, upper_case);
    return found == names.end() ? exact : folder + '/' + *found;
}

/// Nothing when the drive, or a directory on the way, is missing.
std::optional<std::string> follow(const std::string& root, const DosPath& path) {
    std::string place = entry_of(root, {path.drive});
    for (const std::string& name : path.names) {
        // Checks the place reached so far, before going one name deeper. The final name is not
        // checked, so a file that is still to be created gets a path too.
        if (type_of(place) != fs::file_type::directory) return std::nullopt;
        place = entry_of(place, name);
    }
    return place;
}

bool has_type(const std::string& root, const std::optional<DosPath>& path, fs::file_type type) {
    const auto place = path ? follow(root, *path) : std::nullopt;
    return place && type_of(*place) == type;
}

bool fits(const std::string& name, const std::string& pattern) {
    const auto [base, extension] = split_name(name);
    const auto [base_pattern, extension_pattern] = split_name(pattern);
    // Host names that do not survive the cut to 8.3 unchanged are passed over. Base and extension
    // are matched apart, so "*.*" also fits "README", while "*" fits only names without an
    // extension.
    return short_name(name, false) == name && fnmatch(base_pattern.c_str(), base.c_str(), 0) == 0 &&
           fnmatch(extension_pattern.c_str(), extension.c_str(), 0) == 0;
}

}  // namespace

std::string Drives::full_path(std::string_view path) const { return parse(path, current_).text(); }

std::string Drives::host_path(std::string_view path) const {
    const DosPath parsed = parse(path, current_);
    if (const auto place = follow(root_, parsed)) return *place;
    // The look-up does not say where it stopped, so the root of the drive is tested to choose the
    // error.
    throw Error(is_directory(DosPath{parsed.drive, {}}.text()) ? Fault::path_not_found : Fault::disk_not_ready);
}

std::vector<std::string> Drives::matching(std::string_view pattern) const {
    DosPath path = parse(pattern, current_, true);
    require(!path.names.empty(), Fault::bad_file_name);
    const std::string wanted = path.names.back();
    path.names.pop_back();
    const auto folder = follow(root_, path);
    if (!folder) return {};

    std::vector<std::string> found;
    // An empty last name, which the loop fills with each candidate in turn.
    path.names.emplace_back();
    for (const std::string& name : names_in(*folder)) {
        path.names.back() = upper_case(name);
        // The `is_file` test leaves out directories whose names fit the pattern.
        if (fits(path.names.back(), wanted) && is_file(path.text())) found.push_back(path.text());
    }
    return found;
}

bool Drives::is_file(std::string_view path) const {
    return has_type(root_, try_parse(path, current_), fs::file_type::regular);
}

bool Drives::is_directory(std::string_view path) const {
    return has_type(root_, try_parse(path, current_), fs::file_type::directory);
}

void Drives::change_directory(std::string_view path) {
    const std::string full = full_path(path);
    auto& directory = current_.of_drive[full[0] - 'A'];
    // Both conditions are checked before anything changes, so a failure keeps the old directory.
    // The length limit leaves room for the closing zero that `try_parse` relies on.
    require(is_directory(full) && full.size() < directory.size(), Fault::path_not_found);
    directory.fill('\0');
    // Copies from the third character, without the drive: "C:\OZWL" is stored as "\OZWL". The fill
    // before it removes the rest of a longer old path.
    full.copy(directory.data(), full.size(), 2);
}

void Drives::change_drive(char letter) {
    const std::string top = upper_case(std::string{letter, ':', '\\'});
    require(is_directory(top), Fault::device_unavailable);
    current_.drive = top[0];
}

}  // namespace vorentis
