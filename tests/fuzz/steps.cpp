/*
 * Runs programs of the suite inside the test process with a random user at the keys. A step puts
 * its function code into the workspace's state, and each program of its chain gets that state
 * through the memory block and leaves a new one for the next. Its outcome is reduced to a name,
 * which decides whether the chain goes on. The tables hold the starting points, and their opening
 * keys are completed according to the files that exist. The engine is not started as a program of
 * its own but called from a disk hook, which must be set before the step runs.
 */
#include "tests/fuzz/steps.h"

#include "engine/klsect/klsect.h"
#include "lib/frame/state_file.h"
#include "programs/klcoor/klcoor.h"
#include "programs/klcopy/klcopy.h"
#include "programs/klcurv/klcurv.h"
#include "programs/kldtch/kldtch.h"
#include "programs/kldtmp/kldtmp.h"
#include "programs/kldxfp/kldxfp.h"
#include "programs/klfdat/klfdat.h"
#include "programs/klhcop/klhcop.h"
#include "programs/klhorz/klhorz.h"
#include "programs/kllayr/kllayr.h"
#include "programs/klplt1/klplt1.h"
#include "programs/klplt2/klplt2.h"
#include "programs/klplt3/klplt3.h"
#include "programs/klplt4/klplt4.h"
#include "programs/klprnt/klprnt.h"
#include "programs/klquan/klquan.h"
#include "programs/klrofw/klrofw.h"
#include "programs/klsplt/klsplt.h"
#include "programs/kltemp/kltemp.h"
#include "programs/kltloc/kltloc.h"
#include "programs/kltran/kltran.h"
#include "programs/klzhvp/klzhvp.h"
#include "standins/klmenu/klmenu.h"

