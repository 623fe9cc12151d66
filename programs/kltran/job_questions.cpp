/*
 * Gathers what a translation needs into a Job: the file, then the surface, then the format. With a
 * user, each answer may also be to end, which comes back as an empty optional and stops the
 * remaining questions. For a host program the file name and the format number come from the state
 * instead, and a name that cannot serve is thrown as an Error. The design set must exist before
 * anything is asked.
 */
#include "programs/kltran/job_questions.h"

#include "lib/frame/prompts.h"
#include "lib/frame/state_file.h"
#include "lib/project/project_file.h"
#include "lib/sections/surface_chooser.h"
#include "programs/kltran/library_screen.h"

namespace vorentis::kltran {
namespace {

/// A host program names its file behind the 25 values of the state.
std::string host_file_name(Disk& disk) {
    TextReader reader(disk.read(KLCOMVAR));
    // Called only to move the reader past the state's values; what stands behind them is the file
    // name.
    read_state(reader);
    return reader.has_value() ? reader.text() : "";
}

std::optional<std::string> ask_file_name(Frame& frame, Direction direction) {
    const std::string way = direction == Direction::in ? "IN" : "OUT";
    draw_title(frame);
    frame.say(23, 12, "ENTER NAME, INCLUDING PATH AND EXTENSION, OF " + way + "PUT FILE");
    frame.say_marked(24, 29, "^* TO END TRANSLATION");
    const Entry entry = INPT(frame.machine, Field::text(15, 10, 60).also_ended_by({'*'}));
    if (entry.key == '*') return std::nullopt;
    return trimmed(entry.text);
}

std::string in_data_directory(const Frame& frame, const std::string& name) {
    // A name with a colon or backslash is taken as a path of its own: "JOB.ASC" goes into the data
    // directory, while "C:JOB.ASC" stays as it is.
    return name.find_first_of(":\\") == std::string::npos ? frame.state.DATADIR + name : name;
}

void show_bad_name(Frame& frame) {
    frame.say(23, 12, blanks(65));
    notice(frame, 24, 12, "                  BAD PATH OR FILE NAME                      ");
}

/// A host program cannot be asked again: it learns of a name that cannot serve from the error in the state file.
std::string host_file(Frame& frame, Direction direction) {
    const std::string name = host_file_name(frame.disk);
    if (name.empty()) {
        show_bad_name(frame);
        throw Error(Fault::bad_file_name);
    }
    std::string path = in_data_directory(frame, name);
    // Only input has to exist already; an output file may be new.
    if (direction == Direction::in && !frame.disk.exists(path)) {
        show_bad_name(frame);
        throw Error(Fault::file_not_found);
    }
    return path;
}

std::optional<std::string> choose_file(Frame& frame, Direction direction, bool for_host) {
    if (for_host) return host_file(frame, direction);
    // An empty entry or a missing input file leads to the same question again, and only the * key
    // gives an empty optional that ends the loop.
    for (auto name = ask_file_name(frame, direction); name; name = ask_file_name(frame, direction)) {
        if (name->empty()) continue;
        std::string path = in_data_directory(frame, *name);
        if (direction == Direction::out || frame.disk.exists(path)) return path;
        show_bad_name(frame);
    }
    return std::nullopt;
}

std::optional<ChosenSurface> choose_surface(Frame& frame) {
    // The design set serves unless the state has two alignments switched on; only then is the user
    // asked, and may decline.
    std::optional<SectionSet> set = SectionSet::design;
    if (frame.state.TWOALIGN == 1) {
        draw_title(frame);
        set = ALIGNPICK(frame, "TRANSLATING");
    }
    if (!set) return std::nullopt;

    // The project is read only after the set is known, because the surfaces offered next are those
    // of that set.
    Project project = read_project(frame.files, *set);
    draw_title(frame);
    const auto surface = SURFPICK(frame, project, {13, "        INDICATE DATA TO TRANSLATE...PRESS ENTER       "});
    if (!surface) return std::nullopt;
    return ChosenSurface{std::move(project), *surface};
}

Format host_format(Frame& frame) {
    // The system's own format has no template, so a host can import with it even where the library is missing.
    if (frame.state.FUNCODE == 1) return exchange_format(frame.titles.product_word);
    const FormatLibrary library = load_library(frame);
    require(frame.state.FUNCODE <= std::ssize(library));
    // FUNCODE counts from 1 and the library from 0, so code 2 takes library[1]. The check above
    // keeps a code beyond the last entry from reading past the end.
    return library[frame.state.FUNCODE - 1];
}

}  // namespace

std::optional<Job> ask_for_job(Frame& frame, Direction direction, bool for_host) {
    draw_title(frame);
    // Checked first, so that nobody answers the questions for a project without surfaces. The host
    // is told through the fault, the user through the notice.
    if (!frame.files.exists(project_code(SectionSet::design))) {
        notice(frame, 24, 21, "YOU MUST CREATE A SURFACE LIBRARY FIRST");
        tell_host(for_host, Fault::file_not_found);
        return std::nullopt;
    }
    const auto path = choose_file(frame, direction, for_host);
    if (!path) return std::nullopt;
    auto data = choose_surface(frame);
    if (!data) return std::nullopt;
    const auto format = for_host ? host_format(frame) : select_format(frame);
    if (!format) return std::nullopt;
    // The job takes the project over by move and holds its own copies of path and format, so it
    // does not depend on the library read here.
    return Job{*path, std::move(*data), *format, for_host};
}

}  // namespace vorentis::kltran
