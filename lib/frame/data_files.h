#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/comvar.h"
#include "platform/disk.h"
#include "platform/text_reader.h"

namespace vorentis {

/// The data files of the open project, by their file codes: "RDP" is `DATADIR` + "KLRDP" + `JOBCODE` + ".DAT".
class DataFiles {
public:
    DataFiles(Disk& disk, const COMVAR& state) : disk(disk), state_(state) {}

    std::string path(std::string_view code, std::string_view extension = ".DAT") const;

    bool exists(std::string_view code) const { return disk.exists(path(code)); }
    TextReader open(std::string_view code) const { return TextReader(disk.read(path(code))); }
    std::optional<TextReader> open_if_present(std::string_view code) const;
    RecordFile read_records(std::string_view code, int record_length) const;

    Disk& disk;

private:
    const COMVAR& state_;
};

/// A `Transaction` on the project's files, by their file codes. Every writer of a data file takes one, so that
/// a step saves all of its files or none of them.
class ProjectUpdate {
public:
    explicit ProjectUpdate(const DataFiles& files) : files(files), transaction(files.disk) {}

    void write(std::string_view code, std::string_view contents) { transaction.write(files.path(code), contents); }
    /// The code may hold "?"; a missing file is no error.
    void remove(std::string_view code) { transaction.remove(files.path(code)); }
    /// `to` becomes what `from` was before this update: a copy of it, or missing if it is missing.
    void mirror(std::string_view from, std::string_view to);
    RecordFile create_records(std::string_view code, int record_length);
    RecordFile update_records(std::string_view code, int record_length);
    void commit() { transaction.commit(); }

    /// The files as they were before this update.
    const DataFiles files;
    Transaction transaction;
};

}  // namespace vorentis
