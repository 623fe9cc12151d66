#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/folder_lock.h"
#include "platform/printer.h"
#include "tests/support/faults.h"
#include "tests/support/host.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

using testing::ElementsAre;

TEST(Drives, PathsAreCaseBlindCutAndConfined) {
    Workspace work;
    write_host_file(work.root + "/C/DATA/Survey.txt", "shots");
    EXPECT_EQ(work.disk.read(R"(..\data\SURVEY.TXT)"), "shots");
    EXPECT_EQ(work.drives.host_path(R"(\data\klrdplongcode.data)"), work.root + "/C/DATA/KLRDPLON.DAT");
    EXPECT_EQ(work.drives.host_path("../../../x"), work.root + "/C/X");

    for (const auto& [path, error] :
         {std::pair{"NONE.DAT", 53}, {R"(\NONE\A)", 76}, {"B:A", 71}, {"A*.DAT", 64}, {"A.B.C", 64}, {".:A", 64}}) {
        EXPECT_EQ(error_of([&, name = path] { work.disk.read(name); }), error) << path;
    }
}

TEST(Drives, EachDriveKeepsItsOwnDirectory) {
    Workspace work;
    std::filesystem::create_directories(work.root + "/D/MAPS");
    work.drives.change_directory(R"(d:\maps)");
    EXPECT_EQ(work.drives.current_directory(), R"(C:\OZWL)");
    work.drives.change_drive('d');
    EXPECT_EQ(work.drives.full_path("HILL.C1"), R"(D:\MAPS\HILL.C1)");
    EXPECT_EQ(work.drives.full_path("C:X"), R"(C:\OZWL\X)");
    EXPECT_EQ(error_of([&] { work.drives.change_directory("NONE"); }), 76);
}

TEST(Disk, PatternsDeleteOnlyWhatFits) {
    Workspace work;
    for (const char* code : {"ROW", "COW", "RDP"}) work.put(code, "");
    work.disk.remove(R"(C:\DATA\kl?owabc.dat)");
    EXPECT_THAT(work.drives.matching(R"(C:\DATA\*.*)"), ElementsAre(R"(C:\DATA\KLRDPABC.DAT)"));
}

TEST(Disk, RecordsLieAtTheirNumbers) {
    Workspace work;
    RecordFile file = work.disk.update_records("R.DAT", 3);
    file.write(2, "ab");
    EXPECT_EQ(work.disk.read("R.DAT"), std::string("\0\0\0ab\0", 6));
    EXPECT_EQ(error_of([&] { file.read(0); }), 63);
    EXPECT_EQ(error_of([&] { file.read(3); }), 63);
    EXPECT_EQ(error_of([&] { file.write(1, "abcd"); }), 50);
}

void swap_and_delete(Frame& frame) {
    ProjectUpdate update(frame.files);
    update.mirror("RE1", "RE2");
    update.mirror("RE2", "RE1");
    update.update_records("RE2", 1).write(4, "!");
    update.write("NES", "never seen");
    update.remove("NES");
    update.remove("TM?");
    update.commit();
}

