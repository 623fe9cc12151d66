// Every step that saves is broken off at every point, on the sample road: by a failing disk, by a closed window, and
// for the longest steps by a console that is killed, alone or with a second console on the same data folder.
// The long conversions meet their failing disks in the tests of their own programs, on smaller projects.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "lib/frame/state_file.h"
#include "platform/folder_lock.h"
#include "programs/klcoor/klcoor.h"
#include "programs/klcurv/klcurv.h"
#include "programs/kldtch/kldtch.h"
#include "programs/kldtmp/kldtmp.h"
#include "programs/kldxfp/kldxfp.h"
#include "programs/klfdat/klfdat.h"
#include "programs/klhorz/klhorz.h"
#include "programs/kllayr/kllayr.h"
#include "programs/klplt2/klplt2.h"
#include "programs/klplt3/klplt3.h"
#include "programs/klprnt/klprnt.h"
#include "programs/klquan/klquan.h"
#include "programs/klrofw/klrofw.h"
#include "programs/klsplt/klsplt.h"
#include "programs/kltemp/kltemp.h"
#include "programs/kltloc/kltloc.h"
#include "programs/kltran/kltran.h"
#include "tests/support/faults.h"
#include "tests/support/host.h"
#include "tests/support/sample.h"
#include "tests/support/typing.h"

namespace vorentis {
namespace {

/// As `typing`, with "v" for the Down key, ">" for Right and "_" for the space bar.
std::string pressing(std::string_view text) {
    std::string script;
    for (const char key : text) {
        script += key == 'v'   ? "key DOWN\n"
                  : key == '>' ? "key RIGHT\n"
                  : key == '_' ? "key SPACE\n"
                               : typing({&key, 1});
    }
    return script;
}

enum class Breaks { both, window_only };

struct Step {
    const char* name;
    const Program* program;
    /// For a run of the real programs: the program's name.
    const char* executable;
    int FUNCODE;
    std::string keys;
    Breaks breaks = Breaks::both;
    void (*prepare)(Workspace&) = nullptr;
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

const std::string whole_road = "vv_,_v_v_,1000,6400,Y";
const std::string flatter_curve = "YvC,vvv1500,200,200,EE_";

void empty_project(Workspace& work) { work.restore({}); }
void move_the_road(Workspace& work) { work.run(KLHORZ, pressing(flatter_curve)); }

void copy_a_template(Workspace& work) { work.run(KLTEMP, pressing("CCvC3,MIXED,E")); }
void mark_control_sections(Workspace& work) { work.run(KLFDAT, pressing("CvvCE")); }

/// The libraries lie with the programs, so the project moves there to have them compared with it.
void keep_data_with_programs(Workspace& work) {
    FileContents files = work.data_files();
    work.state.DATADIR = R"(C:\OZWL\)";
    files.merge(work.data_files());
    work.restore(files);
}

void survey_one_section(Workspace& work) {
    const std::string survey = work.disk.read(R"(C:\DATA\GROUND.TXT)");
    work.restore({{"GROUND.TXT", survey.substr(0, survey.find('\n') + 1)}});
    work.run(KLLAYR, pressing("40,E"));
}

const std::vector<Step> steps{
    {"NewProject", &KLLAYR, "KLLAYR", 1, "40,E", Breaks::both, empty_project},
    {"NewMaterial", &KLLAYR, "KLLAYR", 1, "vvAvAGRANITE,20,N,A,*E", Breaks::window_only},
    {"ChangeMNOP", &KLLAYR, "KLLAYR", 2, "60,", Breaks::window_only},
    {"SurveyAlignment", &KLHORZ, "KLHORZ", 2, "vC,vvv1300,200,200,EE"},
    {"DesignAlignment", &KLHORZ, "KLHORZ", 1, flatter_curve},
    {"Restore", &KLHORZ, "KLHORZ", 1, "RY", Breaks::both, move_the_road},
    {"ProcessAlignment", &KLDTMP, "KLDTMP", 1, "500,P", Breaks::window_only, move_the_road},
    {"EditSection", &KLFDAT, "KLFDAT", 1, "v,v,,819,EE"},
    {"DeleteSection", &KLFDAT, "KLFDAT", 1, "vDDYE"},
    {"Generate", &KLFDAT, "KLFDAT", 1, "GYE", Breaks::window_only, mark_control_sections},
    {"Import", &KLTRAN, "KLTRAN", 0, "v,ROCK.TXT,v,vvv,TE", Breaks::window_only},
    {"FirstImport", &KLTRAN, "KLTRAN", 0, "v,GROUND.TXT,,vvv,TE", Breaks::both, survey_one_section},
    {"FormatLibrary", &KLTRAN, "KLTRAN", 0, ",AMINE,SSSSOOOOLLLL*EE", Breaks::both, keep_data_with_programs},
    {"Export", &KLTRAN, "KLTRAN", 0, "vv,OUT.TXT,,vvv,E"},
    {"EditTemplate", &KLTEMP, "KLTEMP", 1, ",>,13,,,EYE"},
    {"CopyTemplate", &KLTEMP, "KLTEMP", 1, "CCvC3,MIXED,E"},
    {"RenameTemplate", &KLTEMP, "KLTEMP", 1, "RNARROW,E"},
    {"DeleteTemplate", &KLTEMP, "KLTEMP", 1, "vvDDYE", Breaks::both, copy_a_template},
    {"Labels", &KLTEMP, "KLTEMP", 1, "T,KERB,EE", Breaks::both, keep_data_with_programs},
    {"TemplateLocations", &KLTLOC, "KLTLOC", 1, "vDDYE"},
    {"Profile", &KLCURV, "KLCURV", 1, ",,v,,837,,E"},
    {"Ditches", &KLDTCH, "KLDTCH", 1, ",,826,E"},
    {"RightOfWay", &KLROFW, "KLROFW", 1, ",,75,,E"},
    {"RightOfWayLines", &KLROFW, "KLROFW", 2, "", Breaks::both, [](Workspace& work) { work.put("COW", ""); }},
    {"RightOfWayOffsets", &KLROFW, "KLROFW", 3, "", Breaks::both, [](Workspace& work) { work.put("DOW", ""); }},
    {"Design", &KLCOOR, "KLCOOR", 3, "1000,1100,", Breaks::both,
     [](Workspace& work) { work.run(KLCURV, pressing(",,,,813,E")); }},
    {"VolumeReport", &KLQUAN, "KLQUAN", 3, "vv_,_,1000,1500,N"},
    {"MassDiagram", &KLQUAN, "KLQUAN", 4, whole_road},
    {"SectionListing", &KLPRNT, "KLPRNT", -1, ",1000,1500,N"},
    {"ViewerModes", &KLSPLT, "KLSPLT", 1, "MVEE"},
    {"Plot", &KLPLT3, "KLPLT3", 1, "1000,1050,BB"},
    {"Sheets", &KLPLT2, "KLPLT2", 1, "1000,2000,,,,15,10,,16,,,3,B"},
    {"PlanAndProfile", &KLDXFP, "KLDXFP", 1, ""},
};

class BrokenOff : public testing::TestWithParam<Step> {
protected:
    /// A sound run shows which states the step takes the project through.
    void SetUp() override {
        load_sample(work_);
        work_.state.FUNCODE = 1;
        if (GetParam().prepare) GetParam().prepare(work_);
        work_.state.FUNCODE = GetParam().FUNCODE;
        state_ = work_.state;
        before_ = work_.data_files();
        work_.window_closes = [this] {
            whole_.insert(without_working_files(work_.data_files()));
            return false;
        };
        const Outcome sound = run();
        work_.window_closes = nullptr;
        ASSERT_TRUE(sound.next != "KLEROR" && sound.next != "WAITING") << sound.screen;
        ASSERT_FALSE(work_.data_files() == before_) << "the step saves nothing";
        whole_.insert({before_, work_.data_files()});
    }

