/*
 * Lays out a command bar in three steps: the list is split, the blanks that the commands leave
 * over are counted, and each command is then printed with its key marked and its gap after it. The
 * screen mode decides both the marks and the width they take.
 */
#include "lib/graphics/menu_bar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lib/frame/prompts.h"

namespace vorentis {
namespace {

// Empty items are dropped, so "A,,B" gives A and B, and every command has at least a first letter
// to mark.
std::vector<std::string> split_at_commas(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const std::string_view item = list.substr(0, list.find(','));
        if (!item.empty()) items.emplace_back(item);
        // The last item has no comma after it; the minimum keeps the removal within the list.
        list.remove_prefix(std::min(item.size() + 1, list.size()));
    }
    return items;
}

std::string with_key_marked(std::string command, VideoMode mode) {
    const std::size_t key = command.starts_with("EQ") ? 1 : 0;
    if (mode == VideoMode::text) return command.insert(key, "^");
    const bool two_colours = mode == VideoMode::cga;
    // The closing mark goes in first, so that `key` still points at the letter: "E(Q)UATIONS".
    return command.insert(key + 1, two_colours ? ")" : "}").insert(key, two_colours ? "(" : "{");
}

/// A few commands stay together at the left; more are spread from end to end, the first gaps taking the odd blanks.
int gap_after(int index, int count, int spare_columns) {
    if (count <= 3) return 10;
    // With 5 commands and 30 spare columns the gaps are 8, 8, 7 and 7. The early return also keeps
    // the divisor above zero.
    return spare_columns / (count - 1) + (index < spare_columns % (count - 1) ? 1 : 0);
}

}  // namespace

void MENUBAR(Frame& frame, std::string_view commands, BarWidth width) {
    const bool parentheses = frame.screen.mode() == VideoMode::cga;
    const int columns = width == BarWidth::full ? 78 : 68;
    int column = width == BarWidth::full ? 2 : 7;
    frame.say(command_row, column, blanks(columns));

    const std::vector<std::string> items = split_at_commas(commands);
    const int count = static_cast<int>(items.size());
    int spare_columns = columns;
    for (const std::string& item : items) spare_columns -= static_cast<int>(item.size()) + (parentheses ? 2 : 0);

    for (int index = 0; index < count; ++index) {
        frame.say_marked(command_row, column, with_key_marked(items[index], frame.screen.mode()));
        column = frame.screen.column() + gap_after(index, count, spare_columns);
    }
}

}  // namespace vorentis
