#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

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

/// Makes the second root's data folder a link to the first's, as when one project folder is reached from two roots.
void link_data_folder(const Workspace& work, const Workspace& beside) {
    std::filesystem::remove_all(beside.root + "/C/DATA");
    std::filesystem::create_directory_symlink(work.root + "/C/DATA", beside.root + "/C/DATA");
}

/// Two roots that link one data folder: a program of the one starts while a program of the other is saving there.
/// The files that the save has prepared are not a crash's leftovers, and its renames must find them.
TEST(Journal, AStartBesideASaveLeavesItsPreparedFiles) {
    Workspace work;
    Workspace beside;
    link_data_folder(work, beside);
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
    link_data_folder(work, beside);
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
