#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"
#include "platform/drives.h"
#include "platform/folder_lock.h"
#include "platform/record_file.h"

namespace vorentis {

/// The files on the drives, by their DOS paths. A missing file is error 53, a missing directory error 76.
class Disk {
public:
    explicit Disk(Drives& drives) : drives_(drives) {}

    /// The seam: called before every write, rename and delete, so that a test can make the n-th one fail.
    std::function<void()> before_change;

    bool exists(std::string_view path);
    std::string read(std::string_view path);
    /// Nothing when the file, its directory or its drive is missing.
    std::optional<std::string> read_if_present(std::string_view path);
    RecordFile read_records(std::string_view path, int record_length);

    /// Writes the file beside its place and renames it over the old one: it is never half written.
    void write(std::string_view path, std::string_view contents);
    /// Opens a record file, creating it if need be, for changes in place. Those cannot be taken back: a
    /// `Transaction` is the safe way to change several records or files together.
    RecordFile update_records(std::string_view path, int record_length);
    /// Deletes the files that fit a pattern with "?" and "*"; there need not be any.
    void remove(std::string_view pattern);
    /// Error 58 when the new name is taken.
    void rename(std::string_view from, std::string_view to);
    /// Error 75 when it exists already.
    void make_directory(std::string_view path);

    /// Completes a commit that a program left unfinished; every other call does so first. A journal that cannot be
    /// read as one is set aside, with error 72. One whose folders are missing, or hold other files than it was written
    /// for, is error 71 once; it then waits, and is completed by the first start that finds its folders back.
    void finish_committed_change();
    /// Another program has used the disk, and may have left a commit to complete.
    void forget_journal() { journal_checked_ = false; }
    /// Holds the folder of a DOS directory for this program's changes, as long as it runs: see `FolderLock`. False
    /// while another program holds it.
    bool hold_folder(std::string_view directory) { return held_folder_.claim(drives_, directory); }

private:
    friend class RecordFile;
    friend class Transaction;

    enum class Change : char { replace = 'W', remove = 'D' };
    /// One line of a journal: what becomes of a file, and the fingerprint of the contents that it is to have, or of
    /// those that it is to lose, so that the line is never carried out on another folder of the same name.
    struct Entry {
        Change change;
        std::string fingerprint;
        std::string host_path;
    };

    void announce_change() const;
    std::string locate(std::string_view path);
    std::string journal_path() const;
    void replace(const std::string& host_path, std::string_view contents);
    void settle(const std::string& journal, bool report);
    void begin_to_wait(const std::string& journal);
    void remember_needed_files(const std::string& journal);
    std::vector<Entry> read_journal(const std::string& journal, bool resolving = true) const;
    bool is_pending(const Entry& entry) const;
    void carry_out(const std::vector<Entry>& entries, const std::string& journal,
                   const std::set<std::string>& pinned_folders);
    /// The file that stands beside the prepared files of a journal of this root until it is completed, since a
    /// program of another root that links the folder cannot see the journal.
    std::string pin_name() const;
    static std::set<std::string> prepared_folders(const std::vector<Entry>& entries);
    void carry_out(Change change, const std::string& host_path);
    std::string journal_line(const Entry& entry) const;
    void sweep(const std::string& folder);
    void sweep_folder_of(std::string_view path);

    Drives& drives_;
    bool journal_checked_ = false;
    /// Folders cleared of the work files that a crash left; a folder is cleared once, before it is first used.
    std::set<std::string> swept_folders_;
    FolderLock held_folder_;
    /// Prepared files that a waiting journal still needs.
    std::set<std::string> still_needed_;
    /// The folders where they lie.
    std::set<std::string> still_pinned_;
};

/// Changes several files as one. The new files are prepared beside the old ones, which every reader goes on
/// seeing until `commit`; a transaction that is dropped leaves no trace. The commit is noted in a journal before
/// the first rename, so one that is interrupted is completed by whichever program next touches the disk.
/// Of several changes to one path, the last one holds.
class Transaction {
public:
    explicit Transaction(Disk& disk) : disk_(disk) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void write(std::string_view path, std::string_view contents);
    /// `to` gets what `from` held before the transaction, so that files can swap names.
    void copy(std::string_view from, std::string_view to);
    /// Deletes the files that fit a pattern; there need not be any.
    void remove(std::string_view pattern);

    /// A record file that starts empty.
    RecordFile create_records(std::string_view path, int record_length);
    /// A record file that starts as this transaction has left it so far: as a rule, a copy of the old file.
    RecordFile update_records(std::string_view path, int record_length);

    void commit();

private:
    Descriptor prepare(const std::string& host_path, std::string_view contents);
    RecordFile hold_records(const std::string& host_path, Descriptor file, int record_length);
    void close_records(const std::string& host_path);
    void commit_together();

    Disk& disk_;
    std::map<std::string, Disk::Change> changes_;
    /// The record files that this transaction prepares, with the writes that they hold back until the commit.
    std::map<std::string, RecordFile> records_;
};

}  // namespace vorentis
