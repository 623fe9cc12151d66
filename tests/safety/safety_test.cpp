// Every step that saves is broken off at every point, on the sample road: by a failing disk, and by a closed window.
// The long conversions meet their failing disks in the tests of their own programs, on smaller projects.

#include <gtest/gtest.h>

#include <set>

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
    {"NewProject", &KLLAYR, 1, "40,E", Breaks::both, empty_project},
    {"NewMaterial", &KLLAYR, 1, "vvAvAGRANITE,20,N,A,*E", Breaks::window_only},
    {"ChangeMNOP", &KLLAYR, 2, "60,", Breaks::window_only},
    {"SurveyAlignment", &KLHORZ, 2, "vC,vvv1300,200,200,EE"},
    {"DesignAlignment", &KLHORZ, 1, flatter_curve},
    {"Restore", &KLHORZ, 1, "RY", Breaks::both, move_the_road},
    {"ProcessAlignment", &KLDTMP, 1, "500,P", Breaks::window_only, move_the_road},
    {"EditSection", &KLFDAT, 1, "v,v,,819,EE"},
    {"DeleteSection", &KLFDAT, 1, "vDDYE"},
    {"Generate", &KLFDAT, 1, "GYE", Breaks::window_only, mark_control_sections},
    {"Import", &KLTRAN, 0, "v,ROCK.TXT,v,vvv,TE", Breaks::window_only},
    {"FirstImport", &KLTRAN, 0, "v,GROUND.TXT,,vvv,TE", Breaks::both, survey_one_section},
    {"FormatLibrary", &KLTRAN, 0, ",AMINE,SSSSOOOOLLLL*EE", Breaks::both, keep_data_with_programs},
    {"Export", &KLTRAN, 0, "vv,OUT.TXT,,vvv,E"},
    {"EditTemplate", &KLTEMP, 1, ",>,13,,,EYE"},
    {"CopyTemplate", &KLTEMP, 1, "CCvC3,MIXED,E"},
    {"RenameTemplate", &KLTEMP, 1, "RNARROW,E"},
    {"DeleteTemplate", &KLTEMP, 1, "vvDDYE", Breaks::both, copy_a_template},
    {"Labels", &KLTEMP, 1, "T,KERB,EE", Breaks::both, keep_data_with_programs},
    {"TemplateLocations", &KLTLOC, 1, "vDDYE"},
    {"Profile", &KLCURV, 1, ",,v,,837,,E"},
    {"Ditches", &KLDTCH, 1, ",,826,E"},
    {"RightOfWay", &KLROFW, 1, ",,75,,E"},
    {"RightOfWayLines", &KLROFW, 2, "", Breaks::both, [](Workspace& work) { work.put("COW", ""); }},
    {"RightOfWayOffsets", &KLROFW, 3, "", Breaks::both, [](Workspace& work) { work.put("DOW", ""); }},
    {"Design", &KLCOOR, 3, "1000,1100,", Breaks::both,
     [](Workspace& work) { work.run(KLCURV, pressing(",,,,813,E")); }},
    {"VolumeReport", &KLQUAN, 3, "vv_,_,1000,1500,N"},
    {"MassDiagram", &KLQUAN, 4, whole_road},
    {"SectionListing", &KLPRNT, -1, ",1000,1500,N"},
    {"ViewerModes", &KLSPLT, 1, "MVEE"},
    {"Plot", &KLPLT3, 1, "1000,1050,BB"},
    {"Sheets", &KLPLT2, 1, "1000,2000,,,,15,10,,16,,,3,B"},
    {"PlanAndProfile", &KLDXFP, 1, ""},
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
