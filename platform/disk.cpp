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

/// The numbered error of a change to a folder's names that failed: a folder that may not be changed is a disk that
/// is write-protected.
Error change_error(int line = __builtin_LINE()) {
    return errno == EACCES || errno == EPERM ? Error(Fault::write_protected, line) : host_error(line);
}

/// A rename would replace a protected file without a word, and would fail on a folder only after the commit.
void require_replaceable(const std::string& host_path) {
    if (access(folder_of(host_path).c_str(), W_OK) != 0 && errno != ENOENT) throw change_error();
    struct stat status {};
    if (stat(host_path.c_str(), &status) != 0) return;
    require(S_ISREG(status.st_mode) && access(host_path.c_str(), W_OK) == 0, Fault::path_access);
}

/// A work file is made afresh under its name and never through what stands there: a crash's leftover goes first,
/// and so does a link that someone planted in its place, which would have the file written wherever it points.
Descriptor create_work_file(const std::string& host_path) {
    if (unlink(host_path.c_str()) != 0 && errno != ENOENT) throw change_error();
    Descriptor file(::open(host_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    if (!file) throw change_error();
    return file;
}

/// Opens a work file that this program made, which is never followed through a link.
Descriptor open_work_file(const std::string& host_path) { return Descriptor::open(host_path, O_RDWR | O_NOFOLLOW); }

/// Whether two host paths lead to the same folder, under whichever of its names.
bool same_folder(const std::string& one, const std::string& other) {
    struct stat first {};
    struct stat second {};
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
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
/// A journal that has been carried out, while its pins go.
constexpr const char* done_journal = ".journal.done";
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

/// The name under which a folder holds a file of a DOS name, whatever its case; the DOS name itself when none does.
std::string name_in(const std::string& folder, const std::string& dos_name) {
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        if (upper_case(entry.path().filename().string()) == dos_name) return entry.path().filename();
    }
    return dos_name;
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
        const Descriptor file = create_work_file(draft);
        file.write_all(contents);
        make_durable(file);
        announce_change();
        if (std::rename(draft.c_str(), host_path.c_str()) != 0) throw change_error();
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

void Disk::remove(std::string_view pattern) {
    finish_committed_change();
    for (const std::string& path : drives_.matching(pattern)) {
        announce_change();
        if (unlink(locate(path).c_str()) != 0) throw change_error();
    }
}

void Disk::rename(std::string_view from, std::string_view to) {
    require(!host_exists(locate(to)), Fault::file_exists);
    announce_change();
    if (std::rename(locate(from).c_str(), locate(to).c_str()) != 0) throw change_error();
}

void Disk::make_directory(std::string_view path) {
    announce_change();
    if (mkdir(locate(path).c_str(), 0777) != 0) throw change_error();
}

std::string Disk::journal_path() const { return drives_.root() + "/.journal"; }

/// The journals left by commits that were cut off are completed, oldest first, before the disk is used. Only then
/// are the work files that a crash left behind cleared away: a journal may still need them. One whose folder another
/// program holds is completed at a later use of the disk, once that program has let go.
void Disk::finish_committed_change() {
    if (journal_checked_) return;
    still_needed_.clear();
    still_pinned_.clear();
    completion_put_off_ = false;
    let_done_journal_go();
    for (const std::string& journal : waiting_journals(drives_.root())) settle(journal, false);
    if (host_entry_exists(journal_path())) settle(journal_path(), true);
    journal_checked_ = !completion_put_off_;
    sweep(drives_.root());
}

/// Completes a journal if it can be completed here and now. Otherwise the commit stays as it was cut off: a journal
/// that is not one of this system's goes aside for good, and one for folders that are not there waits for them. Only
/// the journal just left by a crash is reported; a waiting one was reported when it began to wait.
void Disk::settle(const std::string& journal, bool report) {
    std::vector<std::string> pins;
    try {
        std::vector<Entry> entries = read_journal(journal);
        std::vector<FolderLock> holds;
        if (!hold_folders(changed_folders(entries), holds)) {
            remember_needed_files(journal);
            completion_put_off_ = true;
            return;
        }
        carry_out(still_to_do(entries, pins), journal, pins);
    } catch (const Error& error) {
        if (error.fault() == Fault::media_error) {
            set_aside(journal);
            // Its prepared files are no save's now, and go with the work files that a crash left.
            for (const std::string& pin : pins) unlink(pin.c_str());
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

/// The changes of a journal that are still to be made, and in `pins` the pins that it left in its folders. Each
/// line must be named by the pin in its folder: no other file is one that a save of this system changes (error 72).
/// A journal without any pin, of which some line does not fit its folder, is for another folder under the same name
/// (error 71); one that fits, without the pins that every save leaves, is not one of this system's (error 72).
std::vector<Disk::Entry> Disk::still_to_do(std::vector<Entry>& entries, std::vector<std::string>& pins) const {
    std::map<std::string, Pin> pinned;
    for (const std::string& folder : changed_folders(entries)) {
        if (auto pin = pin_of(folder, entries)) pinned.emplace(folder, std::move(*pin));
    }
    for (const auto& [folder, pin] : pinned) {
        pins.push_back(pin.host_path);
        require(pin.state != PinState::refused, Fault::media_error);
    }

    std::vector<Entry> pending;
    bool all_fit = true;
    for (const Entry& entry : entries) {
        const auto pin = pinned.find(folder_of(entry.host_path));
        require(pinned.empty() || pin != pinned.end(), Fault::media_error);
        // Another root has completed this folder's part already.
        if (pin != pinned.end() && pin->second.state == PinState::completed) continue;
        const Progress progress = progress_of(entry);
        require(pinned.empty() || progress != Progress::foreign, Fault::media_error);
        all_fit = all_fit && progress != Progress::foreign;
        if (progress == Progress::pending) pending.push_back(entry);
    }
    if (pinned.empty() && !pending.empty()) throw Error(all_fit ? Fault::media_error : Fault::disk_not_ready);
    require(all_fit, Fault::disk_not_ready);
    return pending;
}

/// The pin in a folder that lists the lines of a journal. A line of the earlier form takes its fingerprint from it.
std::optional<Disk::Pin> Disk::pin_of(const std::string& folder, std::vector<Entry>& entries) const {
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = file.path().filename();
        if (!name.starts_with(pin_prefix) || name.ends_with(".tmp")) continue;
        auto pin = read_pin(file.path());
        if (!pin || !same_lines(pin->entries, entries)) continue;
        for (std::size_t line = 0; line < entries.size(); ++line)
            entries[line].fingerprint = pin->entries[line].fingerprint;
        return pin;
    }
    return std::nullopt;
}

/// Whether a journal's lines are those of a pin, as its letters and paths, and as its fingerprints where it has them.
bool Disk::same_lines(const std::vector<Entry>& pinned, const std::vector<Entry>& journal) {
    return std::ranges::equal(pinned, journal, [](const Entry& pin, const Entry& line) {
        return pin.change == line.change && pin.dos_path == line.dos_path &&
               (line.fingerprint.empty() || pin.fingerprint == line.fingerprint);
    });
}

void Disk::begin_to_wait(const std::string& journal) {
    for (int number = 1;; ++number) {
        const std::string waiting = drives_.root() + '/' + waiting_journal + std::to_string(number);
        if (host_entry_exists(waiting)) continue;
        if (std::rename(journal.c_str(), waiting.c_str()) != 0) throw host_error();
        return make_names_durable(drives_.root());
    }
}

/// Keeps a journal that is not one of this system's beside those kept before it: ".journal.damaged", then
/// ".journal.damaged-2", ...
void Disk::set_aside(const std::string& journal) const {
    for (int number = 1;; ++number) {
        const std::string kept =
            drives_.root() + '/' + damaged_journal + (number == 1 ? "" : '-' + std::to_string(number));
        if (host_entry_exists(kept)) continue;
        if (std::rename(journal.c_str(), kept.c_str()) != 0) throw host_error();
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

/// Holds every folder that a journal changes and that this program does not hold already, waiting while another
/// program has one of them. False when there is no one to wait: the journal is then completed later.
bool Disk::hold_folders(const std::set<std::string>& folders, std::vector<FolderLock>& holds) {
    for (const std::string& folder : folders) {
        if (held_folder_.holds(folder)) continue;
        FolderLock& hold = holds.emplace_back();
        const auto try_hold = [&] { return hold.claim(folder); };
        if (try_hold()) continue;
        if (!wait_for_folder) return false;
        std::string shown = dos_path(folder.substr(std::min(folder.size(), drives_.root().size() + 1)));
        wait_for_folder(shown.size() == 2 ? shown + '\\' : shown, try_hold);
    }
    return true;
}

/// The lines of a journal or of a pin: a change's letter, a fingerprint and the complete DOS path of a file, or in
/// the earlier form a letter and the file's path from the root. Error 72 for anything else, so that no line can
/// reach beyond the drives or name a file that is not the system's. The host paths are left empty.
std::vector<Disk::Entry> Disk::read_lines(std::string_view text) const {
    require(text.size() <= longest_journal && (text.empty() || text.back() == '\n'), Fault::media_error);
    std::vector<Entry> entries;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string line(text.substr(start, end - start));
        start = end + 1;
        if (line.size() > 2 && (line[0] == 'W' || line[0] == 'D') && line[1] == '/') {
            entries.push_back({static_cast<Change>(line[0]), "", dos_path(line.substr(2)), line.substr(1)});
            continue;
        }
        const bool well_formed = line.size() > path_column && (line[0] == 'W' || line[0] == 'D') && line[1] == ' ' &&
                                 line.find_first_not_of("0123456789abcdef", 2) == path_column - 1 &&
                                 line[path_column - 1] == ' ';
        require(well_formed, Fault::media_error);
        entries.push_back({static_cast<Change>(line[0]), line.substr(2, 16), line.substr(path_column), ""});
    }
    for (const Entry& entry : entries) {
        // Only the complete form that a commit writes: no "..", no host path, no drive's root, no impossible name.
        bool complete = false;
        try {
            complete = entry.dos_path.size() > 3 && drives_.full_path(entry.dos_path) == entry.dos_path;
        } catch (const Error&) {
        }
        require(complete, Fault::media_error);
    }
    return entries;
}

/// A journal's lines, found on the drives. Error 71 when a folder is missing, unless `resolving` is false, which
/// leaves the host paths of such files empty.
std::vector<Disk::Entry> Disk::read_journal(const std::string& journal, bool resolving) const {
    struct stat status {};
    require(lstat(journal.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= longest_journal,
            Fault::media_error);
    std::vector<Entry> entries = read_lines(Descriptor::open_plain_file(journal, O_RDONLY).read_all());
    for (Entry& entry : entries) {
        try {
            entry.host_path = drives_.host_path(entry.dos_path);
        } catch (const Error&) {
            if (resolving) throw Error(Fault::disk_not_ready);
        }
        // A line of the earlier form names its host path, which its DOS path must lead back to: through a link, or
        // under another spelling, it would be some other file than the one the line was for.
        require(entry.earlier_path.empty() || entry.host_path.empty() ||
                    entry.host_path == drives_.root() + entry.earlier_path,
                Fault::media_error);
    }
    return entries;
}

/// How far a line has come, on the folder that is there. A prepared file or a file to delete that is not a plain
/// file is none that a save of this system made (error 72).
Disk::Progress Disk::progress_of(const Entry& entry) {
    struct stat status {};
    const bool there = stat(entry.host_path.c_str(), &status) == 0;
    if (entry.change == Change::remove) {
        if (!host_entry_exists(entry.host_path)) return Progress::done;
        require(there && S_ISREG(status.st_mode), Fault::media_error);
        // A line of the earlier form has no fingerprint: it is pending while its target is there.
        if (entry.fingerprint.empty() || fingerprint_of(entry.host_path, true) == entry.fingerprint) {
            return Progress::pending;
        }
        return Progress::foreign;
    }
    const std::string prepared = prepared_path(entry.host_path);
    if (host_entry_exists(prepared)) {
        require(lstat(prepared.c_str(), &status) == 0 && S_ISREG(status.st_mode), Fault::media_error);
        if (entry.fingerprint.empty() || fingerprint_of(prepared, false) == entry.fingerprint) return Progress::pending;
    }
    if (!entry.fingerprint.empty() && fingerprint_of(entry.host_path, true) == entry.fingerprint) return Progress::done;
    return entry.fingerprint.empty() ? Progress::done : Progress::foreign;
}

/// Carries out the changes of a journal, makes them last and then lets the journal go, and its pins after it. While
/// the journal is there, every folder that it changes holds its pin; it is first marked done, so that a start after a
/// cut among the pins still knows where they are.
void Disk::carry_out(const std::vector<Entry>& entries, const std::string& journal,
                     const std::vector<std::string>& pins) {
    std::set<std::string> folders;
    for (const Entry& entry : entries) {
        carry_out(entry.change, entry.host_path);
        folders.insert(folder_of(entry.host_path));
    }
    for (const std::string& folder : folders) make_names_durable(folder);
    const std::string done = drives_.root() + '/' + done_journal;
    announce_change();
    if (std::rename(journal.c_str(), done.c_str()) != 0) throw host_error();
    // A journal that came back would commit the next transaction's unfinished files.
    make_names_durable(drives_.root());
    let_pins_go(pins, done);
}

void Disk::let_pins_go(const std::vector<std::string>& pins, const std::string& done) {
    for (const std::string& pin : pins) {
        announce_change();
        if (unlink(pin.c_str()) != 0 && errno != ENOENT) throw host_error();
    }
    announce_change();
    if (unlink(done.c_str()) != 0 && errno != ENOENT) throw host_error();
}

/// The pins of a journal that was completed, but cut off before they all went.
void Disk::let_done_journal_go() {
    const std::string done = drives_.root() + '/' + done_journal;
    if (!host_entry_exists(done)) return;
    std::vector<std::string> pins;
    try {
        std::vector<Entry> entries = read_journal(done, false);
        for (const std::string& folder : changed_folders(entries)) {
            if (const auto pin = pin_of(folder, entries)) pins.push_back(pin->host_path);
        }
    } catch (const Error&) {
        // Not whole: the pins of this root that are left go as each folder is swept.
    }
    let_pins_go(pins, done);
}

std::set<std::string> Disk::changed_folders(const std::vector<Entry>& entries) {
    std::set<std::string> folders;
    for (const Entry& entry : entries) {
        if (!entry.host_path.empty()) folders.insert(folder_of(entry.host_path));
    }
    return folders;
}

/// The root under the name that it has on the host, which a pin gives, so that any root can find its journal.
std::string Disk::root_name() const {
    std::error_code unknown;
    const std::string root = std::filesystem::weakly_canonical(drives_.root(), unknown);
    return root.empty() ? drives_.root() : root;
}

/// Named after the root, so that the pins of roots that link one folder stand apart.
std::string Disk::pin_name() const { return pin_prefix + fingerprint(root_name()); }

std::string Disk::journal_line(const Entry& entry) const {
    return static_cast<char>(entry.change) + (' ' + entry.fingerprint) + ' ' +
           dos_path(entry.host_path.substr(drives_.root().size() + 1)) + '\n';
}

/// A pin is a line of its state and the root whose journal it stands for, and then that journal's lines. The pins of
/// an earlier build have the lines alone, and no root.
std::string Disk::pin_text(PinState state, const std::string& root, const std::string& journal) {
    return static_cast<char>(state) + (' ' + root) + '\n' + journal;
}

std::optional<Disk::Pin> Disk::read_pin(const std::string& host_path) const {
    try {
        struct stat status {};
        if (lstat(host_path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > longest_journal) {
            return std::nullopt;
        }
        const std::string text = Descriptor::open_plain_file(host_path, O_RDONLY).read_all();
        Pin pin{host_path, PinState::waiting, "", {}};
        std::size_t lines = 0;
        const char state = text.empty() ? '\0' : text[0];
        if (state == 'R' || state == 'C' || state == 'X') {
            const std::size_t end = text.find('\n');
            if (end == std::string::npos || end < 3 || text[1] != ' ') return std::nullopt;
            pin.state = static_cast<PinState>(state);
            pin.root = text.substr(2, end - 2);
            lines = end + 1;
        }
        pin.entries = read_lines(std::string_view(text).substr(lines));
        // Only a commit writes pins, always in the complete form.
        if (std::ranges::any_of(pin.entries, [](const Entry& entry) { return entry.fingerprint.empty(); })) {
            return std::nullopt;
        }
        return pin;
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// Whether the journal that a pin stands for is still there in its root, waiting or not. A journal that cannot be
/// looked for, in a root that may not be read, may be there: the save is then taken as committed, which completing it
/// keeps whole either way.
bool Disk::has_journal(const Pin& pin) const {
    std::vector<std::string> journals = waiting_journals(pin.root);
    journals.push_back(pin.root + "/.journal");
    return std::ranges::any_of(journals, [&](const std::string& journal) {
        struct stat status {};
        if (lstat(journal.c_str(), &status) != 0) return errno != ENOENT && errno != ENOTDIR;
        if (!S_ISREG(status.st_mode) || status.st_size > longest_journal) return false;
        try {
            return same_lines(read_lines(Descriptor::open_plain_file(journal, O_RDONLY).read_all()), pin.entries);
        } catch (const Error& error) {
            return error.fault() != Fault::media_error;
        }
    });
}

/// Settles the pin of another root in a folder that this program holds, so that no one reads or writes the folder
/// over a save that was cut off half done. While the root's journal is there the save was committed, and its part in
/// this folder is completed here; the pin then says so to that root. A root that is there and leads here without the
/// journal cut its save off before committing it, or has completed it: the pin goes, and the prepared files with it.
/// A root that was moved or deleted, or that no longer leads here (a disk that is not mounted, a drive pointed at
/// another folder), can never come back for the save here, which is completed from the pin. True while the folder's
/// prepared files are still needed.
bool Disk::settle_pin(const std::string& folder, const std::string& host_path) {
    const auto pin = read_pin(host_path);
    if (!pin) {
        // Not a pin of this system: a link, say, or a file that was cut off while being written.
        announce_change();
        unlink(host_path.c_str());
        return false;
    }
    if (pin->root.empty()) return true;
    const bool committed = has_journal(*pin);
    if (pin->state != PinState::waiting) {
        if (committed) return false;
        announce_change();
        unlink(host_path.c_str());
        return false;
    }
    const auto by_root = lines_by_root(*pin, folder);
    if (!committed && by_root) {
        announce_change();
        unlink(host_path.c_str());
        return false;
    }
    try {
        complete_here(by_root ? *by_root : lines_by_name(*pin, folder), folder, !by_root);
    } catch (const Error& error) {
        if (error.fault() != Fault::media_error) throw;
        replace(host_path, pin_text(PinState::refused, pin->root, journal_text(pin->entries)));
        throw;
    }
    if (committed) {
        replace(host_path, pin_text(PinState::completed, pin->root, journal_text(pin->entries)));
    } else {
        announce_change();
        if (unlink(host_path.c_str()) != 0) throw host_error();
    }
    return false;
}

/// The lines of another root's pin that change files in this folder, as that root finds them. Nothing when the root
/// is gone, or leads to this folder by none of them.
std::optional<std::vector<Disk::Entry>> Disk::lines_by_root(const Pin& pin, const std::string& folder) {
    CurrentDirectories none;
    const Drives theirs(pin.root, none);
    std::vector<Entry> here;
    for (Entry entry : pin.entries) {
        try {
            entry.host_path = theirs.host_path(entry.dos_path);
        } catch (const Error&) {
            continue;
        }
        if (!same_folder(folder_of(entry.host_path), folder)) continue;
        entry.host_path = folder + entry.host_path.substr(entry.host_path.rfind('/'));
        here.push_back(entry);
    }
    if (here.empty()) return std::nullopt;
    return here;
}

/// The lines of a pin whose root cannot show which of them are for this folder: all of them, on the files of their
/// names here. Only those whose files are here as the pin has them are carried out.
std::vector<Disk::Entry> Disk::lines_by_name(const Pin& pin, const std::string& folder) {
    std::vector<Entry> here = pin.entries;
    for (Entry& entry : here) {
        entry.host_path = folder + '/' + name_in(folder, entry.dos_path.substr(entry.dos_path.rfind('\\') + 1));
    }
    return here;
}

/// Carries out the lines of another root's pin in this folder. Found through the root, a line whose file is neither
/// as it was nor as the save leaves it shows that other hands changed the folder (error 72).
void Disk::complete_here(const std::vector<Entry>& lines, const std::string& folder, bool by_name) {
    std::vector<Entry> pending;
    for (const Entry& entry : lines) {
        const Progress progress = progress_of(entry);
        require(by_name || progress != Progress::foreign, Fault::media_error);
        if (progress == Progress::pending) pending.push_back(entry);
    }
    for (const Entry& entry : pending) carry_out(entry.change, entry.host_path);
    make_names_durable(folder);
}

std::string Disk::journal_text(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& entry : entries) {
        text += static_cast<char>(entry.change) + (' ' + entry.fingerprint) + ' ' + entry.dos_path + '\n';
    }
    return text;
}

/// Clears a folder of the work files that a crash left, before this program first uses it, and settles the pins of
/// saves that were cut off there. While another program holds the folder, from this root or another that links it,
/// they may be the files of its save in progress: the folder is cleared at a later use. The root, which its console
/// holds, is this root's alone.
void Disk::sweep(const std::string& folder) {
    if (swept_folders_.contains(folder)) return;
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
    std::vector<std::string> pins;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename();
        if (name.starts_with('.' + std::string(pin_prefix)) && name.ends_with(".tmp")) {
            // The draft of a pin, which a cut left.
            announce_change();
            unlink(entry.path().c_str());
        } else if (name.starts_with(pin_prefix) && folder != drives_.root()) {
            pins.push_back(entry.path());
        }
    }
    for (const std::string& pin : pins) {
        if (pin.ends_with('/' + own_pin)) {
            if (still_pinned_.contains(folder)) {
                pinned = true;
                continue;
            }
            announce_change();
            unlink(pin.c_str());
        } else if (settle_pin(folder, pin)) {
            pinned = true;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename();
        if (pinned && name.ends_with(".new")) continue;
        const bool is_journal_draft = folder == drives_.root() && name == "..journal.tmp";
        if (!is_journal_draft && (folder == drives_.root() || !is_work_file(name))) continue;
        if (still_needed_.contains(entry.path()) ||
            entry.symlink_status(unreadable).type() == std::filesystem::file_type::directory)
            continue;
        // A link in a work file's place goes too, and only the link: what it points at is not touched.
        announce_change();
        unlink(entry.path().c_str());
    }
    // Only now: a program that goes on after a failure here must not read the folder over a save half settled.
    swept_folders_.insert(folder);
}

void Disk::carry_out(Change change, const std::string& host_path) {
    announce_change();
    // A file to delete may be gone already; a prepared file is there whenever a change is carried out, so one that
    // is gone was taken by another hand, and the save is not whole.
    if (change == Change::remove ? unlink(host_path.c_str()) != 0 && errno != ENOENT
                                 : std::rename(prepared_path(host_path).c_str(), host_path.c_str()) != 0) {
        throw change_error();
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
    Descriptor file = create_work_file(prepared_path(host_path));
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
        if (access(folder_of(host_path).c_str(), W_OK) != 0) throw change_error();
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
    return hold_records(host_path, open_work_file(prepared_path(host_path)), record_length);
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
        if (change == Disk::Change::replace) make_durable(open_work_file(prepared_path(host_path)));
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
    for (const auto& [host_path, change] : changes_) {
        if (change == Disk::Change::replace) {
            const Descriptor file = open_work_file(prepared_path(host_path));
            make_durable(file);
            entries.push_back({change, fingerprint(file), "", "", host_path});
        } else {
            unlink(prepared_path(host_path).c_str());
            // A file that is not there needs no line: there is nothing to delete.
            if (const auto print = fingerprint_of(host_path, true))
                entries.push_back({change, *print, "", "", host_path});
        }
    }
    if (entries.empty()) return changes_.clear();

    std::string journal;
    for (const Disk::Entry& entry : entries) journal += disk_.journal_line(entry);
    disk_.finish_committed_change();
    // A program of another root that came upon the pins while they are carried out here would carry them out too.
    const std::set<std::string> folders = Disk::changed_folders(entries);
    std::vector<FolderLock> holds;
    for (const std::string& folder : folders) {
        if (!disk_.held_folder_.holds(folder)) require(holds.emplace_back().claim(folder), Fault::path_access);
    }
    std::vector<std::string> pins;
    pins.reserve(folders.size());
    for (const std::string& folder : folders) pins.push_back(folder + '/' + disk_.pin_name());
    try {
        const std::string pin = Disk::pin_text(Disk::PinState::waiting, disk_.root_name(), journal);
        for (const std::string& path : pins) disk_.replace(path, pin);
        for (const std::string& folder : folders) make_names_durable(folder);
        disk_.replace(disk_.journal_path(), journal);
    } catch (...) {
        for (const std::string& path : pins) unlink(path.c_str());
        throw;
    }
    changes_.clear();
    // Should a change fail, the next use of the disk completes the journal.
    disk_.forget_journal();
    disk_.carry_out(entries, disk_.journal_path(), pins);
    disk_.journal_checked_ = true;
}

}  // namespace vorentis
