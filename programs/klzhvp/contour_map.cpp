/*
 * Finds a contour map from what the user typed, and splits its complete path into directory and
 * name. `find_map` tries the places in turn through `map_at`, and the first that holds the ".C1"
 * file wins. A place without it yields nothing, so the search simply goes on.
 */
#include "programs/klzhvp/contour_map.h"

#include <vector>

#include "platform/error.h"
#include "platform/text_reader.h"
#include "platform/values.h"

namespace vorentis::klzhvp {
namespace {

bool has_drive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

std::optional<ContourMap> map_at(const Drives& drives, const std::string& name) {
    try {
        if (!drives.is_file(name + ".C1")) return std::nullopt;
        const std::string path = drives.full_path(name + ".C1");
        // For "D:\JOBS\HILL.C1" the start is 8, which gives the directory "D:\JOBS\" and the name
        // "HILL".
        const std::size_t start = path.rfind('\\') + 1;
        return ContourMap{path.substr(0, start), path.substr(start, path.rfind('.') - start)};
    } catch (const Error&) {
        // A name that no file can have is a slip of the keys like any other.
        return std::nullopt;
    }
}

std::vector<std::string> map_directories(Machine& machine) {
    std::vector<std::string> directories;
    // A missing OLDPATH is read as empty text and adds no directory.
    TextReader old_path(machine.disk.read_if_present("OLDPATH").value_or(""));
    if (old_path.has_value()) {
        const std::string directory = trimmed(old_path.line());
        directories.push_back(directory.ends_with('\\') ? directory : directory + '\\');
    }
    const std::string& data = machine.state.DATADIR;
    // A data directory without a drive is taken to be on c:. The name is appended directly, so the
    // closing backslash must already be there.
    directories.push_back(has_drive(data) ? data : "c:" + data);
    return directories;
}

}  // namespace

std::optional<ContourMap> find_map(Machine& machine, std::string_view typed) {
    const std::string name(typed.substr(0, typed.find('.')));
    if (auto map = map_at(machine.drives, name)) return map;
    if (name.find('\\') != std::string::npos) return std::nullopt;

    for (const std::string& directory : map_directories(machine)) {
        // A name such as "A:HILL" is looked for only in directories on that drive, and loses its
        // "A:" before it is joined to one.
        if (has_drive(name) && name.front() != directory.front()) continue;
        if (auto map = map_at(machine.drives, directory + (has_drive(name) ? name.substr(2) : name))) return map;
    }
    return std::nullopt;
}

}  // namespace vorentis::klzhvp
