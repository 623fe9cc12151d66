#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/values.h"

namespace vorentis {
namespace {

std::string folder_of(const std::string& host_path) { return host_path.substr(0, host_path.rfind('/')); }

/// A working file beside the real one. Its leading dot keeps it off the DOS drives.
std::string beside(const std::string& host_path, const char* ending) {
    return folder_of(host_path) + "/." + host_path.substr(host_path.rfind('/') + 1) + ending;
}

std::string prepared_path(const std::string& host_path) { return beside(host_path, ".new"); }

bool host_exists(const std::string& host_path) { return access(host_path.c_str(), F_OK) == 0; }

/// A rename would replace a protected file without a word, and would fail on a folder only after the commit.
void require_replaceable(const std::string& host_path) {
    struct stat status {};
    if (stat(host_path.c_str(), &status) != 0) return;
    require(S_ISREG(status.st_mode) && access(host_path.c_str(), W_OK) == 0, Fault::path_access);
}

/// Waits until the file is on the disk, so that a power cut cannot leave an empty file under a good name.
void make_durable(const Descriptor& file) {
    if (fdatasync(file.number()) != 0 && errno != EINVAL) throw host_error();
}

/// The same for the names in a folder. Without it, a power cut can undo renames and deletions in any order.
void make_names_durable(const std::string& folder) {
    const Descriptor names = Descriptor::open(folder, O_RDONLY | O_DIRECTORY);
    if (fsync(names.number()) != 0 && errno != EINVAL) throw host_error();
}

/// A journal that waits for its folders to come back is renamed ".journal-1", ".journal-2", ...
constexpr const char* waiting_journal = ".journal-";
/// One that is not a journal of this system is kept here, for whoever wants to look at it.
constexpr const char* damaged_journal = ".journal.damaged";
constexpr long longest_journal = 1L << 20;
constexpr const char* pin_prefix = "..journal-";
/// A letter, a blank, 16 digits of the fingerprint and a blank come before the path.
constexpr std::size_t path_column = 19;

bool host_entry_exists(const std::string& host_path) {
    struct stat status {};
    return lstat(host_path.c_str(), &status) == 0;
}

/// Tells the contents that a journal line was written for from any other: FNV-1a, taken eight bytes at a time so that
/// a save of large section files does not wait for it, and then the length. The contents may come in pieces, so that a
/// large file need not be held whole.
class Fingerprint {
public:
    /// Every piece but the last is a whole number of words long.
    void add(std::string_view bytes) {
        std::size_t at = 0;
        for (std::uint64_t word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
            std::memcpy(&word, bytes.data() + at, sizeof word);
            hash_ = (hash_ ^ word) * prime;
        }
        for (; at < bytes.size(); ++at) hash_ = (hash_ ^ static_cast<unsigned char>(bytes[at])) * prime;
        length_ += bytes.size();
    }

    std::string digits() const {
        std::uint64_t hash = (hash_ ^ length_) * prime;
        std::string digits(16, '0');
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, hash >>= 4)
            *digit = "0123456789abcdef"[hash & 15];
        return digits;
    }

private:
    static constexpr std::uint64_t prime = 1099511628211ULL;
    std::uint64_t hash_ = 14695981039346656037ULL;
    std::uint64_t length_ = 0;
};

std::string fingerprint(std::string_view bytes) {
    Fingerprint print;
    print.add(bytes);
    return print.digits();
}

/// The fingerprint of an open file, read a piece at a time.
std::string fingerprint(const Descriptor& file) {
    Fingerprint print;
    std::string piece(std::size_t{1} << 16, '\0');
    std::size_t filled = 0;
    do {
        filled = file.read_into(piece);
        print.add(std::string_view(piece).substr(0, filled));
    } while (filled == piece.size());
    return print.digits();
}

/// The fingerprint of a plain file, or nothing when there is none. A prepared file is never taken through a link.
std::optional<std::string> fingerprint_of(const std::string& host_path, bool through_link) {
    struct stat status {};
    const int found = through_link ? stat(host_path.c_str(), &status) : lstat(host_path.c_str(), &status);
    if (found != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return fingerprint(Descriptor::open_plain_file(host_path, O_RDONLY));
}

/// The names that the system gives files on the drives: up to eight characters, a dot and up to three more.
bool is_dos_name(std::string_view name) {
    const std::size_t dot = std::min(name.find('.'), name.size());
    const std::string_view extension = name.substr(std::min(dot + 1, name.size()));
    return dot >= 1 && dot <= 8 && extension.size() <= 3 && extension.find('.') == std::string_view::npos &&
           std::ranges::none_of(name, [](unsigned char character) { return character <= ' ' || character == '/'; });
}

/// A prepared file or a draft of this system: ".NAME.new" or ".NAME.tmp".
bool is_work_file(const std::string& name) {
    const bool has_ending = name.ends_with(".new") || name.ends_with(".tmp");
    return name.size() > 5 && name.front() == '.' && has_ending && is_dos_name(name.substr(1, name.size() - 5));
}

/// The complete DOS path of a file on the drives, from its host path below the root: "C/DATA/KLRDPABC.DAT" is
/// "C:\DATA\KLRDPABC.DAT".
std::string dos_path(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return upper_case(path.insert(1, ":"));
}

/// The waiting journals, oldest first.
std::vector<std::string> waiting_journals(const std::string& root) {
    std::vector<std::pair<long, std::string>> found;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(root, unreadable)) {
        const std::string name = entry.path().filename();
        const std::string number = name.substr(std::min(name.size(), std::strlen(waiting_journal)));
        if (name.starts_with(waiting_journal) && !number.empty() && number.size() < 9 &&
            number.find_first_not_of("0123456789") == std::string::npos) {
            found.emplace_back(std::stol(number), entry.path());
        }
    }
    std::ranges::sort(found);
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (const auto& [number, path] : found) paths.push_back(path);
    return paths;
}

}  // namespace

