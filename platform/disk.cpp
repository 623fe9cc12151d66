#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>

#include "platform/text_reader.h"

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

}  // namespace

void Disk::announce_change() const {
    if (before_change) before_change();
}

std::string Disk::locate(std::string_view path) {
    finish_committed_change();
    return drives_.host_path(path);
}

bool Disk::exists(std::string_view path) {
    finish_committed_change();
    return drives_.is_file(path);
}

std::string Disk::read(std::string_view path) { return Descriptor::open(locate(path), O_RDONLY).read_all(); }

std::optional<std::string> Disk::read_if_present(std::string_view path) {
    return exists(path) ? std::optional(read(path)) : std::nullopt;
}

RecordFile Disk::read_records(std::string_view path, int record_length) {
    return {*this, Descriptor::open(locate(path), O_RDONLY), record_length, RecordFile::Writes::at_once};
}

RecordFile Disk::update_records(std::string_view path, int record_length) {
    return {*this, Descriptor::open(locate(path), O_RDWR | O_CREAT), record_length, RecordFile::Writes::at_once};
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

/// Each line of the journal is a change's letter and a path from the root. Carrying a line out twice does no harm.
void Disk::finish_committed_change() {
    if (journal_checked_) return;
    if (host_exists(journal_path())) {
        make_names_durable(drives_.root());
        std::set<std::string> folders;
        TextReader journal(Descriptor::open(journal_path(), O_RDONLY).read_all());
        while (journal.has_value()) {
            const std::string line = journal.line();
            require(line.size() > 3, Fault::path_access);
            const std::string host_path = drives_.root() + line.substr(1);
            // With the drive unplugged, a change that is still to be made would look like one already made.
            require(host_exists(folder_of(host_path)), Fault::disk_not_ready);
            carry_out(static_cast<Change>(line[0]), host_path);
            folders.insert(folder_of(host_path));
        }
        for (const std::string& folder : folders) make_names_durable(folder);
        announce_change();
        if (unlink(journal_path().c_str()) != 0) throw host_error();
        // A journal that came back would commit the next transaction's unfinished files.
        make_names_durable(drives_.root());
    }
    journal_checked_ = true;
}

void Disk::carry_out(Change change, const std::string& host_path) {
    announce_change();
    const int result = change == Change::remove ? unlink(host_path.c_str())
                                                : std::rename(prepared_path(host_path).c_str(), host_path.c_str());
    if (result != 0 && errno != ENOENT) throw host_error();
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
    std::string journal;
    std::set<std::string> folders;
    for (const auto& [host_path, change] : changes_) {
        if (change == Disk::Change::replace) {
            make_durable(Descriptor::open(prepared_path(host_path), O_RDWR));
            folders.insert(folder_of(host_path));
        } else {
            unlink(prepared_path(host_path).c_str());
        }
        journal += static_cast<char>(change) + host_path.substr(disk_.drives_.root().size()) + '\n';
    }

    if (changes_.size() > 1) {
        disk_.finish_committed_change();
        for (const std::string& folder : folders) make_names_durable(folder);
        disk_.replace(disk_.journal_path(), journal);
        changes_.clear();
        disk_.forget_journal();
        disk_.finish_committed_change();
    } else if (!changes_.empty()) {
        // One rename is whole by itself.
        disk_.carry_out(changes_.begin()->second, changes_.begin()->first);
        changes_.clear();
    }
    for (auto& [host_path, records] : records_) records.close();
    records_.clear();
}

}  // namespace vorentis