TEST(Transaction, IsWholeOrAbsentWhicheverChangeFails) {
    Workspace work;
    work.restore({{"KLRE1ABC.DAT", "one"}, {"KLRE2ABC.DAT", "two"}, {"KLTMFABC.DAT", "model"}});
    EXPECT_GE(work.fail_each_change([&] { return work.run({1, swap_and_delete}); }), 10);
    EXPECT_EQ(work.data_files(), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one!"}}));
}

TEST(Transaction, AnInterruptedCommitWaitsForItsDiskToComeBack) {
    Workspace work;
    work.restore({{"KLRE1ABC.DAT", "one"}, {"KLRE2ABC.DAT", "two"}});
    // The disk is pulled out between two renames; the folder on which it was mounted stays.
    const std::string folder = work.root + "/C/DATA";
    work.disk.before_change = [&] {
        if (read_host_file(folder + "/KLRE1ABC.DAT") != "two") return;
        std::filesystem::rename(folder, work.root + "/unplugged");
        throw Error(Fault::device_io);
    };
    EXPECT_EQ(work.run({1, swap_and_delete}).next, "KLEROR");
    work.disk.before_change = nullptr;
    EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 71);

    std::filesystem::rename(work.root + "/unplugged", folder);
    work.disk.forget_journal();  // as the next program to start
    EXPECT_EQ(work.data_files(), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one!"}}));
}

/// The letter that a test writes into a record.
char mark_of(int record) { return static_cast<char>('a' + record % 26); }

TEST(Transaction, HoldsItsRecordsBackAndWritesThemInAFewLargePieces) {
    // Records of 6,000 bytes lie in several pieces; they are written from the back, across them.
    constexpr int length = 6000;
    Workspace work;
    work.put("PS1", std::string(3 * length, 'o'));
    int changes = 0;
    work.disk.before_change = [&] { ++changes; };
    {
        ProjectUpdate update(work.files);
        RecordFile points = update.update_records("PS1", length);
        for (int record = 25; record >= 2; --record) points.write(record, std::string(1, mark_of(record)));
        const RecordFile again = update.update_records("PS1", length);
        EXPECT_EQ(again.read(24)[0], mark_of(24));
        EXPECT_EQ(again.record_count(), 25);
        EXPECT_EQ(work.get("PS1"), std::string(3 * length, 'o'));
        update.commit();
    }
    std::string expected(std::string(length, 'o'));
    for (int record = 2; record <= 25; ++record) expected += mark_of(record) + std::string(length - 1, '\0');
    EXPECT_EQ(work.get("PS1"), expected);
    EXPECT_LE(changes, 5);

    // A design run's file of 999 sections of 40 points goes in six writes, between preparing the file and putting
    // it in place.
    changes = 0;
    ProjectUpdate update(work.files);
    RecordFile sections = update.create_records("PS2", 330);
    for (int record = 1; record <= 999; ++record) sections.write(record, std::string(330, mark_of(record)));
    update.commit();
    EXPECT_EQ(work.get("PS2").size(), 999U * 330);
    EXPECT_EQ(changes, 2 + 6);
}

TEST(Transaction, RefusesRecordsForAFileThatItHasReplaced) {
    Workspace work;
    ProjectUpdate update(work.files);
    RecordFile early = update.create_records("PS1", 1);
    early.write(1, "x");
    update.write("PS1", "new");
    EXPECT_EQ(error_of([&] { early.write(2, "y"); }), 51);
    // A file removed after its records were written starts again empty.
    update.create_records("PS2", 1).write(1, "x");
    update.remove("PS2");
    EXPECT_EQ(update.update_records("PS2", 1).record_count(), 0);
    update.commit();
    EXPECT_EQ(work.get("PS1"), "new");
    EXPECT_EQ(error_of([&] { early.read(1); }), 51);
}

/// Cuts a commit off after so many of its renames, and returns the journal that it leaves.
std::string cut_commit(Workspace& work, int renames, const std::function<void(Transaction&)>& changes) {
    const std::string journal = work.root + "/.journal";
    int left = renames;
    work.disk.before_change = [&] {
        if (std::filesystem::exists(journal)) require(left-- > 0, Fault::device_io);
    };
    Transaction transaction(work.disk);
    changes(transaction);
    EXPECT_EQ(error_of([&] { transaction.commit(); }), 57);
    work.disk.before_change = nullptr;
    work.disk.forget_journal();
    return read_host_file(journal);
}

void swap_and_drop(Transaction& transaction) {
    transaction.copy(R"(C:\DATA\KLRE1ABC.DAT)", R"(C:\DATA\KLRE2ABC.DAT)");
    transaction.copy(R"(C:\DATA\KLRE2ABC.DAT)", R"(C:\DATA\KLRE1ABC.DAT)");
    transaction.remove(R"(C:\DATA\KLTMFABC.DAT)");
}

const FileContents old_project{{"KLRE1ABC.DAT", "one"}, {"KLRE2ABC.DAT", "two"}, {"KLTMFABC.DAT", "model"}};

/// The project's files, less the work files beside them.
FileContents project_files(Workspace& work) {
    FileContents files;
    for (const auto& entry : std::filesystem::directory_iterator(work.root + "/C/DATA")) {
        const std::string name = entry.path().filename();
        if (!name.starts_with('.')) files[name] = read_host_file(entry.path());
    }
    return files;
}

TEST(Journal, OneThatIsDamagedIsOneErrorAndTouchesNothing) {
    using Damage = std::function<void(std::string & journal, const std::string& outside)>;
    const auto line_with = [](const std::string& path) {
        return [path](std::string& journal, const std::string& outside) {
            const std::size_t end = journal.find('\n');
            journal = journal.substr(0, 19) + (path.empty() ? outside : path) + journal.substr(end);
        };
    };
    const std::vector<std::tuple<std::string, Damage, int>> cases{
        {"garbage",
         [](std::string& journal, const std::string&) {
             const char garbage[] =
                 "\x7f"
                 "ELF\x01\x01\n\x00\xff\n";
             journal.assign(garbage, sizeof garbage - 1);
         },
         72},
        {"an unknown change", [](std::string& journal, const std::string&) { journal[0] = 'R'; }, 72},
        {"a torn line", [](std::string& journal, const std::string&) { journal.pop_back(); }, 72},
        {"a missing folder", line_with(R"(C:\GONE\KLRE1ABC.DAT)"), 71},
        {"a path out of the drive", line_with(R"(C:\DATA\..\..\..\..\TARGET.TXT)"), 72},
        {"a path of the host", line_with(""), 72},
        {"a drive's own folder", line_with(R"(C:\)"), 72},
        {"the old form",
         [](std::string& journal, const std::string& outside) {
             const std::filesystem::path escape = std::filesystem::path(outside).parent_path().filename();
             journal = "D/../" + escape.string() + "/target.txt\n" + journal;
         },
         72},
    };
    for (const auto& [what, damage, error] : cases) {
        Workspace work;
        const std::string outside = work.root + ".outside/target.txt";
        std::filesystem::create_directories(work.root + ".outside");
        write_host_file(outside, "not the system's");
        write_host_file(work.root + "/target.txt", "the root's own");
        work.restore(old_project);
        std::string journal = cut_commit(work, 1, swap_and_drop);
        const FileContents cut_off = project_files(work);
        damage(journal, outside);
        write_host_file(work.root + "/.journal", journal);

        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), error) << what;
        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 0) << what << ": once";
        EXPECT_EQ(project_files(work), cut_off) << what;
        EXPECT_EQ(read_host_file(outside), "not the system's") << what;
        EXPECT_EQ(read_host_file(work.root + "/target.txt"), "the root's own") << what;
        work.disk.forget_journal();
        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 0) << what << ": at the next start";
        std::filesystem::remove_all(work.root + ".outside");
    }
}