void Disk::announce_change() const {
    if (before_change) before_change();
}

std::string Disk::locate(std::string_view path) {
    finish_committed_change();
    std::string host_path = drives_.host_path(path);
    sweep(folder_of(host_path));
    return host_path;
}

bool Disk::exists(std::string_view path) {
    finish_committed_change();
    sweep_folder_of(path);
    return drives_.is_file(path);
}

void Disk::sweep_folder_of(std::string_view path) {
    std::string host_path;
    try {
        host_path = drives_.host_path(path);
    } catch (const Error&) {
        return;
    }
    sweep(folder_of(host_path));
}

std::string Disk::read(std::string_view path) { return Descriptor::open_plain_file(locate(path), O_RDONLY).read_all(); }

std::optional<std::string> Disk::read_if_present(std::string_view path) {
    return exists(path) ? std::optional(read(path)) : std::nullopt;
}

RecordFile Disk::read_records(std::string_view path, int record_length) {
    return {*this, Descriptor::open_plain_file(locate(path), O_RDONLY), record_length, RecordFile::Writes::at_once};
}

RecordFile Disk::update_records(std::string_view path, int record_length) {
    return {*this, Descriptor::open_plain_file(locate(path), O_RDWR | O_CREAT), record_length,
            RecordFile::Writes::at_once};
}

void Disk::write(std::string_view path, std::string_view contents) { replace(locate(path), contents); }

