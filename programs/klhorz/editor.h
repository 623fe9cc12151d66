#pragma once

#include "programs/klhorz/pi_entry.h"
#include "programs/klhorz/side_window.h"

namespace vorentis::klhorz {

struct SideTable;

/// The PI table with its side tables and plan view, and the keys that lead from one to another.
class Editor {
public:
    Editor(Frame& frame, AlignmentEdit edit);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    /// Takes commands until END or RESTORE leaves the program.
    [[noreturn]] void run();

private:
    int current() const { return table_.list.current(); }
    bool offers(const SideTable& table) const;
    std::string commands() const;

    void obey(Key key);
    void obey_in_pi_table(Key key);
    void obey_in_side_table(Key key);
    void add_pis();
    void show_plan();
    void fit_plan();

    Frame& frame_;
    AlignmentEdit edit_;
    PITable table_;
    PIEntry entry_;
    SideWindow window_;
    /// None while the PI table stands alone.
    const SideTable* side_table_ = nullptr;
    PlanExtents extents_;
    View view_;
};

}  // namespace vorentis::klhorz
