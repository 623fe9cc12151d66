/*
 * Turns file codes into paths of the open project, for reading directly and for writing through a
 * transaction. Reads go straight to the disk, while the changes of a `ProjectUpdate` are gathered
 * in its transaction until `commit`.
 */
#include "lib/frame/data_files.h"

#include "platform/error.h"

namespace vorentis {

// `DATADIR` goes in front as it stands, so it must bring its own closing separator. Only `JOBCODE`
// is checked: a "?" in the code passes, which `remove` relies on.
std::string DataFiles::path(std::string_view code, std::string_view extension) const {
    // A code from a foreign state file must not lead to another directory, nor stand for other projects as well.
    require(state_.JOBCODE.find_first_of(R"(\/:*?)") == std::string::npos, Fault::bad_file_name);
    return state_.DATADIR + "KL" + std::string(code) + state_.JOBCODE + std::string(extension);
}

std::optional<TextReader> DataFiles::open_if_present(std::string_view code) const {
    return exists(code) ? std::optional(open(code)) : std::nullopt;
}

RecordFile DataFiles::read_records(std::string_view code, int record_length) const {
    return disk.read_records(path(code), record_length);
}

void ProjectUpdate::mirror(std::string_view from, std::string_view to) {
    if (files.exists(from)) {
        transaction.copy(files.path(from), files.path(to));
    } else {
        // Without this, an older `to` would outlive a `from` that no longer exists.
        remove(to);
    }
}

RecordFile ProjectUpdate::create_records(std::string_view code, int record_length) {
    return transaction.create_records(files.path(code), record_length);
}

RecordFile ProjectUpdate::update_records(std::string_view code, int record_length) {
    return transaction.update_records(files.path(code), record_length);
}

}  // namespace vorentis
