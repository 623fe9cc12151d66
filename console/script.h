#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/front_end.h"
#include "platform/shared_block.h"

namespace vorentis::console {

/// The script front end: keys come from a text, and pauses take no time. When the script runs out while the
/// program waits, that is a `Failure` with the status of a closed window.
class Script : public FrontEnd {
public:
    /// A line that is no command is a `Failure`.
    Script(const std::string& text, SharedBlock& block);

    Key wait_for_key() override;
    std::optional<Key> look_for_key() override;
    /// A screen that also ends by itself takes only the lines that fit it: expect lines that it shows, screen and
    /// picture lines, and the next key when that is the answer. The rest is left for the screens after it. The time
    /// passes for real, since what is waited for lies outside the script. A script with no key left has run out.
    std::optional<Key> wait_for_answer(Key answer, std::chrono::milliseconds time) override;
    void pause(std::chrono::milliseconds time) override;
    void keep_up() override;
    void tone(int /*hertz*/, std::chrono::milliseconds /*time*/) override {}
    bool open_shell(const std::string& directory) override;
    void finish() override;

protected:
    /// Carries out the commands that come before the next key.
    void run_to_next_key();
    virtual void save(const std::string& name, const std::string& contents);

private:
    struct Step {
        enum class Kind { key, interrupt, expect, screen, picture };
        Kind kind;
        int line;
        Key key = 0;
        std::string text;
    };

    void parse_line(const std::string& line, int number);
    /// Ends the run as a closed window does, with the screen that waits.
    [[noreturn]] void ran_out() const;
    void carry_out(const Step& step);
    /// Hands over the next key, which is there.
    Key take_key();
    bool next_is(Step::Kind kind) const { return !steps_.empty() && steps_.front().kind == kind; }
    bool has_shown(const std::string& text) const;
    void arm_interrupts();

    SharedBlock& block_;
    std::deque<Step> steps_;
    std::deque<Step> armed_;
    /// The screens of the pauses since the last key.
    std::string paused_on_;
};

/// Makes a hang-up, Ctrl+C or a request to terminate end a script's run as a closed window does, at the next
/// request or frame, rather than kill the console under a program that may be in the middle of a save.
void stop_scripts_on_signals();

}  // namespace vorentis::console
