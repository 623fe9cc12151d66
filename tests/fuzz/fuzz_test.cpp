// Damaged files and random keys. Each round follows from its seed alone. FUZZ_ROUNDS sets how many rounds each test
// plays, and FUZZ_SEED the seed of the first; `FUZZ_SEED=n FUZZ_ROUNDS=1` replays one in this process, for a debugger.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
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
#include "tests/support/faults.h"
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
            // A program that waits for a pipe spends no time, and is hung all the same.
            alarm(3 * seconds_until_hung);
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

/// The files of a project that no output program writes: the sections and the design elements.
bool is_design_data(const std::string& name) {
    static const std::vector<std::string> codes{"RDP", "SDP", "RE",  "RH",  "PS",  "PH",  "AS",  "AH",  "SE",
                                                "SH",  "VPI", "DKV", "DPI", "TLC", "ROW", "NAG", "NEQ", "SUP"};
    return name.starts_with("KL") &&
           std::ranges::any_of(codes, [&](const std::string& code) { return name.compare(2, code.size(), code) == 0; });
}

/// The design data of the data folder, by name; a file that is missing is not there.
FileContents design_data(const std::string& folder) {
    FileContents files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && is_design_data(entry.path().filename())) {
            files[entry.path().filename()] = read_host_file(entry.path());
        }
    }
    return files;
}

/// Every file in a folder and below it, by path.
FileContents everything_in(const std::string& folder) {
    FileContents files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path()] = read_host_file(entry.path());
    return files;
}

/// The journals and work files that earlier rounds left in the root, which rounds share.
void clear_journals(const std::string& root) {
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename().string().starts_with(".")) fs::remove_all(entry.path());
    }
}

/// A folder beside the root, which goes when the round fails. A round that ends well ends its process at once.
struct FolderBeside {
    explicit FolderBeside(std::string name) : path(std::move(name)) { fs::create_directories(path); }
    FolderBeside(const FolderBeside&) = delete;
    FolderBeside& operator=(const FolderBeside&) = delete;
    ~FolderBeside() { fs::remove_all(path); }

    const std::string path;
};

enum class JournalDamage {
    none,
    accidents,
    garbage,
    unknown_change,
    climbs_out,
    host_path,
    missing_folder,
    pipe,
    other_copy
};

/// Damages a journal as a crash, a disk or a user might. The lines aimed out of the root name files that are there.
void damage_journal(const std::string& journal, JournalDamage damage, const std::string& outside, Dice& dice) {
    if (!fs::exists(journal)) return;
    std::string text = read_host_file(journal);
    const std::size_t line = text.empty() ? 0 : text.rfind('\n', dice.below(text.size())) + 1;
    const std::string escape = fs::path(outside).parent_path().filename().string() + "/target.txt";
    switch (damage) {
    case JournalDamage::none:
    case JournalDamage::other_copy: return;
    case JournalDamage::accidents: text = damaged(text, dice); break;
    case JournalDamage::garbage:
        for (char& byte : text) byte = static_cast<char>(dice.percent(10) ? dice.below(256) : byte);
        text.insert(line, std::string(dice.between(1, 40), static_cast<char>(dice.below(256))));
        break;
    case JournalDamage::unknown_change: text[line] = dice.one_of({'R', 'w', 'X', ' ', '\0'}); break;
    case JournalDamage::climbs_out:
        text.insert(line, dice.one_of({"D/../" + escape + "\n", "W/../" + escape + "\n",
                                       "D " + std::string(16, '0') + " C:\\..\\..\\..\\" + escape + "\n"}));
        break;
    case JournalDamage::host_path:
        text.insert(line,
                    dice.one_of({std::string("D "), std::string("W ")}) + std::string(16, 'a') + " " + outside + "\n");
        break;
    case JournalDamage::missing_folder:
        if (const auto at = text.find("C:\\DATA\\", line); at != text.npos) text.replace(at, 8, "C:\\GONE\\");
        break;
    case JournalDamage::pipe:
        fs::remove(journal);
        mkfifo(journal.c_str(), 0600);
        return;
    }
    write_host_file(journal, text);
}