namespace vorentis::fuzz {
namespace {

const std::string whole_road = "0,9999,";
const std::string earthwork = "v v , v v ," + whole_road;

void run_program(Machine& machine, const std::string& name) {
    // A chained name that is not in this table makes `at` throw, so a program missing here shows
    // up as an exception and is not mistaken for a normal end.
    static const std::map<std::string, const Program*> framed{
        {"KLCOOR", &KLCOOR}, {"KLCURV", &KLCURV}, {"KLDTCH", &KLDTCH}, {"KLDTMP", &KLDTMP}, {"KLDXFP", &KLDXFP},
        {"KLFDAT", &KLFDAT}, {"KLHCOP", &KLHCOP}, {"KLHORZ", &KLHORZ}, {"KLLAYR", &KLLAYR}, {"KLPLT1", &KLPLT1},
        {"KLPLT2", &KLPLT2}, {"KLPLT3", &KLPLT3}, {"KLPLT4", &KLPLT4}, {"KLPRNT", &KLPRNT}, {"KLQUAN", &KLQUAN},
        {"KLROFW", &KLROFW}, {"KLSPLT", &KLSPLT}, {"KLTEMP", &KLTEMP}, {"KLTLOC", &KLTLOC}, {"KLTRAN", &KLTRAN},
        {"KLZHVP", &KLZHVP}};
    if (name == "KLMENU") return KLMENU(machine);
    if (name == "KLCOPY") return KLCOPY(machine);
    run_framed(machine, *framed.at(name));
}

std::string run_to_end(Workspace& space, const std::string& program, RandomUser& user) {
    space.block->store_state(space.state);
    Machine machine(*space.block, user);
    // The program changes files through the machine's disk, not the workspace's, so without this
    // copy the hook set by `run_engine_in_process` would not be called.
    machine.disk.before_change = space.disk.before_change;
    std::string next = "DOS";
    try {
        run_program(machine, program);
    } catch (const ProgramEnd& end) {
        // Only the name after the last backslash counts. Without a backslash `rfind` gives npos,
        // and npos + 1 wraps to 0, which keeps the whole name. An empty name leaves "DOS", as does
        // a plain return.
        if (!end.next.empty()) next = end.next.substr(end.next.rfind('\\') + 1);
    } catch (const HangUp&) {
        next = "WAITING";
    }
    // Reached after a normal return, a ProgramEnd and a HangUp alike. Any other exception passes
    // through and leaves the workspace with the state from before the program.
    space.state = machine.state;
    space.disk.forget_journal();
    return next;
}

void set_function(Workspace& space, const Step& step) {
    space.state.FUNCODE = step.FUNCODE;
    // Taken from the disk anew for each step, because an earlier step may have created or deleted
    // SDP.
    space.state.TWOALIGN = space.files.exists("SDP") ? 1 : 0;
}

std::vector<Step> with_translations(std::vector<Step> steps) {
    for (std::size_t format = 0; format < 8; ++format) {
        // The number of v keys equals the number in the file name, so format 3 gives
        // "v,IN3.TXT,?,vvv,T".
        const std::string choices = ".TXT,?," + std::string(format, 'v') + ",";
        steps.push_back({"KLTRAN", 0, "v,IN" + std::to_string(format) + choices + "T", "TS"});
    }
    return steps;
}

}  // namespace

// Must stay above `editors`, which copies it, and below `whole_road`, which it copies: objects of
// one source file are initialized from top to bottom.
const Step process_design{"KLROFW", 3, whole_road, "HP"};

const std::vector<Step> editors = with_translations({
    {"KLLAYR", 1, "", "AADDNSPA"},
    {"KLLAYR", 2, "", "DS"},
    {"KLHORZ", 1, "G", "AADDFOCSQNGI"},
    {"KLHORZ", 1, "R", "AADDFOCSQNGI"},
    {"KLHORZ", 2, "", "AADDFOCSQNGI"},
    {"KLFDAT", 1, ",G", "AADDSPPCGTZMVL"},
    {"KLFDAT", 1, "G", "AADDSPPCGTZMVL"},
    {"KLFDAT", 2, "", "AADDSPPCGTZMVL"},
    {"KLDTMP", 1, "A", "AADDP"},
    {"KLDTMP", 1, "100,P", "AADDP"},
    {"KLZHVP", 1, ",,100,P-60,70,GROUND,", "AADDMSRP"},
    {"KLTEMP", 1, ",", "AAADDCCGSSOZMUFTRQ"},
    {"KLTEMP", 1, "A7,NEW,", "ADCCSSSUFTRM"},
    {"KLTLOC", 1, "", "AADD"},
    {"KLCURV", 1, ",,G", "AADDG"},
    {"KLDTCH", 1, "G", "AADDSUG"},
    {"KLROFW", 1, "G", "AADDSUGTB"},
    {"KLROFW", 2},
    process_design,
    {"KLTRAN", 0, ",", "ADCRHSOLIEN*;"},
    {"KLTRAN", 0, "vv,OUT.TXT,", "TS"},
});

const std::vector<Step> outputs{
    {"KLQUAN", 1, earthwork + "YG", "SG"},
    {"KLQUAN", 1, " ," + whole_road, "SG"},
    {"KLQUAN", 2, "> , v v ," + whole_road, " "},
    {"KLQUAN", 3, earthwork + "Y", " "},
    {"KLQUAN", 4, earthwork + "N", " "},
    {"KLHCOP", 1, " v v v v v v v v ,", " "},
    {"KLPRNT", 1, "," + whole_road + "Y"},
    {"KLPRNT", -2, "," + whole_road + "N"},
    {"KLPRNT", -3, whole_road},
    {"KLSPLT", 1, ",,,,,,,,,,", "MVCL"},
    {"KLSPLT", 2, "", "MVCL"},
    {"KLPLT1", 1, "BBB", "BCPH"},
    {"KLPLT2", 1, "B", "BLP"},
    {"KLPLT3", 1, "BBB", "BCPH"},
    {"KLPLT4", 1, "BBB", "BCPH"},
    {"KLDXFP", 1},
    {"KLMENU", 1, "", "123456ABCDS"},
    {"KLCOPY", 1},
};

std::string opening_keys(const Step& step, const DataFiles& files) {
    std::string keys = step.opening;
    // With SDP "v,IN3.TXT,?,vvv,T" becomes "v,IN3.TXT,,,vvv,T", without it "v,IN3.TXT,,vvv,T".
    // Only the first mark is replaced.
    if (const auto mark = keys.find('?'); mark != keys.npos) keys.replace(mark, 1, files.exists("SDP") ? "," : "");
    return keys;
}

void put_state_file(Workspace& space, const Step& step) {
    set_function(space, step);
    // RUNMODE is set in a copy, so it reaches the state file but not the workspace's own state.
    COMVAR state = space.state;
    state.RUNMODE = 1;
    space.disk.write(KLCOMVAR, state_line(state) + written_line("IN0.TXT"));
}

std::string run_step(Workspace& space, const Step& step, RandomUser& user, bool from_host) {
    set_function(space, step);
    // Cleared after `set_function`, so the program can learn its function only from the state
    // file.
    if (from_host) space.state = {};
    std::string next = run_to_end(space, step.program, user);
    // "DOS" and "WAITING" end the loop because they do not begin with KL. A step that starts in
    // KLMENU returns the program chosen there without running it.
    while (next.starts_with("KL") && next != "KLMENU" && next != "KLEROR" && step.program != "KLMENU")
        next = run_to_end(space, next, user);
    return next;
}

void run_engine_in_process(Workspace& space, const std::function<void(const std::string&)>& tamper) {
    const std::string engine = R"(C:\ZHV\ZHVEXE\KLSECT)";
    // The old hook goes first, so that removing the EXE cannot set it off.
    space.disk.before_change = nullptr;
    space.disk.remove(engine + ".EXE");
    // With no engine to start, KLZHVP goes straight on to delete its input: the last moment to do the work.
    space.disk.before_change = [&space, engine, tamper] {
        // The hook is called before each change, so it waits for an INT without a MES. Once the
        // MES exists, later changes do not run the engine again on the same input.
        if (!space.drives.is_file(engine + ".INT") || space.drives.is_file(engine + ".MES")) return;
        // A copy, so that the change to C:\DATA for the engine does not move the current directory
        // of the program that is running.
        CurrentDirectories directories = space.block->directories;
        Drives drives(space.root, directories);
        drives.change_directory(R"(C:\DATA)");
        if (tamper) tamper(engine + ".INT"), tamper(R"(C:\DATA\KLZHVIN)");
        try {
            KLSECT(drives);
        } catch (const Error&) {
            // The failure ends here, and the program goes on without the engine's results. The
            // output files are then not tampered with.
            return;
        }
        if (tamper) tamper(engine + ".MES"), tamper(R"(C:\DATA\KLZHVOUT)");
    };
}

}  // namespace vorentis::fuzz
