// Damaged files and random keys. Each round follows from its seed alone. FUZZ_ROUNDS sets how many rounds each test
// plays, and FUZZ_SEED the seed of the first; `FUZZ_SEED=n FUZZ_ROUNDS=1` replays one in this process, for a debugger.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "lib/frame/state_file.h"
#include "programs/kldtmp/kldtmp.h"
#include "programs/klquan/klquan.h"
#include "programs/kltran/kltran.h"
#include "programs/klzhvp/klzhvp.h"
#include "standins/zhvmap/zhvmap.h"
#include "tests/fuzz/damage.h"
#include "tests/fuzz/roads.h"
#include "tests/fuzz/steps.h"
#include "tests/support/host.h"
#include "tests/support/sample.h"

namespace vorentis::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int seconds_until_hung = 20;
const std::array folders{"/C/DATA/", "/C/OZWL/", "/C/MGW/MALDOREX/", "/C/ZHV/ZHVEXE/"};

int setting(const char* name, int by_default) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : by_default;
}

/// Plays each round in a process of its own, so that a crash or a hang costs only that round and names its seed.
void play_rounds(int by_default, const std::function<void(Dice&)>& round) {
    const int rounds = setting("FUZZ_ROUNDS", by_default);
    const int first = setting("FUZZ_SEED", 1);
    for (int seed = first; seed < first + rounds; ++seed) {
        Dice dice(seed);
        if (rounds == 1) return round(dice);
        const auto play = [&] {
            const itimerval limit{.it_value = {seconds_until_hung}};
            setitimer(ITIMER_PROF, &limit, nullptr);
            round(dice);
            std::_Exit(0);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "") << "FUZZ_SEED=" << seed;
    }
}

/// A road in a root of its own, which can be put back as it was.
class Site {
public:
    Site(Stage stage, bool feet)
        : Site([=](Workspace& empty) {
              set_units(empty.state, feet);
              put_small_road(empty, stage);
          }) {}

    explicit Site(const std::function<void(Workspace&)>& put_road) {
        put_road(space);
        run_engine_in_process(space);
        state_ = space.state;
        for (const std::string& path : changeable_files()) sound_[path] = read_host_file(path);
    }

    void reset() {
        for (const std::string& path : changeable_files()) fs::remove(path);
        for (const auto& [path, contents] : sound_) write_host_file(path, contents);
        for (const char* device : {"/LPT1", "/COM1", "/COM2"}) fs::remove(space.root + device);
        space.state = state_;
    }

    /// The host paths of the files that an action opens, of those that are there before it.
    std::vector<std::string> files_opened_by(const std::function<void()>& action) {
        const std::vector<std::string> paths = changeable_files();
        const int watcher = inotify_init1(IN_NONBLOCK);
        std::map<int, std::string> watched;
        for (const std::string& path : paths)
            watched[inotify_add_watch(watcher, path.c_str(), IN_OPEN | IN_ONESHOT)] = path;
        action();
        std::set<std::string> opened;
        for (inotify_event event{}; read(watcher, &event, sizeof event) > 0;) {
            if (event.mask & IN_OPEN) opened.insert(watched.at(event.wd));
        }
        close(watcher);
        return {opened.begin(), opened.end()};
    }

    Workspace space;

private:
    std::vector<std::string> changeable_files() const {
        std::vector<std::string> paths;
        for (const char* folder : folders) {
            for (const auto& entry : fs::directory_iterator(space.root + folder)) {
                if (entry.is_regular_file() && entry.path().extension() != ".EXE") paths.push_back(entry.path());
            }
        }
        return paths;
    }

    COMVAR state_;
    FileContents sound_;
};

class Fuzz : public testing::Test {
protected:
    Site& fresh_site(Dice& dice) {
        Site& site = sites[dice.below(sites.size())];
        site.reset();
        site.space.block->screen = {dice.one_of({Adapter::ega_two_pages, Adapter::ega_one_page, Adapter::cga})};
        site.space.state.PLOTTERID = dice.one_of({10041.0F, 10052.0F, 33700.0F});
        return site;
    }

    std::array<Site, 6> sites{{{Stage::one_alignment, true},
                               {Stage::one_alignment, false},
                               {Stage::design_moved, true},
                               {Stage::design_moved, false},
                               {Stage::two_alignments, true},
                               {Stage::two_alignments, false}}};
};

std::runtime_error complaint(const std::string& what, const Step& step, const COMVAR& state, const RandomUser& user) {
    return std::runtime_error(masked("\\    \\ ##: " + what + " ## at line #### of program ##\n", step.program,
                                     step.FUNCODE, state.ERRNUM, state.ERRLINE, state.FUNCODE) +
                              user.last_moves());
}

