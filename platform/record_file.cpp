#include "platform/record_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/disk.h"

namespace vorentis {
namespace {

/// Enough that a surface of 40 points at 999 sections goes in six calls. A piece is new memory for the first records
/// of each open file, and memory that the program has never touched costs more to take up than the calls that a
/// larger piece would save.
constexpr long piece_bytes = 1L << 16;

}  // namespace

/// The records from `first_` on, as far as the file or the writes reach, but no more than a piece holds. Those
/// from `changed_first_` up to `changed_end_` have been written since the piece was read.
class RecordFile::Piece {
public:
    Piece(Disk& disk, Descriptor file, int record_length, Writes writes)
        : disk_(disk),
          file_(std::move(file)),
          length_(record_length),
          writes_(writes),
          per_piece_(static_cast<int>(std::max(1L, piece_bytes / record_length))),
          records_(static_cast<int>(file_.size() / record_length)) {}

    int count() const {
        require_open();
        return records_;
    }

    std::string_view read(int record) {
        require(record >= 1 && record <= count(), Fault::bad_record_number);
        hold(record);
        return std::string_view(bytes_).substr(offset_in_piece(record), length_);
    }

    void write(int record, std::string_view contents) {
        require_open();
        hold(record);
        const std::size_t offset = offset_in_piece(record);
        if (bytes_.size() < offset + length_) bytes_.resize(offset + length_, '\0');
        const auto start = bytes_.begin() + static_cast<long>(offset);
        std::fill(std::copy(contents.begin(), contents.end(), start), start + length_, '\0');

        changed_first_ = has_changes() ? std::min(changed_first_, record) : record;
        changed_end_ = std::max(changed_end_, record + 1);
        records_ = std::max(records_, record);
        if (writes_ == Writes::at_once) flush();
    }

    void flush() {
        if (!has_changes()) return;
        announce_change(disk_);
        std::string_view changed(bytes_);
        changed = changed.substr(offset_in_piece(changed_first_), (changed_end_ - changed_first_) * length_);
        off_t at = (changed_first_ - 1L) * length_;
        while (!changed.empty()) {
            const ssize_t count = pwrite(file_.number(), changed.data(), changed.size(), at);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) throw host_error();
            require(count > 0, Fault::disk_full);
            changed.remove_prefix(count);
            at += count;
        }
        changed_end_ = 0;
    }

    void close() {
        closed_ = true;
        changed_end_ = 0;
        first_ = 0;
        std::string().swap(bytes_);
        file_ = Descriptor();
    }

private:
    bool has_changes() const { return changed_end_ > 0; }
    void require_open() const { require(!closed_, Fault::internal); }
    std::size_t offset_in_piece(int record) const { return static_cast<std::size_t>(record - first_) * length_; }

    /// Makes the piece that holds the record the one in memory.
    void hold(int record) {
        if (first_ > 0 && record >= first_ && record - first_ < per_piece_) return;
        flush();
        first_ = 0;
        const int first = (record - 1) / per_piece_ * per_piece_ + 1;
        // The file's bytes take the place of whatever the room held, so it need not be cleared first.
        bytes_.resize(static_cast<std::size_t>(std::clamp(records_ - first + 1, 0, per_piece_)) * length_);
        std::size_t filled = 0;
        while (filled < bytes_.size()) {
            const ssize_t count = pread(file_.number(), &bytes_[filled], bytes_.size() - filled,
                                        (first - 1L) * length_ + static_cast<off_t>(filled));
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) throw host_error();
            if (count == 0) break;
            filled += count;
        }
        // Another program may have cut the file short since it was opened.
        if (filled < bytes_.size()) {
            bytes_.resize(filled / length_ * length_);
            records_ = first - 1 + static_cast<int>(filled / length_);
        }
        first_ = first;
    }

    Disk& disk_;
    Descriptor file_;
    const int length_;
    const Writes writes_;
    const int per_piece_;
    int records_;
    int first_ = 0;
    std::string bytes_;
    int changed_first_ = 0;
    int changed_end_ = 0;
    bool closed_ = false;
};

RecordFile::RecordFile(Disk& disk, Descriptor file, int record_length, Writes writes) : record_length_(record_length) {
    require(record_length > 0, Fault::illegal_function_call);
    piece_ = std::make_shared<Piece>(disk, std::move(file), record_length, writes);
}

int RecordFile::record_count() const { return piece_->count(); }

std::string_view RecordFile::read(int record) const { return piece_->read(record); }

void RecordFile::write(int record, std::string_view contents) {
    require(record >= 1, Fault::bad_record_number);
    require(std::ssize(contents) <= record_length_, Fault::field_overflow);
    piece_->write(record, contents);
}

void RecordFile::announce_change(const Disk& disk) { disk.announce_change(); }

void RecordFile::flush() { piece_->flush(); }

void RecordFile::close() { piece_->close(); }

}  // namespace vorentis
