#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/random_user.h"
#include "tests/support/workspace.h"

namespace vorentis::fuzz {

/// One thing that a user can start.
struct Step {
    std::string program;
    int FUNCODE = 1;
    /// Keys that lead to the heart of it, as for `RandomUser::start`; "?" picks a section set if there are two.
    std::string opening;
    /// Its command letters; the more often one stands here, the more often it is tried.
    std::string commands;
};

/// The steps that change the project, and those that only show, print or draw it.
extern const std::vector<Step> editors, outputs;
extern const Step process_design;

std::string opening_keys(const Step& step, const DataFiles& files);

/// Runs a step in-process, and the programs that it chains, until the menu or KLEROR is next. Returns that, "DOS"
/// or "WAITING". With `from_host` the state goes through the state file, which `put_state_file` has written.
std::string run_step(Workspace& space, const Step& step, RandomUser& user, bool from_host = false);
void put_state_file(Workspace& space, const Step& step);

/// Lets the engine run inside this process. `tamper` gets its two input files before it runs and its two output
/// files afterwards.
void run_engine_in_process(Workspace& space, const std::function<void(const std::string& path)>& tamper = {});

}  // namespace vorentis::fuzz