/// A step may be taken too early, be given a bad name, or cut sections of too many points. Any other error on sound
/// files is the system's own fault.
bool is_users_fault(const COMVAR& state) {
    const int program = state.FUNCODE;
    switch (static_cast<Fault>(state.ERRNUM)) {
    case Fault::file_not_found: return true;
    case Fault::bad_record_number: return program == KLQUAN.number;
    case Fault::field_overflow: return program == KLDTMP.number || program == KLZHVP.number;
    case Fault::bad_file_name:
    case Fault::path_access:
    case Fault::path_not_found: return program == KLTRAN.number;
    default: return false;
    }
}

/// Takes a step again and again until the user is tired of it.
void work_at(Workspace& space, const Step& step, Dice& dice, int patience) {
    RandomUser user(space.block->screen, dice, patience);
    for (int visit = 0; visit == 0 || (visit < 6 && user.has_patience()); ++visit) {
        const COMVAR before = space.state;
        const bool from_host = dice.percent(8);
        if (from_host) put_state_file(space, step);
        user.start(patience == 0 || dice.percent(60) ? opening_keys(step, space.files) : "", step.commands);
        if (run_step(space, step, user, from_host) == "KLEROR" && !is_users_fault(space.state))
            throw complaint("error", step, space.state, user);
        space.state = before;
        try {
            reopen(space);
        } catch (const Error& error) {
            space.state.ERRNUM = error.number();
            space.state.ERRLINE = static_cast<float>(error.line());
            throw complaint("left a file with error", step, space.state, user);
        }
    }
}

/// The long programs get more turns than the small ones.
Step some_editor(Dice& dice) {
    while (true) {
        Step step = dice.one_of(editors);
        if (step.program != "KLTRAN" || dice.percent(20)) return step;
    }
}

void edit_then_measure(Workspace& space, Dice& dice) {
    for (int turns = dice.between(1, 3); turns > 0; --turns)
        work_at(space, some_editor(dice), dice, dice.one_of({20, 100, 400}));
    work_at(space, process_design, dice, 0);
    work_at(space, outputs.front(), dice, 0);
    for (int turns = 2; turns > 0; --turns) work_at(space, dice.one_of(outputs), dice, dice.one_of({0, 50}));
}

TEST_F(Fuzz, RandomKeys) {
    play_rounds(25, [&](Dice& dice) {
        Workspace& space = fresh_site(dice).space;
        if (dice.percent(5)) space.disk.remove(space.files.path("???"));
        edit_then_measure(space, dice);
    });
}

TEST(FuzzSample, RandomKeys) {
    Site site(load_sample);
    play_rounds(5, [&](Dice& dice) {
        site.reset();
        edit_then_measure(site.space, dice);
    });
}

/// Any numbered error will do for a damaged file, but for the one that stands for a fault of the program.
void visit(Workspace& space, const Step& step, unsigned seed, bool from_host) {
    Dice dice(seed);
    RandomUser user(space.block->screen, dice, dice.one_of({0, 30}));
    user.start(opening_keys(step, space.files), step.commands);
    const bool failed = run_step(space, step, user, from_host) == "KLEROR";
    const auto fault = static_cast<Fault>(space.state.ERRNUM);
    if (failed && (fault == Fault::internal || fault == Fault::out_of_memory))
        throw complaint("error", step, space.state, user);
}

void damage_file(const std::string& host_path, Dice& dice) {
    std::fprintf(stderr, "Damaged: %s\n", fs::path(host_path).filename().c_str());
    write_host_file(host_path, damaged(read_host_file(host_path), dice));
}

TEST_F(Fuzz, DamagedFiles) {
    play_rounds(25, [&](Dice& dice) {
        Site& site = fresh_site(dice);
        const Step step = dice.one_of(dice.percent(50) ? editors : outputs);
        const bool from_host = dice.percent(25);
        const unsigned keys = dice.below(1000000);
        const auto prepare = [&, state = site.space.state] {
            site.reset();
            site.space.state = state;
            put_state_file(site.space, step);
        };
        const auto take_step = [&] { visit(site.space, step, keys, from_host); };

        prepare();
        const std::vector<std::string> read = site.files_opened_by(take_step);
        for (int file = 0; file < 8 && !read.empty(); ++file) {
            prepare();
            damage_file(dice.one_of(read), dice);
            take_step();
        }
    });
}

TEST_F(Fuzz, DamagedMapsAndEngineFiles) {
    play_rounds(25, [&](Dice& dice) {
        Workspace& space = fresh_site(dice).space;
        const std::string map = space.root + "/C/DATA/GROUND.C1";
        const int victim = dice.below(8);
        if (victim > 5) damage_file(map, dice);
        try {
            if (victim > 3 && victim <= 5) write_host_file(map, zhvmap::make_map(damaged(map_points(), dice)).contents);
        } catch (const zhvmap::Refusal&) {
            return;
        }
        int files_seen = 0;
        run_engine_in_process(space, [&](const std::string& path) {
            if (files_seen++ == victim) damage_file(space.drives.host_path(path), dice);
        });
        visit(space, *std::ranges::find(editors, "KLZHVP", &Step::program), 0, false);
        reopen(space);
    });
}

}  // namespace
}  // namespace vorentis::fuzz