/// A save that an earlier build of the system cut off left a journal of host paths without fingerprints. Refusing
/// it would leave the project half old and half new for good, since its prepared files then go as work files.
TEST(Journal, OneInTheEarlierFormIsCompleted) {
    Workspace work;
    work.restore(old_project);
    std::istringstream journal(cut_commit(work, 1, swap_and_drop));
    std::string earlier;
    for (std::string line; std::getline(journal, line);) {
        std::string path = line.substr(19);
        std::ranges::replace(path, '\\', '/');
        earlier += line.substr(0, 1) + '/' + path.erase(1, 1) + '\n';
    }
    ASSERT_EQ(earlier, "W/C/DATA/KLRE1ABC.DAT\nW/C/DATA/KLRE2ABC.DAT\nD/C/DATA/KLTMFABC.DAT\n");
    write_host_file(work.root + "/.journal", earlier);

    EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 0);
    EXPECT_EQ(work.data_files(), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}}));
    EXPECT_FALSE(std::filesystem::exists(work.root + "/.journal"));
}

TEST(Journal, OneThatIsAPipeIsRefusedWithoutWaiting) {
    Workspace work;
    work.restore(old_project);
    ASSERT_EQ(mkfifo((work.root + "/.journal").c_str(), 0600), 0);
    work.disk.forget_journal();
    EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 72);
    EXPECT_EQ(work.data_files(), old_project);
}

TEST(Journal, IsCompletedOnlyOnTheFolderItWasWrittenFor) {
    // Files of many pieces that differ only in the last are told apart as well as small ones.
    std::string far_in(200001, 'a');
    std::string far_in_too = far_in;
    far_in_too[150000] = 'b';
    const FileContents large_project{{"KLRE1ABC.DAT", far_in}, {"KLRE2ABC.DAT", far_in_too}, {"KLTMFABC.DAT", "model"}};
    for (const FileContents& project : {old_project, large_project}) {
        Workspace work;
        work.restore(project);
        cut_commit(work, 1, swap_and_drop);
        // The drive is pointed at another copy of the project.
        const std::string folder = work.root + "/C/DATA";
        std::filesystem::rename(folder, work.root + "/first");
        std::filesystem::create_directory(folder);
        for (const auto& [name, contents] : project) write_host_file(std::filesystem::path(folder) / name, contents);

        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 71);
        EXPECT_EQ(project_files(work), project);
        work.disk.forget_journal();
        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 0) << "it waits without a word";
        EXPECT_EQ(project_files(work), project);

        std::filesystem::rename(folder, work.root + "/other");
        std::filesystem::rename(work.root + "/first", folder);
        work.disk.forget_journal();
        const FileContents swapped{{"KLRE1ABC.DAT", project.at("KLRE2ABC.DAT")},
                                   {"KLRE2ABC.DAT", project.at("KLRE1ABC.DAT")}};
        EXPECT_EQ(work.data_files(), swapped);
        EXPECT_FALSE(std::filesystem::exists(work.root + "/.journal-1"));
    }
}

