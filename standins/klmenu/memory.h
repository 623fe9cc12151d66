#pragma once

// What the menu remembers between runs: the state file, and a card beside each project's data.

#include <optional>
#include <string>

#include "lib/frame/data_files.h"
#include "platform/machine.h"

namespace vorentis::klmenu {

/// KLJOB: what the project's own files do not say about it.
struct ProjectCard {
    std::string title;
    bool feet = true;
};

std::optional<ProjectCard> read_card(const DataFiles& files);
void write_card(const DataFiles& files, const ProjectCard& card);

/// The state to go on with: the one handed back by a program, else the stored one, else that of a first run.
/// KLCOPY's record brings the title set, the colours and the Num Lock preference.
COMVAR starting_state(Machine& machine);

/// Writes the state file, unless it says the same already.
void store_state(Machine& machine);

/// Makes every directory of the path that is missing.
void make_directories(Machine& machine, const std::string& path);

}  // namespace vorentis::klmenu
