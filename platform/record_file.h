#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace vorentis {

class Disk;

/// An open file of fixed-length records, numbered from 1. The file is read and written in pieces of many records,
/// so that walking a project's sections asks the disk a few times, and not once for every record. Copies share the
/// file and its piece.
class RecordFile {
public:
    int record_length() const { return record_length_; }
    /// The number of whole records in the file, those written so far included.
    int record_count() const;
    /// Error 63 for a record that the file does not hold. The bytes stay valid until the file, or a copy of it, is
    /// used again.
    std::string_view read(int record) const;
    /// Shorter contents are filled with zeros, as are the records skipped. Error 50 when they are too long.
    void write(int record, std::string_view contents);

private:
    friend class Disk;
    friend class Transaction;

    /// A file that is changed in place takes each write at once; one that a transaction prepares gets its records
    /// when the piece moves on, or at `flush`.
    enum class Writes { at_once, held_back };
    class Piece;

    RecordFile(Disk& disk, Descriptor file, int record_length, Writes writes);
    /// The disk's seam, before each write.
    static void announce_change(const Disk& disk);

    /// Puts the records written so far into the file. A failed write is a numbered error, and leaves them held.
    void flush();
    /// The file is no longer the one that these records belong to: what is held is dropped, and any further use
    /// is an error.
    void close();

    std::shared_ptr<Piece> piece_;
    int record_length_;
};

}  // namespace vorentis