TEST(Journal, WorkFilesThatACrashLeftGoAtTheNextStart) {
    Workspace work;
    work.restore(old_project);
    const std::vector<std::string> left{"/C/DATA/.KLRE1ABC.DAT.new", "/C/DATA/.KLNESABC.DAT.tmp",
                                        "/C/MGW/MALDOREX/.KLCOMVAR.MGW.tmp", "/..journal.tmp"};
    const std::vector<std::string> kept{"/C/DATA/.profile", "/C/DATA/.notes.txt.bak", "/C/DATA/.bash_history.tmp",
                                        "/.KLRE1ABC.DAT.new"};
    for (const std::string& path : left) write_host_file(work.root + path, "half written");
    for (const std::string& path : kept) write_host_file(work.root + path, "someone else's");

    Disk next_start(work.drives);
    next_start.exists(R"(C:\DATA\KLRE1ABC.DAT)");
    next_start.exists(R"(\MGW\MALDOREX\KLCOMVAR.MGW)");
    for (const std::string& path : left) EXPECT_FALSE(std::filesystem::exists(work.root + path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(std::filesystem::exists(work.root + path)) << path;
    EXPECT_EQ(project_files(work), old_project);
}

TEST(Journal, AWaitingJournalKeepsThePreparedFilesThatItNeeds) {
    Workspace work;
    std::filesystem::create_directories(work.root + "/D/MAPS");
    cut_commit(work, 0, [](Transaction& transaction) {
        transaction.write(R"(C:\DATA\KLRE1ABC.DAT)", "new sections");
        transaction.write(R"(D:\MAPS\HILL.C1)", "new map");
    });
    std::filesystem::rename(work.root + "/D", work.root + "/unplugged");
    EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 71);

    Disk next_start(work.drives);
    EXPECT_FALSE(next_start.exists(R"(C:\DATA\KLRE1ABC.DAT)"));
    EXPECT_TRUE(std::filesystem::exists(work.root + "/C/DATA/.KLRE1ABC.DAT.new"));

    std::filesystem::rename(work.root + "/unplugged", work.root + "/D");
    Disk plugged_in(work.drives);
    EXPECT_EQ(plugged_in.read(R"(C:\DATA\KLRE1ABC.DAT)"), "new sections");
    EXPECT_EQ(plugged_in.read(R"(D:\MAPS\HILL.C1)"), "new map");
}

/// Two roots that link one data folder: a program of the one starts while a program of the other is saving there.
/// The files that the save has prepared are not a crash's leftovers, and its renames must find them.
TEST(Journal, AStartBesideASaveLeavesItsPreparedFiles) {
    Workspace work;
    Workspace beside;
    beside.link_data_folder_to(work);
    work.restore(old_project);
    ASSERT_TRUE(work.disk.hold_folder(R"(C:\DATA)"));
    EXPECT_FALSE(beside.disk.hold_folder(R"(C:\DATA)"));

    bool started = false;
    work.disk.before_change = [&] {
        if (started || !std::filesystem::exists(work.root + "/.journal")) return;
        started = true;
        EXPECT_TRUE(beside.disk.exists(R"(C:\DATA\KLRE1ABC.DAT)"));
    };
    Transaction transaction(work.disk);
    swap_and_drop(transaction);
    transaction.commit();
    EXPECT_TRUE(started);
    EXPECT_EQ(work.data_files(), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}}));
}

/// The same when the save was cut off: the other root cannot see its journal, and must keep what that needs.
TEST(Journal, AStartFromAnotherRootLeavesACutOffSaveWhole) {
    Workspace work;
    Workspace beside;
    beside.link_data_folder_to(work);
    work.restore(old_project);
    cut_commit(work, 1, swap_and_drop);
    EXPECT_TRUE(beside.disk.exists(R"(C:\DATA\KLRE1ABC.DAT)"));

    work.disk.forget_journal();
    EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 0);
    EXPECT_EQ(work.data_files(), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}}));
    // Once the save is whole, a crash's leftovers go again.
    write_host_file(work.root + "/C/DATA/.KLRE1ABC.DAT.new", "half written");
    Disk next_start(beside.drives);
    next_start.exists(R"(C:\DATA\KLRE1ABC.DAT)");
    EXPECT_EQ(project_files(work), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}}));
    EXPECT_FALSE(std::filesystem::exists(work.root + "/C/DATA/.KLRE1ABC.DAT.new"));
}

/// A prepared file that some other hand took away is a save that failed, not one that went through.
TEST(Journal, ASaveWhosePreparedFileIsGoneIsNotWhole) {
    Workspace work;
    work.restore(old_project);
    work.disk.before_change = [&] {
        if (std::filesystem::exists(work.root + "/.journal"))
            std::filesystem::remove(work.root + "/C/DATA/.KLRE2ABC.DAT.new");
    };
    Transaction transaction(work.disk);
    swap_and_drop(transaction);
    EXPECT_NE(error_of([&] { transaction.commit(); }), 0);
    EXPECT_TRUE(std::filesystem::exists(work.root + "/.journal")) << "the next start must hear of it too";
}

/// The names of the work files and pins beside a folder's files.
std::vector<std::string> hidden_files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with('.')) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

