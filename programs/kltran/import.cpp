/*
 * Brings an ASCII file into the project in two steps, with the intermediate file between them. The
 * first step joins the surface's present shots with the translated ones and writes them as a
 * listing; the second reads that listing back from the disk and loads it. Between the two the user
 * may edit the file in a shell, while a host program goes straight on. Both steps run through
 * attempt(), which turns an Untranslatable into a report and a false result.
 */
#include "programs/kltran/import.h"

#include <array>
#include <iterator>
#include <limits>

#include "lib/frame/prompts.h"
#include "programs/kltran/placement.h"
#include "programs/kltran/readers.h"
#include "programs/kltran/value_formats.h"

namespace vorentis::kltran {
namespace {

constexpr int progress_row = 15;

class Import {
public:
    Import(Frame& frame, const Job& job)
        : frame_(frame), job_(job), itf_path_(frame.files.path(job.data.project.point_code(job.data.surface), ".ITF")) {
        const std::string full_path = frame.machine.drives.full_path(itf_path_);
        // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes
        // the name.
        itf_name_ = full_path.substr(full_path.rfind('\\') + 1);
    }

    // The load depends on the file and listing that the first step leaves behind, so a failure
    // there ends the run. A failed load returns an interactive user to the review screen, and only
    // END TRANSLATION leaves that loop without loading.
    bool run() {
        if (!attempt(job_.path, &Import::write_intermediate_file)) return false;
        if (job_.for_host) return attempt(itf_name_, &Import::load);
        // After a slip in the editor the user gets another go at the file.
        while (ITFSHELL())
            if (attempt(itf_name_, &Import::load)) return true;
        return false;
    }

private:
    // Only Untranslatable is caught here; any other error passes through to the caller. Since the
    // report says that the project is unchanged, a step must not throw Untranslatable once it has
    // begun to change the project.
    bool attempt(const std::string& file, void (Import::*step)()) {
        draw_title(frame_, job_.format);
        try {
            (this->*step)();
            return true;
        } catch (const Untranslatable& reason) {
            report(frame_, job_.format,
                   {"CANNOT TRANSLATE " + file, "", reason.what(), "", "THE PROJECT IS UNCHANGED"});
            tell_host(job_.for_host, Fault::out_of_range);
            return false;
        }
    }

    void show_station(int column, double station) {
        frame_.stress(progress_row, column, masked(frame_.state.STAFMT, station));
    }

    void write_intermediate_file() {
        frame_.say_marked(progress_row, 8, "TRANSLATING STATION            FROM {BINARY} FILE TO");
        frame_.stress(progress_row, 59, itf_name_);
        ShotSections sections = read_shots(frame_.files, job_.data);
        show_stations(sections);
        frame_.stress(progress_row, 44, " ASCII");
        ShotSections translated = read_ascii(job_.format, frame_.disk.read(job_.path));
        // Stations written with a coarse last place have lost digits, so they are compared with
        // the project's own sections before they join the rest. Formats without a grain skip this.
        if (const auto grain = job_.format.station_grain())
            restore_stations(translated, job_.data.project.sections, *grain);
        show_stations(translated);

        // The translated sections go behind the present ones, so the listing shows the surface's
        // existing data first.
        sections.insert(sections.end(), std::make_move_iterator(translated.begin()),
                        std::make_move_iterator(translated.end()));
        // The listing has to be made before the sections are moved into listed_, as the move
        // leaves nothing to list.
        listing_ = exchange_listing(sections, frame_.state.STAFMT);
        listed_ = std::move(sections);
        // Writing comes last, so an ASCII file that cannot be translated leaves an earlier
        // intermediate file as it was.
        frame_.disk.write(itf_path_, listing_);
    }

    void show_stations(const ShotSections& sections) {
        for (const ShotSection& section : sections) show_station(28, section.station);
    }

    /// The review screen: true for TRANSLATE.
    bool ITFSHELL() {
        // Coming back from the shell draws the review again, so the user can edit as often as
        // needed before choosing.
        for (;;) {
            draw_review();
            const Key key = wait_for(frame_, {'S', 'T', 'E'});
            if (key != 'S') return key == 'T';
            open_shell();
        }
    }

