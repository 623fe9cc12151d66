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

    /// Completes a commit that a program left unfinished, while holding the folders that it changes; every other call
    /// does so first. A journal that is not one of this system's, or that would change files that its save did not,
    /// is set aside with error 72. One whose folders are missing, or lead to other folders than its pins are in, is
    /// error 71 once; it then waits, and is completed by the first start that finds its folders back.
    void finish_committed_change();
    /// Another program has used the disk, and may have left a commit to complete.
    void forget_journal() { journal_checked_ = false; }
    /// Holds the folder of a DOS directory for this program's changes, as long as it runs: see `FolderLock`. False
    /// while another program holds it.
    bool hold_folder(std::string_view directory) { return held_folder_.claim(drives_, directory); }

    /// Called while another program holds a folder that a cut-off save changes, with the folder's DOS path and a try
    /// at holding it, until a try succeeds. Without it, the save is completed at a later use of the disk.
    std::function<void(const std::string& folder, const std::function<bool()>& try_hold)> wait_for_folder;

private:
    friend class RecordFile;
    friend class Transaction;

    enum class Change : char { replace = 'W', remove = 'D' };
    /// One line of a journal: what becomes of a file, and the fingerprint of the contents that it is to have, or of
    /// those that it is to lose, so that the line is never carried out on another folder of the same name.
    struct Entry {
        Change change;
        std::string fingerprint;
        std::string dos_path;
        /// A line of the earlier form names the file by its path from the root, and has no fingerprint.
        std::string earlier_path;
        std::string host_path;
    };
    /// How far a line has come on the folder that is there; `foreign` when the folder holds neither the contents that
    /// the line was written for nor those that it leaves.
    enum class Progress { pending, done, foreign };

    /// A pin stands beside the prepared files of a journal, in every folder that it changes, from before the journal
    /// is written until after it is completed, so that a program of any root that links the folder can see the save.
    /// It says which root's journal it stands for, and whether another root has completed its part in the folder, or
    /// found it could not be.
    enum class PinState : char { waiting = 'R', completed = 'C', refused = 'X' };
    struct Pin {
        std::string host_path;
        PinState state;
        /// Empty for the pin of an earlier build.
        std::string root;
        std::vector<Entry> entries;
    };

    void announce_change() const;
    std::string locate(std::string_view path);
    std::string journal_path() const;
    void replace(const std::string& host_path, std::string_view contents);
    void settle(const std::string& journal, bool report);
    std::vector<Entry> still_to_do(std::vector<Entry>& entries, std::vector<std::string>& pins) const;
    std::optional<Pin> pin_of(const std::string& folder, std::vector<Entry>& entries) const;
    static bool same_lines(const std::vector<Entry>& pinned, const std::vector<Entry>& journal);
    void begin_to_wait(const std::string& journal);
    void set_aside(const std::string& journal) const;
    void remember_needed_files(const std::string& journal);
    bool hold_folders(const std::set<std::string>& folders, std::vector<FolderLock>& holds);
    std::vector<Entry> read_lines(std::string_view text) const;
    std::vector<Entry> read_journal(const std::string& journal, bool resolving = true) const;
    static Progress progress_of(const Entry& entry);
    void carry_out(const std::vector<Entry>& entries, const std::string& journal, const std::vector<std::string>& pins);
    void let_pins_go(const std::vector<std::string>& pins, const std::string& done);
    void let_done_journal_go();
    static std::set<std::string> changed_folders(const std::vector<Entry>& entries);
    std::string root_name() const;
    std::string pin_name() const;
    static std::string pin_text(PinState state, const std::string& root, const std::string& journal);
    std::optional<Pin> read_pin(const std::string& host_path) const;
    bool has_journal(const Pin& pin) const;
    bool settle_pin(const std::string& folder, const std::string& host_path);
    static std::optional<std::vector<Entry>> lines_by_root(const Pin& pin, const std::string& folder);
    static std::vector<Entry> lines_by_name(const Pin& pin, const std::string& folder);
    void complete_here(const std::vector<Entry>& lines, const std::string& folder, bool by_name);
    static std::string journal_text(const std::vector<Entry>& entries);
    void carry_out(Change change, const std::string& host_path);
    std::string journal_line(const Entry& entry) const;
    void sweep(const std::string& folder);
    void sweep_folder_of(std::string_view path);

    Drives& drives_;
    bool journal_checked_ = false;
    /// A journal whose folder another program held has been left for a later use of the disk.
    bool completion_put_off_ = false;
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
