/*
 * Converts a text file of surveyed points into a contour map from the command line. `make_map`
 * works wholly in memory: it rounds the points to map units, triangulates them, trims the border
 * and packs the fans. `run_command` reads the input before that and replaces the output after it,
 * so a refused survey leaves an existing map untouched. A refusal ends as one message and status
 * 1, a wrong number of arguments as status 2.
 */
#include "standins/zhvmap/zhvmap.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/values.h"
#include "standins/zhvmap/map_file.h"
#include "standins/zhvmap/triangulation.h"

namespace vorentis::zhvmap {
namespace {

// Reads `errno`, so it must be called before anything else can change it.
Refusal file_refusal(const std::string& path) { return Refusal(path + ": " + std::strerror(errno)); }

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text;
    for (std::string line; std::getline(file, line);) text += line + '\n';
    // A file that did not open never reaches its end, so this one test covers both a failed
    // opening and a failed read. An empty file passes and gives empty text.
    if (!file.eof()) throw file_refusal(path);
    return text;
}

/// An older map of the same name stays whole until the new one is.
void replace_file(const std::string& path, const std::string& contents) {
    // In the same directory as the map, so that the renaming stays within one file system.
    const std::string beside = path + ".new";
    std::ofstream file(beside, std::ios::binary);
    file << contents;
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the old map is replaced.
    file.close();
    if (file && std::rename(beside.c_str(), path.c_str()) == 0) return;
    // Made before the removal below, which could overwrite `errno`.
    const Refusal refusal = file_refusal(path);
    std::remove(beside.c_str());
    throw Refusal(refusal);
}

std::string step_text(float step) { return fixed_text(step, 3); }

/// Which points were merged into others, for a survey in which any were.
std::string merges_text(const RawSurvey& survey) {
    const std::size_t count = survey.merged.size();
    const auto [line, into] = survey.merged.front();
    std::string text =
        count == 1 ? "1 point merged into another" : std::to_string(count) + " points merged into others";
    text += " within " + step_text(survey.plan_step) + " in plan (line " + std::to_string(line) + " into line " +
            std::to_string(into);
    if (count > 1) text += ", and " + std::to_string(count - 1) + " more";
    return text + ")";
}

}  // namespace

ContourMap make_map(const std::string& points_text) {
    const RawSurvey survey = to_raw_units(read_points(points_text));
    std::vector<Triangle> triangles = triangulate(survey.points);
    // Triangles hold places in `survey.points`, so the points must keep their order from here on.
    // Trimming comes before the summary, which counts the triangles that remain.
    const int trimmed_count = trim_long_border(triangles, longest_reference);

    std::string summary = std::to_string(survey.points.size()) + " points and " + std::to_string(triangles.size()) +
                          " triangles, held to " + step_text(survey.plan_step) + " in plan and " +
                          step_text(survey.elevation_step) + " in elevation";
    if (!survey.merged.empty()) summary += "; " + merges_text(survey);
    if (trimmed_count > 0) summary += "; " + std::to_string(trimmed_count) + " long triangles left off the border";
    return {map_file(survey, fans_of(survey.points, triangles)), summary};
}

int run_command(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        std::fputs("usage: zhvmap POINTS MAP.C1\nPOINTS holds one \"easting northing elevation\" a line.\n", stderr);
        return 2;
    }
    try {
        const ContourMap map = make_map(read_file(arguments[0]));
        replace_file(arguments[1], map.contents);
        std::printf("%s: %s\n", arguments[1].c_str(), map.summary.c_str());
        return 0;
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "zhvmap: %s\n", refusal.what());
        return 1;
    }
}

}  // namespace vorentis::zhvmap
