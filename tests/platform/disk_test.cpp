#include <gmock/gmock.h>

#include <filesystem>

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
    EXPECT_EQ(work.data_files(), (FileContents{{"KLRE1ABC.DAT", "two"}, {"KLRE2ABC.DAT", "one!"}}));
}

/// The letter that a test writes into a record.
char mark_of(int record) { return static_cast<char>('a' + record % 26); }

TEST(Transaction, HoldsItsRecordsBackAndWritesThemInAFewLargePieces) {
    // Records of 100,000 bytes lie in several pieces; they are written from the back, across them.
    constexpr int length = 100000;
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

    // A design run's file of 999 sections of 40 points goes in one write.
    changes = 0;
    ProjectUpdate update(work.files);
    RecordFile sections = update.create_records("PS2", 330);
    for (int record = 1; record <= 999; ++record) sections.write(record, std::string(330, mark_of(record)));
    update.commit();
    EXPECT_EQ(work.get("PS2").size(), 999U * 330);
    EXPECT_EQ(changes, 3);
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