    Outcome run() {
        work_.state = state_;
        work_.restore(before_);
        return work_.run(*GetParam().program, pressing(GetParam().keys));
    }

    static FileContents without_working_files(FileContents files) {
        std::erase_if(files, [](const auto& file) { return file.first.starts_with('.'); });
        return files;
    }

    /// A request to measure the end areas again may be there too early, but never missing.
    bool project_is_whole() {
        FileContents files = work_.data_files();
        return whole_.contains(files) || (files.erase("KLSECABC.DAT") > 0 && whole_.contains(files));
    }

    Workspace work_;
    COMVAR state_;
    FileContents before_;
    std::set<FileContents> whole_;
};

TEST_P(BrokenOff, LeavesTheOldDataOrTheNew) {
    int failures = 0;
    while (GetParam().breaks == Breaks::both) {
        int changes = 0;
        work_.disk.before_change = [&] { require(changes++ != failures, Fault::disk_full); };
        const Outcome outcome = run();
        work_.disk.before_change = nullptr;
        if (changes <= failures++) break;
        ASSERT_EQ(outcome.next, "KLEROR") << "change " << failures;
        ASSERT_EQ(work_.state.ERRNUM, 61);
        ASSERT_TRUE(project_is_whole()) << "change " << failures;
    }

    int closings = 0;
    while (true) {
        int chances = 0;
        work_.window_closes = [&] { return chances++ == closings; };
        const Outcome outcome = run();
        if (chances <= closings) break;
        ++closings;
        ASSERT_EQ(outcome.next, "WAITING") << "closing " << closings;
        ASSERT_TRUE(project_is_whole()) << "closing " << closings << "\n" << outcome.screen;
    }
    RecordProperty("failures", std::max(failures - 1, 0));
    RecordProperty("closings", closings);
}

INSTANTIATE_TEST_SUITE_P(Sample, BrokenOff, testing::ValuesIn(steps), [](const auto& step) { return step.param.name; });

const Step& step_named(std::string_view name) {
    return *std::ranges::find(steps, name, [](const Step& step) { return std::string_view(step.name); });
}

/// Starts a step in a console of its own, which starts the program as from DOS and leaves the menu after it.
RunningCommand start_console(Workspace& work, const Step& step) {
    work.disk.write(KLCOMVAR, state_line(work.state));
    write_host_file(work.root + "/step.keys", pressing(step.keys) + Workspace::leave_menu);
    return RunningCommand(
        {build_folder() + "/bin/vorentis", "--root", work.root, "--script", work.root + "/step.keys", step.executable});
}

/// A killed console's program is handed to this test, which waits for it: each round starts with none running,
/// and one that never ends would be a hang.
void wait_for_orphans() {
    static const int adopting = prctl(PR_SET_CHILD_SUBREAPER, 1);
    ASSERT_EQ(adopting, 0);
    while (waitpid(-1, nullptr, 0) > 0) {
    }
}

/// The moments at which a console is killed: spread over a sound run, and one beyond it.
std::vector<std::chrono::microseconds> moments_in(const ConsoleRun& sound, int count) {
    std::vector<std::chrono::microseconds> moments;
    for (int moment = 0; moment <= count; ++moment) {
        moments.emplace_back(static_cast<long>(sound.seconds * 1e6 * moment / (count - 1)));
    }
    return moments;
}

/// SIGKILL leaves the program to run on alone; SIGTERM has the console end it first.
int signal_of_round(std::size_t round) { return round % 2 == 0 ? SIGKILL : SIGTERM; }

class KilledConsole : public BrokenOff {};

TEST_P(KilledConsole, LeavesTheOldDataOrTheNew) {
    work_.state = state_;
    work_.restore(before_);
    const ConsoleRun sound = start_console(work_, GetParam()).finish();
    ASSERT_EQ(sound.status, 0) << sound.errors;
    ASSERT_TRUE(project_is_whole()) << "a run of the real programs saves what no run in-process does";

    const auto moments = moments_in(sound, 16);
    for (std::size_t round = 0; round < moments.size(); ++round) {
        work_.state = state_;
        work_.restore(before_);
        RunningCommand console = start_console(work_, GetParam());
        std::this_thread::sleep_for(moments[round]);
        kill(console.process(), signal_of_round(round));
        console.finish();
        wait_for_orphans();
        ASSERT_TRUE(project_is_whole()) << "round " << round;
    }
    RecordProperty("rounds", static_cast<int>(moments.size()));
}

/// The longest steps, and two that are over in moments. None of them chains another step that saves.
const std::vector<Step> console_steps{step_named("ProcessAlignment"), step_named("Design"), step_named("NewMaterial"),
                                      step_named("Profile")};

INSTANTIATE_TEST_SUITE_P(Sample, KilledConsole, testing::ValuesIn(console_steps),
                         [](const auto& step) { return step.param.name; });

/// A console is killed while its program processes the new alignment, and a second console, in another root that
/// links the same data folder, adds a material at once. The second program waits for the first, so the material is
/// added to the data as they were before the processing, or as it left them: never over half of each.
TEST(TwoConsoles, TakeTurnsOnOneDataFolder) {
    const Step& processing = step_named("ProcessAlignment");
    const Step& adding = step_named("NewMaterial");
    Workspace first;
    load_sample(first);
    first.state.FUNCODE = 1;
    move_the_road(first);
    const COMVAR state = first.state;
    const FileContents before = first.data_files();

    first.run(*processing.program, pressing(processing.keys));
    std::set<FileContents> added_to_whole;
    for (const FileContents& start : {before, first.data_files()}) {
        first.state = state;
        first.restore(start);
        first.run(*adding.program, pressing(adding.keys));
        added_to_whole.insert(first.data_files());
    }

    Workspace second;
    second.link_data_folder_to(first);
    second.state = state;
    first.state = state;
    first.restore(before);
    const auto moments = moments_in(start_console(first, processing).finish(), 40);
    for (std::size_t round = 0; round < moments.size(); ++round) {
        first.state = state;
        first.restore(before);
        RunningCommand console = start_console(first, processing);
        std::this_thread::sleep_for(moments[round]);
        RunningCommand other = start_console(second, adding);
        kill(console.process(), signal_of_round(round));
        EXPECT_EQ(other.finish().status, 0);
        console.finish();
        wait_for_orphans();
        ASSERT_TRUE(added_to_whole.contains(first.data_files())) << "round " << round;
    }
    RecordProperty("rounds", static_cast<int>(moments.size()));
}

/// A save is cut off at every change in one root, and a program of a second root that links the same data folder
/// then saves there, before the first root is started again. The second program finds the first save whole or not
/// begun, so every round ends with its step done over the data as they were before the first step or as that left
/// them: never over half of each, and never reported as done over anything else.
TEST(TwoRoots, NeitherGoesOnOverTheOthersCutOffSave) {
    const Step& cut = step_named("ProcessAlignment");
    const Step& then = step_named("NewMaterial");
    Workspace first;
    load_sample(first);
    first.state.FUNCODE = 1;
    move_the_road(first);
    const COMVAR state = first.state;
    const FileContents before = first.data_files();
    const auto run = [&](Workspace& work, const Step& step, const FileContents* start) {
        work.state = state;
        work.state.FUNCODE = step.FUNCODE;
        if (start != nullptr) work.restore(*start);
        return work.run(*step.program, pressing(step.keys));
    };

    run(first, cut, &before);
    const FileContents after = first.data_files();
    std::set<FileContents> then_over_whole;
    for (const FileContents& start : {before, after}) {
        run(first, then, &start);
        then_over_whole.insert(first.data_files());
    }

    Workspace second;
    second.link_data_folder_to(first);
    int failing = 1;
    for (;; ++failing) {
        int changes = 0;
        first.disk.before_change = [&] { require(++changes != failing, Fault::device_io); };
        const Outcome broken = run(first, cut, &before);
        first.disk.before_change = nullptr;
        if (changes < failing) break;
        ASSERT_EQ(broken.next, "KLEROR") << "change " << failing;

        const Outcome saved = run(second, then, nullptr);
        ASSERT_EQ(saved.next, "KLMENU") << "change " << failing << "\n" << saved.screen;
        Disk first_start(first.drives);
        EXPECT_EQ(error_of([&] { first_start.exists(KLCOMVAR); }), 0) << "change " << failing;
        ASSERT_TRUE(then_over_whole.contains(first.data_files())) << "change " << failing;
    }
    RecordProperty("cuts", failing - 1);
}

/// The system is started again after a power cut in the middle of a save, while a program of another root holds the
/// data folder. The start waits for the folder on the screen that every program waits on, and completes the save
/// only once it has the folder.
TEST(TwoRoots, AStartWaitsForTheFolderOfItsCutOffSave) {
    Workspace work;
    work.disk.write(KLCOMVAR, state_line(work.state));
    work.cut_off_a_swap_after_its_journal();
    const std::string folder = work.root + "/C/DATA";
    FolderLock other_program;
    ASSERT_TRUE(other_program.claim(folder));

    write_host_file(work.root + "/start.keys", std::string("expect PROJECT ABC") + Workspace::leave_menu);
    RunningCommand start(
        {build_folder() + "/bin/vorentis", "--root", work.root, "--script", work.root + "/start.keys"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(read_host_file(folder + "/KLRE2ABC.DAT"), "two") << "completed while another program held the folder";
    other_program = FolderLock();
    const ConsoleRun run = start.finish();
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_GE(run.seconds, 0.5);
    EXPECT_EQ(read_host_file(folder + "/KLRE1ABC.DAT"), "two");
    EXPECT_EQ(read_host_file(folder + "/KLRE2ABC.DAT"), "one");
    EXPECT_FALSE(std::filesystem::exists(work.root + "/.journal"));
}

/// The section editor was closed before it could have its changes measured.
struct UnmeasuredChange : testing::Test {
    UnmeasuredChange() {
        load_sample(work);
        work.state.FUNCODE = 1;
        old_areas = work.get("TDV");
        work.run(KLFDAT, pressing("v,vvvvv,,820,E"));
        work.state.FUNCODE = 3;
    }

    Workspace work;
    std::string old_areas;
};

TEST_F(UnmeasuredChange, IsMeasuredBeforeAnyVolumesAreGiven) {
    ASSERT_EQ(work.run(KLQUAN, "expect END AREAS ARE OUT OF DATE\nkey SPACE").next, "KLCOOR");
    EXPECT_EQ(work.run(KLCOOR).next, "KLMENU");
    EXPECT_NE(work.get("TDV"), old_areas);
    EXPECT_FALSE(work.files.exists("SEC"));
}

TEST_F(UnmeasuredChange, DoesNotTakeThePlaceOfADesignRun) {
    work.run(KLCOOR, "expect STARTING STATION\ntype E");
    EXPECT_NE(work.get("TDV"), old_areas);
}

}  // namespace
}  // namespace vorentis