void Disk::replace(const std::string& host_path, std::string_view contents) {
    require_replaceable(host_path);
    const std::string draft = beside(host_path, ".tmp");
    try {
        announce_change();
        const Descriptor file = Descriptor::open(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.write_all(contents);
        make_durable(file);
        announce_change();
        if (std::rename(draft.c_str(), host_path.c_str()) != 0) throw host_error();
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

void Disk::remove(std::string_view pattern) {
    finish_committed_change();
    for (const std::string& path : drives_.matching(pattern)) {
        announce_change();
        if (unlink(locate(path).c_str()) != 0) throw host_error();
    }
}

void Disk::rename(std::string_view from, std::string_view to) {
    require(!host_exists(locate(to)), Fault::file_exists);
    announce_change();
    if (std::rename(locate(from).c_str(), locate(to).c_str()) != 0) throw host_error();
}

void Disk::make_directory(std::string_view path) {
    announce_change();
    if (mkdir(locate(path).c_str(), 0777) != 0) throw host_error();
}

std::string Disk::journal_path() const { return drives_.root() + "/.journal"; }

/// The journals left by commits that were cut off are completed, oldest first, before the disk is used. Only then
/// are the work files that a crash left behind cleared away: a journal may still need them.
void Disk::finish_committed_change() {
    if (journal_checked_) return;
    still_needed_.clear();
    still_pinned_.clear();
    for (const std::string& journal : waiting_journals(drives_.root())) settle(journal, false);
    if (host_entry_exists(journal_path())) settle(journal_path(), true);
    journal_checked_ = true;
    sweep(drives_.root());
}

/// Completes a journal if it can be completed here and now. Otherwise the commit stays as it was cut off: a damaged
/// journal goes aside for good, and one for folders that are not there waits for them. Only the journal just left
/// by a crash is reported; a waiting one was reported when it began to wait.
void Disk::settle(const std::string& journal, bool report) {
    try {
        const std::vector<Entry> entries = read_journal(journal);
        std::vector<Entry> pending;
        for (const Entry& entry : entries) {
            if (is_pending(entry)) pending.push_back(entry);
        }
        carry_out(pending, journal, prepared_folders(entries));
    } catch (const Error& error) {
        if (error.fault() == Fault::media_error) {
            if (std::rename(journal.c_str(), (drives_.root() + '/' + damaged_journal).c_str()) != 0) throw host_error();
        } else if (error.fault() == Fault::disk_not_ready || error.fault() == Fault::path_not_found) {
            remember_needed_files(journal);
            if (journal == journal_path()) begin_to_wait(journal);
        } else {
            throw;
        }
        if (!report) return;
        journal_checked_ = true;
        throw Error(error.fault() == Fault::media_error ? Fault::media_error : Fault::disk_not_ready, error.line());
    }
}

void Disk::begin_to_wait(const std::string& journal) {
    for (int number = 1;; ++number) {
        const std::string waiting = drives_.root() + '/' + waiting_journal + std::to_string(number);
        if (host_entry_exists(waiting)) continue;
        if (std::rename(journal.c_str(), waiting.c_str()) != 0) throw host_error();
        return make_names_durable(drives_.root());
    }
}

/// The prepared files of a journal that waits, in the folders that are there, are not work files to clear away.
void Disk::remember_needed_files(const std::string& journal) {
    try {
        for (const Entry& entry : read_journal(journal, false)) {
            if (entry.host_path.empty()) continue;
            still_needed_.insert(prepared_path(entry.host_path));
            still_pinned_.insert(folder_of(entry.host_path));
        }
    } catch (const Error&) {
    }
}

/// Each line of the journal is a change's letter, a fingerprint and the complete DOS path of a file. Error 72 for
/// anything else, so that no line can reach beyond the drives or name a file that is not the system's; error 71 when
/// a folder is missing, unless `resolving` is false, which leaves the host paths of such files empty.
std::vector<Disk::Entry> Disk::read_journal(const std::string& journal, bool resolving) const {
    struct stat status {};
    require(lstat(journal.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= longest_journal,
            Fault::media_error);
    const std::string text = Descriptor::open_plain_file(journal, O_RDONLY).read_all();
    require(text.size() <= longest_journal && (text.empty() || text.back() == '\n'), Fault::media_error);

    std::vector<Entry> entries;
    // The host path that each line of the earlier form names, which its DOS path must lead back to.
    std::vector<std::string> earlier_form;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.size() > 2 && (line[0] == 'W' || line[0] == 'D') && line[1] == '/') {
            entries.push_back({static_cast<Change>(line[0]), "", dos_path(line.substr(2))});
            earlier_form.push_back(drives_.root() + line.substr(1));
            continue;
        }
        const bool well_formed = line.size() > path_column && (line[0] == 'W' || line[0] == 'D') && line[1] == ' ' &&
                                 line.find_first_not_of("0123456789abcdef", 2) == path_column - 1 &&
                                 line[path_column - 1] == ' ';
        require(well_formed, Fault::media_error);
        // The DOS path stands where the host path goes, until it is found on the drives.
        entries.push_back({static_cast<Change>(line[0]), line.substr(2, 16), line.substr(path_column)});
        earlier_form.emplace_back();
    }
    for (Entry& entry : entries) {
        // Only the complete form that a commit writes: no "..", no host path, no drive's root, no impossible name.
        bool complete = false;
        try {
            complete = entry.host_path.size() > 3 && drives_.full_path(entry.host_path) == entry.host_path;
        } catch (const Error&) {
        }
        require(complete, Fault::media_error);
    }
    for (std::size_t line = 0; line < entries.size(); ++line) {
        Entry& entry = entries[line];
        try {
            entry.host_path = drives_.host_path(entry.host_path);
        } catch (const Error&) {
            if (resolving) throw Error(Fault::disk_not_ready);
            entry.host_path.clear();
        }
        // Through a link, or under another spelling, it would be some other file than the one the line was for.
        require(earlier_form[line].empty() || entry.host_path.empty() || entry.host_path == earlier_form[line],
                Fault::media_error);
    }
    return entries;
}

/// True while the change is still to be made, false once it has been. Error 71 when the folder holds neither the
/// contents that the line was written for nor those it leaves: it is some other folder under the same name.
bool Disk::is_pending(const Entry& entry) const {
    // A line of the earlier form has no fingerprint: it is pending while its prepared file or its target is there.
    if (entry.fingerprint.empty()) {
        return entry.change == Change::replace ? fingerprint_of(prepared_path(entry.host_path), false).has_value()
                                               : host_entry_exists(entry.host_path);
    }
    if (entry.change == Change::replace) {
        if (fingerprint_of(prepared_path(entry.host_path), false) == entry.fingerprint) return true;
        require(fingerprint_of(entry.host_path, true) == entry.fingerprint, Fault::disk_not_ready);
        return false;
    }
    if (!host_entry_exists(entry.host_path)) return false;
    require(fingerprint_of(entry.host_path, true) == entry.fingerprint, Fault::disk_not_ready);
    return true;
}

/// Carries out the changes of a journal, makes them last and then lets the journal go, and its pins before it.
void Disk::carry_out(const std::vector<Entry>& entries, const std::string& journal,
                     const std::set<std::string>& pinned_folders) {
    std::set<std::string> folders = pinned_folders;
    for (const Entry& entry : entries) {
        carry_out(entry.change, entry.host_path);
        folders.insert(folder_of(entry.host_path));
    }
    for (const std::string& folder : pinned_folders) {
        announce_change();
        if (unlink((folder + '/' + pin_name()).c_str()) != 0 && errno != ENOENT) throw host_error();
    }
    for (const std::string& folder : folders) make_names_durable(folder);
    announce_change();
    if (unlink(journal.c_str()) != 0) throw host_error();
    // A journal that came back would commit the next transaction's unfinished files.
    make_names_durable(drives_.root());
}

std::set<std::string> Disk::prepared_folders(const std::vector<Entry>& entries) {
    std::set<std::string> folders;
    for (const Entry& entry : entries) {
        if (entry.change == Change::replace && !entry.host_path.empty()) folders.insert(folder_of(entry.host_path));
    }
    return folders;
}

/// Named after the root, so that each root lets go of its own pins only.
std::string Disk::pin_name() const {
    std::error_code unknown;
    const std::string root = std::filesystem::weakly_canonical(drives_.root(), unknown);
    return pin_prefix + fingerprint(root.empty() ? drives_.root() : root);
}

std::string Disk::journal_line(const Entry& entry) const {
    return static_cast<char>(entry.change) + (' ' + entry.fingerprint) + ' ' +
           dos_path(entry.host_path.substr(drives_.root().size() + 1)) + '\n';
}

/// Clears a folder of the work files that a crash left, before this program first uses it. While another program
/// holds the folder, from this root or another that links it, they may be the files of its save in progress. The
/// root, which its console holds, is this root's alone.
void Disk::sweep(const std::string& folder) {
    if (!swept_folders_.insert(folder).second) return;
    FolderLock while_sweeping;
    try {
        if (folder != drives_.root() && !held_folder_.holds(folder) && !while_sweeping.claim(folder)) return;
    } catch (const Error&) {
        return;
    }
    std::error_code unreadable;
    // While a journal, of this root or of another, needs prepared files here, none of them goes. A pin of this root
    // that no waiting journal needs is a commit's that was cut off before its journal was written.
    bool pinned = false;
    const std::string own_pin = pin_name();
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename();
        if (name == own_pin && !still_pinned_.contains(folder)) {
            announce_change();
            unlink(entry.path().c_str());
        } else {
            pinned = pinned || name.starts_with(pin_prefix);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename();
        if (pinned && name.ends_with(".new")) continue;
        const bool is_journal_draft = folder == drives_.root() && name == "..journal.tmp";
        if (!is_journal_draft && (folder == drives_.root() || !is_work_file(name))) continue;
        if (still_needed_.contains(entry.path()) || !entry.is_regular_file(unreadable) || entry.is_symlink()) continue;
        announce_change();
        unlink(entry.path().c_str());
    }
}

void Disk::carry_out(Change change, const std::string& host_path) {
    announce_change();
    // A file to delete may be gone already; a prepared file is there whenever a change is carried out, so one that
    // is gone was taken by another hand, and the save is not whole.
    if (change == Change::remove ? unlink(host_path.c_str()) != 0 && errno != ENOENT
                                 : std::rename(prepared_path(host_path).c_str(), host_path.c_str()) != 0) {
        throw host_error();
    }
}

Transaction::~Transaction() {
    for (auto& [host_path, records] : records_) records.close();
    for (const auto& [host_path, change] : changes_) unlink(prepared_path(host_path).c_str());
}

Descriptor Transaction::prepare(const std::string& host_path, std::string_view contents) {
    close_records(host_path);
    require_replaceable(host_path);
    disk_.announce_change();
    changes_[host_path] = Disk::Change::replace;
    Descriptor file = Descriptor::open(prepared_path(host_path), O_RDWR | O_CREAT | O_TRUNC);
    file.write_all(contents);
    return file;
}

void Transaction::write(std::string_view path, std::string_view contents) { prepare(disk_.locate(path), contents); }

void Transaction::copy(std::string_view from, std::string_view to) { write(to, disk_.read(from)); }

void Transaction::remove(std::string_view pattern) {
    disk_.finish_committed_change();
    for (const std::string& path : disk_.drives_.matching(pattern)) {
        const std::string host_path = disk_.locate(path);
        // Found only after the commit, this would leave a journal that no program could complete.
        if (access(folder_of(host_path).c_str(), W_OK) != 0) throw host_error();
        changes_[host_path] = Disk::Change::remove;
    }
    // A file that so far exists only in this transaction goes too.
    if (pattern.find_first_of("?*") != std::string_view::npos || changes_.empty()) return;
    if (const auto change = changes_.find(disk_.locate(pattern)); change != changes_.end()) {
        change->second = Disk::Change::remove;
    }
}

RecordFile Transaction::create_records(std::string_view path, int record_length) {
    const std::string host_path = disk_.locate(path);
    return hold_records(host_path, prepare(host_path, ""), record_length);
}

RecordFile Transaction::update_records(std::string_view path, int record_length) {
    const std::string host_path = disk_.locate(path);
    const auto change = changes_.find(host_path);
    if (change == changes_.end()) {
        return hold_records(host_path, prepare(host_path, disk_.read_if_present(path).value_or("")), record_length);
    }
    if (change->second == Disk::Change::remove) return create_records(path, record_length);
    if (const auto held = records_.find(host_path); held != records_.end()) {
        if (held->second.record_length() == record_length) return held->second;
        // Read with records of another length, as while the sections are converted to another MNOP.
        held->second.flush();
        close_records(host_path);
    }
    return hold_records(host_path, Descriptor::open(prepared_path(host_path), O_RDWR), record_length);
}

RecordFile Transaction::hold_records(const std::string& host_path, Descriptor file, int record_length) {
    RecordFile records(disk_, std::move(file), record_length, RecordFile::Writes::held_back);
    records_.insert_or_assign(host_path, records);
    return records;
}

/// A file that is prepared anew leaves its earlier record files behind, whose writes would be lost.
void Transaction::close_records(const std::string& host_path) {
    if (const auto held = records_.find(host_path); held != records_.end()) {
        held->second.close();
        records_.erase(held);
    }
}

void Transaction::commit() {
    // Each record file reaches its prepared file in a few large writes, before anything is made durable.
    for (auto& [host_path, records] : records_) {
        if (changes_.at(host_path) == Disk::Change::replace) records.flush();
    }
    if (changes_.size() == 1) {
        // One rename is whole by itself.
        const auto [host_path, change] = *changes_.begin();
        if (change == Disk::Change::replace) make_durable(Descriptor::open(prepared_path(host_path), O_RDWR));
        if (change == Disk::Change::remove) unlink(prepared_path(host_path).c_str());
        disk_.carry_out(change, host_path);
        changes_.clear();
    } else if (!changes_.empty()) {
        commit_together();
    }
    for (auto& [host_path, records] : records_) records.close();
    records_.clear();
}

void Transaction::commit_together() {
    std::vector<Disk::Entry> entries;
    std::set<std::string> folders;
    for (const auto& [host_path, change] : changes_) {
        if (change == Disk::Change::replace) {
            const Descriptor file = Descriptor::open(prepared_path(host_path), O_RDWR);
            make_durable(file);
            entries.push_back({change, fingerprint(file), host_path});
            folders.insert(folder_of(host_path));
        } else {
            unlink(prepared_path(host_path).c_str());
            // A file that is not there needs no line: there is nothing to delete.
            if (const auto print = fingerprint_of(host_path, true)) entries.push_back({change, *print, host_path});
        }
    }
    if (entries.empty()) return changes_.clear();

    std::string journal;
    for (const Disk::Entry& entry : entries) journal += disk_.journal_line(entry);
    disk_.finish_committed_change();
    try {
        for (const std::string& folder : folders) disk_.replace(folder + '/' + disk_.pin_name(), journal);
        for (const std::string& folder : folders) make_names_durable(folder);
        disk_.replace(disk_.journal_path(), journal);
    } catch (...) {
        for (const std::string& folder : folders) unlink((folder + '/' + disk_.pin_name()).c_str());
        throw;
    }
    changes_.clear();
    // Should a change fail, the next use of the disk completes the journal.
    disk_.forget_journal();
    disk_.carry_out(entries, disk_.journal_path(), folders);
    disk_.journal_checked_ = true;
}

}  // namespace vorentis