/// Lays out the old project and cuts a save that swaps and drops its files off at the given change of its commit.
/// False when the commit has fewer changes, and so went through.
bool swap_cut_off_at_change(Workspace& work, int cut) {
    work.restore(old_project);
    int changes = 0;
    work.disk.before_change = [&] { require(++changes != cut, Fault::device_io); };
    const bool cut_off = error_of([&] {
                             Transaction transaction(work.disk);
                             swap_and_drop(transaction);
                             transaction.commit();
                         }) != 0;
    work.disk.before_change = nullptr;
    return cut_off;
}

/// Two roots that link one data folder. The first root's save is cut off at each change of its commit in turn,
/// before its journal, among its renames and among its pins; the second root then reads the folder and saves over
/// it, and only then does the first root start again. The second sees the first save whole or not at all, and its
/// own save is never undone or mixed with the first.
TEST(Journal, ACutOffSaveIsCompletedByWhicheverRootHoldsItsFolderNext) {
    for (int cut = 1;; ++cut) {
        Workspace work;
        Workspace beside;
        beside.link_data_folder_to(work);
        if (!swap_cut_off_at_change(work, cut)) break;

        const std::string first = beside.disk.read(R"(C:\DATA\KLRE1ABC.DAT)");
        const bool committed = first == "two";
        EXPECT_TRUE(committed || first == "one") << "cut " << cut;
        EXPECT_EQ(beside.disk.read(R"(C:\DATA\KLRE2ABC.DAT)"), committed ? "one" : "two") << "cut " << cut;
        EXPECT_EQ(beside.disk.exists(R"(C:\DATA\KLTMFABC.DAT)"), !committed) << "cut " << cut;
        Transaction other(beside.disk);
        other.write(R"(C:\DATA\KLRE1ABC.DAT)", "beside one");
        other.write(R"(C:\DATA\KLRE2ABC.DAT)", "beside two");
        other.commit();

        Disk next_start(work.drives);
        EXPECT_EQ(error_of([&] { next_start.exists(R"(C:\DATA\KLRE1ABC.DAT)"); }), 0) << "cut " << cut;
        FileContents expected{{"KLRE1ABC.DAT", "beside one"}, {"KLRE2ABC.DAT", "beside two"}};
        if (!committed) expected.emplace("KLTMFABC.DAT", "model");
        EXPECT_EQ(project_files(work), expected) << "cut " << cut;
        EXPECT_THAT(hidden_files(work.root + "/C/DATA"), testing::IsEmpty()) << "cut " << cut;
        EXPECT_FALSE(std::filesystem::exists(work.root + "/.journal")) << "cut " << cut;
    }
}

/// The first root's save is cut off at each change of its commit, and the second root's settling of its pin at each
/// change in turn; then the second goes on, and each root starts. The folder holds the old project or the new, and
/// nothing is left of the save.
TEST(Journal, ASecondCutWhileAnotherRootSettlesThePinLeavesTheSaveWhole) {
    const FileContents saved{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}};
    for (int cut = 1, second = 1;; ++second) {
        Workspace work;
        Workspace beside;
        beside.link_data_folder_to(work);
        if (!swap_cut_off_at_change(work, cut)) break;
        int settling = 0;
        beside.disk.before_change = [&] { require(++settling != second, Fault::device_io); };
        error_of([&] { beside.disk.read(R"(C:\DATA\KLRE1ABC.DAT)"); });
        beside.disk.before_change = nullptr;

        const std::string where = "cut " + std::to_string(cut) + ", second cut " + std::to_string(second);
        // A program that handles the failure in place, and reads on, reads the save whole or not begun.
        EXPECT_EQ(error_of([&] { beside.disk.read(R"(C:\DATA\KLRE2ABC.DAT)"); }), 0) << where;
        const FileContents read_on = project_files(work);
        EXPECT_TRUE(read_on == old_project || read_on == saved) << where << testing::PrintToString(read_on);
        for (Workspace* first : {&work, &beside}) {
            Disk start(first->drives);
            EXPECT_EQ(error_of([&] { start.exists(R"(C:\DATA\KLRE1ABC.DAT)"); }), 0) << where;
            const FileContents files = project_files(work);
            EXPECT_TRUE(files == old_project || files == saved) << where << testing::PrintToString(files);
        }
        EXPECT_THAT(hidden_files(work.root + "/C/DATA"), testing::IsEmpty()) << where;
        EXPECT_FALSE(std::filesystem::exists(work.root + "/.journal")) << where;
        if (settling < second) {
            ++cut;
            second = 0;
        }
    }
}