/// A save of several files is cut off after a few renames, its journal damaged, and the system started again with
/// some output. No file outside the root may change, and each file of the project must hold its old contents or
/// its new ones: never a third. A sound journal must be completed, on its own folder only.
TEST_F(Fuzz, DamagedJournals) {
    play_rounds(40, [&](Dice& dice) {
        Site& site = fresh_site(dice);
        Workspace& space = site.space;
        clear_journals(space.root);
        const std::string folder = space.root + "/C/DATA";
        const FolderBeside beside(space.root + ".outside");
        const std::string outside = beside.path + "/target.txt";
        write_host_file(outside, "not the system's");
        write_host_file(beside.path + "/.target.txt.new", "prepared by someone else");
        const FileContents outside_before = everything_in(beside.path);

        const FileContents old_files = design_data(folder);
        FileContents new_files = old_files;
        Transaction save(space.disk);
        for (int change = dice.between(2, 6); change > 0; --change) {
            const auto [name, contents] = dice.one_of(std::vector(old_files.begin(), old_files.end()));
            if (dice.percent(25)) {
                save.remove("C:\\DATA\\" + name);
                new_files.erase(name);
            } else {
                new_files[name] = damaged(contents, dice) + "!";
                save.write("C:\\DATA\\" + name, new_files[name]);
            }
        }
        int renames = dice.below(6);
        space.disk.before_change = [&] {
            if (fs::exists(space.root + "/.journal")) require(renames-- > 0, Fault::device_io);
        };
        try {
            save.commit();
        } catch (const Error&) {
        }
        space.disk.before_change = nullptr;
        space.disk.forget_journal();
        const FileContents cut_off = design_data(folder);

        const auto damage = static_cast<JournalDamage>(dice.below(9));
        damage_journal(space.root + "/.journal", damage, outside, dice);
        if (damage == JournalDamage::other_copy) {
            fs::rename(folder, space.root + "/first");
            fs::create_directory(folder);
            for (const auto& [name, contents] : old_files) write_host_file(fs::path(folder) / name, contents);
        }
        const bool has_journal = fs::exists(space.root + "/.journal");
        const int error = error_of([&] { space.disk.finish_committed_change(); });
        if (has_journal) {
            using enum JournalDamage;
            const int expected = damage == none ? 0 : damage == other_copy || damage == missing_folder ? 71 : 72;
            if (damage != accidents) {
                EXPECT_EQ(error, expected) << "at the start after a journal with damage " << static_cast<int>(damage);
            }
        }
        visit(space, dice.one_of(outputs), dice.below(1000000), dice.percent(25));

        if (damage == JournalDamage::other_copy) {
            EXPECT_EQ(design_data(folder), old_files) << "the other copy";
            fs::remove_all(folder);
            fs::rename(space.root + "/first", folder);
        }
        Disk next_start(space.drives);
        next_start.exists(R"(C:\DATA\KLRDPABC.DAT)");
        const FileContents left = design_data(folder);
        if (damage == JournalDamage::none || damage == JournalDamage::other_copy) {
            EXPECT_EQ(left, new_files) << "a sound journal was not completed";
        } else if (damage != JournalDamage::accidents) {
            EXPECT_EQ(left, cut_off) << "a journal that is not the system's was carried out";
        }
        for (const auto& [name, contents] : left) {
            const bool old_or_new = (old_files.contains(name) && old_files.at(name) == contents) ||
                                    (new_files.contains(name) && new_files.at(name) == contents);
            EXPECT_TRUE(old_or_new) << name << " holds neither its old contents nor its new";
        }
        for (const auto& [name, contents] : old_files) {
            EXPECT_TRUE(left.contains(name) || !new_files.contains(name)) << name << " went missing";
        }
        EXPECT_EQ(everything_in(beside.path), outside_before) << "outside the root";
        fs::remove_all(beside.path);
    });
}

/// State files from a host that a disk, a user or another program spoiled: any numbered error will do, but no crash,
/// no hang and no error that stands for a fault of the program.
TEST_F(Fuzz, DamagedStateFiles) {
    play_rounds(25, [&](Dice& dice) {
        Site& site = fresh_site(dice);
        Workspace& space = site.space;
        const Step step = dice.one_of(dice.percent(50) ? editors : outputs);
        put_state_file(space, step);
        const std::string state_file = space.drives.host_path(KLCOMVAR);
        std::string contents = read_host_file(state_file);
        switch (dice.below(5)) {
        case 0: contents = contents.substr(0, contents.rfind(',', contents.find("\"IN0.TXT\"") - 2)) + "\r\n"; break;
        case 1: contents.replace(contents.find(",1,\"") + 1, 1, "\"FIVE\""); break;
        case 2:
            fs::remove(state_file);
            dice.percent(50) ? fs::create_symlink("/dev/zero", state_file) : (void)mkfifo(state_file.c_str(), 0600);
            break;
        default: contents = damaged(contents, dice);
        }
        if (fs::is_regular_file(fs::symlink_status(state_file))) write_host_file(state_file, contents);
        visit(space, step, dice.below(1000000), true);
        fs::remove(state_file);
    });
}

/// Scripts that a slip of the keyboard spoiled, fed to the real console: it ends, with one of its statuses.
TEST(FuzzScripts, DamagedScripts) {
    Workspace space;
    const std::vector<std::string> lines{"type 4A",
                                         "key DOWN DOWN ENTER",
                                         "key ESC",
                                         "type Y",
                                         "type N",
                                         "key F1",
                                         "interrupt F1",
                                         "expect MAIN MENU",
                                         "# a comment",
                                         "type ,,,",
                                         "key CTRL-PGUP ALT-F10",
                                         "type 1A",
                                         "key ENTER"};
    play_rounds(20, [&](Dice& dice) {
        std::string script;
        for (int line = dice.between(1, 30); line > 0; --line) script += dice.one_of(lines) + "\n";
        script = damaged(script, dice);
        script.erase(std::remove(script.begin(), script.end(), '/'), script.end());
        const ConsoleRun run = space.run_console("KLMENU", script);
        EXPECT_LE(run.status, 4) << run.errors;
    });
}

}  // namespace
}  // namespace vorentis::fuzz
