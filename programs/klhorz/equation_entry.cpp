/*
 * Runs the form for station equations as a command loop of its own inside the editor. run() asks
 * for a command through choose(), and the method for it changes the equations of the AlignmentEdit
 * in place and marks the edit as changed. current_ is the row of the marker: choose() moves it,
 * and insert(), change() and remove() act on the row it was left on. The form closes on E, or when
 * add() is ended with the list still empty.
 */
#include "programs/klhorz/equation_entry.h"

#include <algorithm>

#include "lib/frame/prompts.h"
#include "programs/klhorz/fields.h"
#include "programs/klhorz/side_tables.h"

namespace vorentis::klhorz {
namespace {

constexpr int marker_column = 3;
constexpr int number_column = 5;
constexpr int back_column = 11;
constexpr int ahead_column = 25;

class EquationForm {
public:
    EquationForm(SideWindow& window, AlignmentEdit& edit, int pi_index)
        : window_(window), frame_(window.frame), edit_(edit), equations_(edit.equations), pi_index_(pi_index) {}

    void run() {
        // An empty list has no row to mark, so entry starts at once. If the user ends that without
        // an equation, the loop below is not entered.
        if (equations_.empty()) add();
        while (!equations_.empty()) {
            switch (choose("{A}DD    {I}NSERT    {D}ELETE    {E}ND", {'A', 'I', 'D', 'E', keys::enter})) {
            case 'A': add(); break;
            case 'I': insert(); break;
            case 'D': remove(); break;
            case 'E': return;
            default: change(); break;
            }
        }
    }

private:
    int count() const { return static_cast<int>(equations_.size()); }
    bool is_full() const { return count() == max_equations; }

    void show(std::string_view prompt) {
        show_equation_table(window_, edit_, pi_index_);
        window_.prompt(prompt);
    }

    /// Moves the marker over the equations until one of the commands is given.
    Key choose(std::string_view prompt, std::initializer_list<Key> commands) {
        while (true) {
            // Needs at least one equation, or the upper bound would fall below the lower. It also
            // mends the row after a deletion: with the last of 3 removed, current_ goes from 2 to
            // 1.
            current_ = std::clamp(current_, 0, count() - 1);
            show(prompt);
            window_.stress(equation_row(current_), marker_column, "\x10");
            const Key key = frame_.keyboard.wait();
            if (std::find(commands.begin(), commands.end(), key) != commands.end()) return key;
            if (key == keys::up) --current_;
            if (key == keys::down) ++current_;
        }
    }

    Field station_field(int column) const {
        return window_.number_field(equation_row(current_), column, 6, -99999.999, 999999.999);
    }

    /// Asks for a new equation on the current row; nothing when the user ends instead.
    std::optional<EQNREC> ask_new(const std::vector<Key>& end_keys) {
        window_.say(equation_row(current_), number_column, padded(masked("##", current_ + 1), 32));
        // The end keys belong to the back station alone. Once that is given the ahead station is
        // asked without them, so an equation is returned with both stations or not at all.
        const Entry back = required_entry(frame_.machine, station_field(back_column).also_ended_by(end_keys));
        if (back.key != keys::enter) return std::nullopt;
        edit_.changed = true;
        return EQNREC{back.number(), required_entry(frame_.machine, station_field(ahead_column)).number()};
    }

    void add() {
        if (is_full()) return command_notice(frame_, 20, "YOU HAVE REACHED THE LIMIT OF 10 EQUATIONS");
        // Asks for one equation after another until the user ends or the list is full. Each is
        // stored only when complete, so ending on a new row leaves no blank record behind.
        while (!is_full()) {
            current_ = count();
            show("^END ENTRY");
            const auto equation = ask_new({'E'});
            if (!equation) return;
            equations_.push_back(*equation);
        }
    }

    void insert() {
        if (is_full()) return;
        choose("INDICATE EQ TO ^INSERT BEFORE", {'I'});
        // The blank record goes in first, so that show() draws the later equations one row further
        // down and the new one is typed on its own row.
        equations_.insert(equations_.begin() + current_, EQNREC{});
        show("");
        // No end keys are passed, as the blank record must be filled; value() would throw if the
        // entry ended on anything but Enter.
        equations_[current_] = ask_new({}).value();
    }

    void change() {
        window_.prompt("");
        if (edit_number(frame_, station_field(back_column), equations_[current_].back)) edit_.changed = true;
        if (edit_number(frame_, station_field(ahead_column), equations_[current_].ahead)) edit_.changed = true;
    }

    void remove() {
        choose("INDICATE EQUATION TO ^DELETE", {'D'});
        window_.prompt("");
        if (!ask_yes_no(frame_, SideWindow::band_row, window_.edge + 4, "DELETE (Y/N) ", false)) return;
        equations_.erase(equations_.begin() + current_);
        edit_.changed = true;
        // Deleting the last equation leads straight to adding, as in run(). Ending there closes
        // the form.
        if (equations_.empty()) add();
    }

    SideWindow& window_;
    Frame& frame_;
    AlignmentEdit& edit_;
    Equations& equations_;
    int pi_index_;
    int current_ = 0;
};

}  // namespace

void enter_equations(SideWindow& window, AlignmentEdit& edit, int pi_index) {
    EquationForm(window, edit, pi_index).run();
}

}  // namespace vorentis::klhorz