/// A start that finds its journal while another program, of any root, holds the folder leaves the folder alone
/// until that program lets go.
TEST(Journal, IsCompletedOnlyWhileItsFolderIsHeld) {
    Workspace work;
    work.restore(old_project);
    cut_commit(work, 1, swap_and_drop);
    FolderLock other_program;
    ASSERT_TRUE(other_program.claim(work.root + "/C/DATA"));
    const FileContents cut_off = project_files(work);

    Disk next_start(work.drives);
    EXPECT_EQ(error_of([&] { next_start.exists(R"(\MGW\MALDOREX\KLCOMVAR.MGW)"); }), 0);
    EXPECT_EQ(project_files(work), cut_off);
    EXPECT_TRUE(std::filesystem::exists(work.root + "/.journal"));

    // A program waits for the folder, and completes the save as soon as it has it.
    std::vector<std::string> waited_for;
    next_start.wait_for_folder = [&](const std::string& folder, const std::function<bool()>& try_hold) {
        waited_for.push_back(folder);
        EXPECT_EQ(project_files(work), cut_off);
        other_program = FolderLock();
        EXPECT_TRUE(try_hold());
    };
    EXPECT_EQ(next_start.read(R"(C:\DATA\KLRE1ABC.DAT)"), "two");
    EXPECT_THAT(waited_for, ElementsAre(R"(C:\DATA)"));
    EXPECT_EQ(project_files(work), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}}));
}

/// A root that was deleted, or moved, cannot come back for its pins. The folder's next holder completes the save
/// that such a pin stands for, and clears the draft of a pin that a cut left.
TEST(Journal, APinWhoseRootIsGoneIsSettledByTheFolderNextHolder) {
    Workspace beside;
    std::string pins;
    {
        Workspace work;
        work.link_data_folder_to(beside);
        work.restore(old_project);
        cut_commit(work, 1, swap_and_drop);
        for (const std::string& name : hidden_files(beside.root + "/C/DATA")) {
            if (name.starts_with("..journal-")) pins = name;
        }
        ASSERT_FALSE(pins.empty());
        write_host_file(beside.root + "/C/DATA/." + pins + ".tmp", "cut off while written");
        std::filesystem::remove_all(work.root);
    }
    EXPECT_EQ(beside.data_files(), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}}));
    EXPECT_THAT(hidden_files(beside.root + "/C/DATA"), testing::IsEmpty());
}

/// A root that cannot show whether its save was committed, or where its drives lead: its place taken by an empty
/// folder (a disk that is not mounted), its drive pointed at another folder, or a root that the other root's user may
/// not read. The folder's next holder completes the save from the pin, and never reads half of it.
TEST(Journal, APinWhoseRootNoLongerLeadsHereIsCompletedFromIt) {
    const FileContents saved{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one"}};
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> roots{
        {"not mounted",
         [](const std::string& root) {
             std::filesystem::rename(root, root + ".away");
             std::filesystem::create_directory(root);
         }},
        {"pointed elsewhere",
         [](const std::string& root) {
             std::filesystem::remove(root + "/C/DATA");
             std::filesystem::create_directory(root + "/C/DATA");
         }},
        {"unreadable",
         [](const std::string& root) { std::filesystem::permissions(root, std::filesystem::perms::owner_all); }},
    };
    for (const auto& [name, change] : roots) {
        Workspace beside;
        Workspace work;
        work.link_data_folder_to(beside);
        work.restore(old_project);
        cut_commit(work, 1, swap_and_drop);
        change(work.root);
        std::filesystem::permissions(beside.root, std::filesystem::perms::all);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(beside.root))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
        // Read by a user who may not read what its owner may not, since the test may run with every right.
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            Disk disk(beside.drives);
            _exit(disk.read(R"(C:\DATA\KLRE1ABC.DAT)") == "two" ? 0 : 2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(WEXITSTATUS(status), 0) << name;
        EXPECT_EQ(project_files(beside), saved) << name;
        if (std::filesystem::exists(work.root + ".away")) {
            std::filesystem::remove_all(work.root);
            std::filesystem::rename(work.root + ".away", work.root);
        }
    }
}

/// The files to delete that a journal may name are those of its own save, which its pins list. No line of a journal
/// that names another is carried out.
TEST(Journal, DeletesOnlyTheFilesOfItsOwnSave) {
    // Each line is found by cutting off a save that deletes the file, in a root of its own.
    const auto line_deleting = [](const char* path, const std::function<void(Workspace&)>& lay_out) {
        Workspace scratch;
        lay_out(scratch);
        return cut_commit(scratch, 0, [&](Transaction& transaction) {
            transaction.remove(path);
            transaction.write(R"(C:\DATA\KLNESABC.DAT)", "any");
        });
    };
    const auto survey = [](Workspace& work) { write_host_file(work.root + "/C/DATA/GROUND.TXT", "shots"); };
    const auto outside = [](Workspace& work) {
        std::filesystem::create_directories(work.root + ".outside");
        write_host_file(work.root + ".outside/TARGET.TXT", "not the system's");
        std::filesystem::create_directory_symlink(work.root + ".outside", work.root + "/D");
    };
    const auto first_line = [](const std::string& journal) {
        const std::size_t start = journal.starts_with("D ") ? 0 : journal.find("\nD ") + 1;
        return journal.substr(start, journal.find('\n', start) + 1 - start);
    };
    const std::string ground = first_line(line_deleting(R"(C:\DATA\GROUND.TXT)", survey));
    ASSERT_TRUE(ground.starts_with("D ")) << ground;
    const std::string state_file = first_line(line_deleting(R"(C:\MGW\MALDOREX\KLCOMVAR.MGW)", [](Workspace& work) {
        work.disk.write(R"(C:\MGW\MALDOREX\KLCOMVAR.MGW)", "state");
    }));
    const std::string beyond = first_line(line_deleting(R"(D:\TARGET.TXT)", outside));

    struct Case {
        const char* what;
        std::string journal;
        bool with_save;
    };
    for (const Case& test :
         {Case{"a survey file", ground, true}, Case{"the state file", state_file, true},
          Case{"a file through a linked drive", beyond, true}, Case{"the earlier form", "D/C/DATA/GROUND.TXT\n", true},
          Case{"the folder itself", ground.substr(0, 19) + "C:\\DATA\n", true},
          Case{"a survey file, alone", ground, false},
          Case{"the earlier form, alone", "D/C/DATA/GROUND.TXT\n", false}}) {
        Workspace work;
        work.restore(old_project);
        survey(work);
        outside(work);
        work.disk.write(R"(C:\MGW\MALDOREX\KLCOMVAR.MGW)", "state");
        std::string journal = test.journal;
        if (test.with_save) journal = cut_commit(work, 1, swap_and_drop) + test.journal;
        const FileContents cut_off = project_files(work);
        write_host_file(work.root + "/.journal", journal);
        work.disk.forget_journal();

        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 72) << test.what;
        EXPECT_EQ(project_files(work), cut_off) << test.what;
        EXPECT_EQ(read_host_file(work.root + "/C/MGW/MALDOREX/KLCOMVAR.MGW"), "state") << test.what;
        EXPECT_EQ(read_host_file(work.root + ".outside/TARGET.TXT"), "not the system's") << test.what;
        std::filesystem::remove_all(work.root + ".outside");
    }
}

