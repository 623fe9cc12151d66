#pragma once

#include <deque>
#include <string>

#include "platform/machine.h"
#include "tests/fuzz/dice.h"

namespace vorentis::fuzz {

/// Someone at the console who reads the screen but does not understand it. He fills fields with likely and unlikely
/// values and tries the commands. When his patience is spent he looks for the way out, and at last closes the window.
class RandomUser : public ConsoleLink {
public:
    RandomUser(const ScreenMemory& screen, Dice& dice, int patience)
        : screen_(screen), dice_(dice), patience_(patience) {}

    /// Sets the keys that he presses first ("," is Enter, "v" Down and ">" Right) and the commands that he favours.
    void start(std::string_view opening, std::string_view commands);
    bool has_patience() const { return patience_ > 0; }
    /// The screen at his last key, and the keys that led there.
    std::string last_moves() const;

    Key wait_for_key() override;
    std::optional<Key> look_for_key() override;
    void pause(std::chrono::milliseconds) override {}
    void tone(int, std::chrono::milliseconds) override {}
    bool open_shell(const std::string&) override { return false; }
    TimeOfDay now() override { return {2025, 3, 14, 9, 26, 53, 0}; }

private:
    void decide();
    void type(std::string_view text);
    void fill_field(const std::string& before, const std::string& shown);
    std::string some_number(const std::string& shown);
    Key some_command();
    std::string row_text(int row) const;

    const ScreenMemory& screen_;
    Dice& dice_;
    int patience_;
    std::string commands_;
    std::deque<Key> ready_;
    std::string pressed_;
    decltype(ScreenMemory::cells) last_seen_{};
};

}  // namespace vorentis::fuzz
