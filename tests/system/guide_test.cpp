// The user's guide against the sample's scripts, which the sample road's tests run and check: a reader who types
// the guide's keys types what those tests have proved.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/support/host.h"
#include "tests/support/workspace.h"

namespace vorentis {
namespace {

/// How the guide writes the keys that a script names.
const std::map<std::string, std::string> key_marks{
    {"ENTER", "⏎"},   {"SPACE", "␣"}, {"UP", "↑"},
    {"DOWN", "↓"},    {"LEFT", "←"},  {"RIGHT", "→"},
    {"HOME", "Home"}, {"END", "End"}, {"CTRL-PGUP", "Ctrl-PgUp"},
    {"ESC", "Esc"},
};

std::string without_gaps(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// The keys of a script as the guide writes them, less the gaps and the leaving of the menu at its end.
std::string keys_of_script(const std::string& script) {
    std::istringstream lines(script);
    std::string keys;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("type ")) keys += without_gaps(line.substr(5));
        if (!line.starts_with("key ")) continue;
        std::istringstream names(line.substr(4));
        for (std::string name; names >> name;) {
            if (!key_marks.contains(name)) throw std::runtime_error("the guide has no mark for " + name);
            keys += key_marks.at(name);
        }
    }
    if (keys.ends_with("EscY")) keys.resize(keys.size() - 4);
    return keys;
}

/// The first cell of a table row.
std::string first_cell(const std::string& row) {
    const std::size_t end = row.find('|', 1);
    return row.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

/// The keys of each numbered step, less the gaps: those of its boxes, and the code in the first column of its tables
/// of keys, in the order in which they stand.
std::map<int, std::string> keys_of_guide(const std::string& guide) {
    std::istringstream lines(guide);
    std::map<int, std::string> steps;
    int step = 0;
    bool in_box = false;
    bool in_table_of_keys = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("```")) {
            in_box = !in_box;
        } else if (in_box) {
            steps[step] += without_gaps(line);
        } else if (line.starts_with("## ")) {
            step = std::atoi(line.c_str() + 3);
        } else if (!line.starts_with("|")) {
            in_table_of_keys = false;
        } else if (first_cell(line) == " keys ") {
            in_table_of_keys = true;
        } else if (in_table_of_keys) {
            std::istringstream cell(first_cell(line));
            for (std::string code; std::getline(cell, code, '`') && std::getline(cell, code, '`');) {
                steps[step] += without_gaps(code);
            }
        }
    }
    steps.erase(0);
    return steps;
}

TEST(Guide, GivesEachStepTheKeysOfItsSampleScript) {
    const std::map<int, std::string> guide = keys_of_guide(read_host_file(source_folder() + "/docs/guide.md"));
    const std::pair<std::vector<int>, std::string> steps_and_scripts[]{
        {{1}, "01-project"},      {{2}, "02-surfaces"},  {{3}, "03-alignment"}, {{4}, "04-survey"},
        {{5}, "05-templates"},    {{6}, "06-locations"}, {{7}, "07-profile"},   {{8}, "08-ditches"},
        {{9}, "09-right-of-way"}, {{10}, "10-colours"},  {{11, 12}, "volumes"}, {{13}, "listings"},
        {{14}, "drawings"},
    };
    for (const auto& [steps, script] : steps_and_scripts) {
        std::string typed;
        for (const int step : steps) typed += guide.at(step);
        EXPECT_EQ(typed, keys_of_script(read_host_file(source_folder() + "/sample/" + script + ".keys"))) << script;
    }
    EXPECT_EQ(guide.size(), 14U) << "a step without keys, or a step that no script types";
}

}  // namespace
}  // namespace vorentis