/// A project file prepared by no save of this system is never put in place, even under an earlier journal's line.
TEST(Journal, PutsInPlaceOnlyWhatItsSavePrepared) {
    Workspace work;
    work.put("RDP", "the project");
    write_host_file(work.root + "/C/DATA/.KLRDPABC.DAT.new", "a stray file");
    write_host_file(work.root + "/.journal", "W/C/DATA/KLRDPABC.DAT\n");
    work.disk.forget_journal();
    EXPECT_EQ(error_of([&] { work.files.exists("RDP"); }), 72);
    EXPECT_EQ(work.get("RDP"), "the project");
}

/// Error 71 asks for a drive to be connected again. The folder of a cut-off save that is there, but whose files have
/// been changed by other hands, is error 72, once: the save is set aside and its prepared files go.
TEST(Journal, OnlyAMissingFolderWaits) {
    const std::vector<std::pair<const char*, std::function<void(const std::string& prepared)>>> cases{
        {"a prepared file changed", [](const std::string& prepared) { write_host_file(prepared, "spoiled"); }},
        {"a prepared file that is a link",
         [](const std::string& prepared) {
             write_host_file(prepared + ".kept", read_host_file(prepared));
             std::filesystem::remove(prepared);
             std::filesystem::create_symlink(prepared + ".kept", prepared);
         }},
    };
    for (const auto& [what, change] : cases) {
        Workspace work;
        work.restore(old_project);
        cut_commit(work, 0, swap_and_drop);
        change(work.root + "/C/DATA/.KLRE1ABC.DAT.new");
        std::filesystem::remove(work.root + "/C/DATA/.KLRE1ABC.DAT.new.kept");
        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 72) << what;
        work.disk.forget_journal();
        EXPECT_EQ(error_of([&] { work.files.exists("RE1"); }), 0) << what;
        Disk next_start(work.drives);
        next_start.exists(R"(C:\DATA\KLRE1ABC.DAT)");
        EXPECT_EQ(project_files(work), old_project) << what;
        EXPECT_THAT(hidden_files(work.root + "/C/DATA"), testing::IsEmpty()) << what;
    }
}