    void draw_review() {
        constexpr std::array lines{"THE ASCII DATA FILE THAT YOU ARE TRANSLATING HAS BEEN",
                                   "APPENDED TO THE CURRENT CROSS-SECTION DATA IN THE INTER-",
                                   "MEDIATE TRANSLATION FILE             .  YOU SHOULD VER-",
                                   "IFY THAT ALL DATA HAS BEEN PLACED, IN CORRECT ORDER, IN",
                                   "THIS FILE.  IF ENOUGH MEMORY IS AVAILABLE, YOU MAY SHELL",
                                   "OUT OF          AND USE A TEXT EDITOR TO MODIFY THIS",
                                   "FILE.  WHEN EDITING IS COMPLETED, TYPE {EXIT} AT THE SYS-",
                                   "TEM PROMPT TO RETURN TO         ."};
        draw_title(frame_, job_.format);
        int row = 11;
        for (const char* line : lines) frame_.say_marked(row++, 14, line);
        // These calls fill the gaps in the text above. Its third line stands in row 13, and its
        // gap begins 25 characters after column 14, at column 39.
        frame_.stress(13, 39, itf_name_);
        frame_.stress(16, 21, frame_.titles.product_word);
        frame_.stress(18, 38, frame_.titles.product_word);
        frame_.say_marked(24, 14, "^SHELL            ^TRANSLATE            ^END TRANSLATION");
    }

    void open_shell() {
        constexpr int light_green = 10;
        frame_.screen.colour(7, 0);
        frame_.screen.clear();
        frame_.screen.colour(light_green, 0);
        frame_.screen.print_at(1, 1, "Type EXIT to return to " + frame_.titles.product_word);
        frame_.screen.colour(7, 0);
        // The notice below is reached only when no shell could be opened.
        if (frame_.machine.open_shell(frame_.state.DATADIR + ".")) return;
        draw_title(frame_, job_.format);
        notice(frame_, progress_row, 19, "THERE IS NO TERMINAL ON WHICH TO RUN A SHELL");
    }

    ShotSections read_intermediate_file() {
        const std::string contents = frame_.disk.read(itf_path_);
        // A file in our own format is loaded with all its digits, unless the user has edited the listing of it.
        if (job_.format.exchange && contents == listing_) return listed_;
        return read_exchange(contents, std::numeric_limits<std::size_t>::max());
    }

    void load() {
        frame_.say(progress_row, 14, "COUNTING POINTS AT STATION            IN");
        frame_.stress(progress_row, 55, itf_name_);
        // The file is read afresh on each attempt, so that what the user changed in the shell is
        // what gets loaded.
        ShotSections sections = read_intermediate_file();
        for (const ShotSection& section : sections) show_station(41, section.station);

        frame_.say_marked(progress_row, 8, "TRANSLATING STATION            FROM              TO {BINARY} FILE  ");
        frame_.stress(progress_row, 44, itf_name_);
        const std::vector<double> unmatched = ITFLOAD(frame_.files, frame_.state, job_.data, std::move(sections),
                                                      [this](double station) { show_station(28, station); });
        // Unmatched stations are reported but do not make the step fail: the run still counts as
        // loaded.
        if (!unmatched.empty()) report_unmatched(unmatched);
    }

    void report_unmatched(const std::vector<double>& stations) {
        report(frame_, job_.format,
               station_report("NOT LOADED, BECAUSE THE PROJECT HAS NO CROSS-SECTION AT THESE STATIONS:", stations,
                              frame_.state.STAFMT));
    }

    Frame& frame_;
    // Held by reference, so the job must outlive the Import; ASCIIIN uses the object up within a
    // single expression.
    const Job& job_;
    const std::string itf_path_;
    std::string itf_name_;
    std::string listing_;
    ShotSections listed_;
};

}  // namespace

bool ASCIIIN(Frame& frame, const Job& job) { return Import(frame, job).run(); }

}  // namespace vorentis::kltran
