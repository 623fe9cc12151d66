#pragma once

// The one list editor behind the design profile, the ditch profiles, the template locations and the right of way.
// It pages, adds, deletes and ends; each program gives it the columns and the rules.

#include <optional>
#include <string>
#include <vector>

#include "lib/alignment/equations.h"
#include "lib/frame/paged_list.h"
#include "lib/templates/template.h"

namespace vorentis {

/// Records as they are stored, at running stations, each with the equated station that the user sees.
template <typename Record>
struct StationedList {
    StationedList() = default;
    StationedList(const std::vector<Record>& stored, const Equations& equations) : records(stored) {
        for (const Record& record : records) equated.push_back(equated_station(equations, record.station));
    }

    int size() const { return static_cast<int>(records.size()); }
    void insert(int index, const Record& record, double equated_station) {
        records.insert(records.begin() + index, record);
        equated.insert(equated.begin() + index, equated_station);
    }
    void erase(int index) {
        records.erase(records.begin() + index);
        equated.erase(equated.begin() + index);
    }

    std::vector<Record> records;
    std::vector<double> equated;
};

/// A word of the command line, chosen by its first letter.
struct CommandWord {
    int column;
    std::string word;
};

/// What an editor calls its entries, and how many it takes.
struct ElementKind {
    std::string name;  ///< as in "INDICATE VPI TO DELETE"
    int most;
    CommandWord limit_notice;
    std::vector<CommandWord> commands;
    /// The command for an entry without a station, such as "UNCONTROLLED"; empty when there are none.
    std::string blank_entry;
};

class ElementEditor {
public:
    ElementEditor(const ElementEditor&) = delete;
    ElementEditor& operator=(const ElementEditor&) = delete;
    virtual ~ElementEditor() = default;

    /// Takes the user's commands until an END that is allowed.
    void run();

protected:
    ElementEditor(Frame& frame, ElementKind kind);

    virtual int count() const = 0;
    /// Writes an entry's number, also while the entry is still being typed.
    virtual void draw_label(int index, bool is_last, int row) = 0;
    virtual void draw_entry(int index, int row) = 0;
    /// Writes what lies between an entry and the next one.
    virtual void draw_between(int /*index*/, int /*row*/) {}

    /// Asks for a new entry on an empty row and puts it into the list; false when the user ends the entry instead.
    virtual bool enter(int index, int row) = 0;
    /// Asks what is left to ask about a new entry, once it is shown among its neighbours.
    virtual void complete(int /*index*/, int /*row*/) {}
    virtual void edit(int index, int row) = 0;
    virtual void erase(int index) = 0;

    /// The user adds one entry, or appends until "E".
    virtual void add();
    /// The user picks an entry and confirms.
    virtual void delete_entry();
    virtual void other_command(Key /*key*/) {}
    /// Why the list cannot be stored as it stands; empty when it can.
    virtual std::string objection() const { return {}; }

    bool confirm_delete();
    /// The station field of a new entry, with its exits. It is left empty only by one of them.
    Entry ask_new_station(int row, int column);
    /// The station field of an entry that may lack a station. Nothing when it is to have none from now on.
    std::optional<double> edit_station_or_blank(int row, int column, std::optional<double> equated);
    /// A number that must be given, starting with its present value if it has one.
    double ask_value(Field field, std::optional<double> present = std::nullopt);
    /// A "[YES]" or "[ NO]" cell. Enter takes the answer, once there is one.
    bool ask_flag(int row, int column, std::optional<bool> answer);
    /// Shows which side's list this is, from its first entry.
    void show_side(Side side);

    Frame& frame;
    PagedList list;

private:
    void draw(int index, int row);
    bool add_at(int index);
    void show_command_line();

    ElementKind kind_;
    /// The place in the list that is held open for the entry being typed.
    std::optional<int> opening_;
};

/// "YES" or " NO".
std::string flag_text(bool flag);

}  // namespace vorentis