/// A folder that may not be written is a write-protected disk, whether a save prepares its files there or deletes
/// one. The save is tried by a user who may not write there, since the test may run with every right.
TEST(Disk, AFolderThatMayNotBeWrittenIsWriteProtected) {
    Workspace work;
    work.restore(old_project);
    for (const std::string& folder : {work.root, work.root + "/C"})
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::filesystem::permissions(work.root + "/C/DATA", std::filesystem::perms::owner_all |
                                                            std::filesystem::perms::others_read |
                                                            std::filesystem::perms::others_exec);
    const std::vector<std::function<void(Disk&)>> saves{
        [](Disk& disk) {
            Transaction save(disk);
            swap_and_drop(save);
            save.commit();
        },
        [](Disk& disk) { disk.write(R"(C:\DATA\KLRE1ABC.DAT)", "new"); },
        [](Disk& disk) { disk.remove(R"(C:\DATA\KLTMFABC.DAT)"); },
    };
    for (std::size_t save = 0; save < saves.size(); ++save) {
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            Disk disk(work.drives);
            _exit(error_of([&] { saves[save](disk); }));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(WEXITSTATUS(status), 70) << "save " << save;
    }
    EXPECT_EQ(project_files(work), old_project);
}

TEST(Journal, EachDamagedOneIsKept) {
    Workspace work;
    for (const char* journal : {"first\n", "second\n"}) {
        write_host_file(work.root + "/.journal", journal);
        work.disk.forget_journal();
        EXPECT_EQ(error_of([&] { work.files.exists("RDP"); }), 72);
    }
    EXPECT_EQ(read_host_file(work.root + "/.journal.damaged"), "first\n");
    EXPECT_EQ(read_host_file(work.root + "/.journal.damaged-2"), "second\n");
}

/// Work files are made afresh: a link planted where one goes is taken away, and what it points at is not touched.
TEST(Disk, WritesNoWorkFileThroughALink) {
    Workspace work;
    work.restore(old_project);
    cut_commit(work, 0, swap_and_drop);
    std::string pin;
    for (const std::string& name : hidden_files(work.root + "/C/DATA")) {
        if (name.starts_with("..journal-")) pin = name;
    }
    Disk start(work.drives);
    start.exists(R"(C:\DATA\KLRE1ABC.DAT)");
    const std::string outside = work.root + ".outside";
    std::filesystem::create_directories(outside);
    const std::vector<std::string> planted{"/C/DATA/.KLRDPABC.DAT.new", "/C/DATA/.KLRE1ABC.DAT.new", "/..journal.tmp",
                                           "/C/MGW/MALDOREX/.KLCOMVAR.MGW.tmp", "/C/DATA/." + pin + ".tmp"};
    for (std::size_t link = 0; link < planted.size(); ++link) {
        write_host_file(outside + "/" + std::to_string(link), "not the system's");
        std::filesystem::create_symlink(outside + "/" + std::to_string(link), work.root + planted[link]);
    }

    Transaction save(work.disk);
    save.write(R"(C:\DATA\KLRDPABC.DAT)", "project");
    save.write(R"(C:\DATA\KLRE1ABC.DAT)", "sections");
    save.commit();
    work.disk.write(R"(\MGW\MALDOREX\KLCOMVAR.MGW)", "state");
    for (std::size_t link = 0; link < planted.size(); ++link) {
        EXPECT_EQ(read_host_file(outside + "/" + std::to_string(link)), "not the system's") << planted[link];
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(work.root + "/C/DATA/KLRDPABC.DAT")));
    EXPECT_EQ(work.get("RDP"), "project");

    // A start clears such a link away before any save comes to it.
    std::filesystem::create_symlink(outside + "/0", work.root + "/C/DATA/.KLTDVABC.DAT.new");
    Disk next_start(work.drives);
    next_start.exists(R"(C:\DATA\KLRDPABC.DAT)");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(work.root + "/C/DATA/.KLTDVABC.DAT.new")));
    EXPECT_EQ(read_host_file(outside + "/0"), "not the system's");
    std::filesystem::remove_all(outside);
}

TEST(Disk, ReadsOnlyPlainFiles) {
    Workspace work;
    const std::string folder = work.root + "/C/DATA/";
    ASSERT_EQ(mkfifo((folder + "KLRDPABC.DAT").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder + "KLVPIABC.DAT");
    for (const char* code : {"RDP", "VPI"}) {
        EXPECT_EQ(error_of([&] { work.get(code); }), 75) << code;
        EXPECT_EQ(error_of([&] { work.disk.read_records(work.files.path(code), 10); }), 75) << code;
        EXPECT_EQ(error_of([&] { work.disk.update_records(work.files.path(code), 10); }), 75) << code;
    }
}

TEST(Printer, AppendsOrIsNotReady) {
    Workspace work;
    Printer(work.drives).send("one\f");
    Printer(work.drives).send("two");
    EXPECT_EQ(work.device_output("LPT1"), "one\ftwo");

    std::filesystem::remove(work.root + "/LPT1");
    std::filesystem::create_symlink("/dev/full", work.root + "/LPT1");
    EXPECT_EQ(error_of([&] { Printer(work.drives).send("x"); }), 27);
}

}  // namespace
}  // namespace vorentis
