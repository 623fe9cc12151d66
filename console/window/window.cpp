/*
 * Shows the shared block's screen in an SDL window and turns the window's events into key presses
 * for the programs. draw() compares the screen with shown_, its copy of what was last drawn, and
 * repaints only what differs; clearing shown_ forces a full repaint. take_input() sleeps until an
 * event arrives, or until a blink or the speaker needs attention, and hands each event to
 * handle(). The entry function at the end sets SDL up before it creates the window.
 */
#include "console/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <memory>

#include "console/failure.h"
#include "console/key_names.h"
#include "console/live_front_end.h"
#include "console/scaler.h"
#include "console/shell.h"
#include "console/window/speaker.h"
#include "console/window/x_errors.h"

namespace vorentis::console {
namespace {

constexpr int blink_milliseconds = 500;
/// Blinking stops this long after the last key, so that a waiting window uses no processor time.
constexpr Uint32 blinking_time = 10'000;

// SDL sends no text for these keys, so key_down() must translate them itself.
const std::map<SDL_Keycode, Key> control_keys{
    {SDLK_RETURN, keys::enter},
    {SDLK_KP_ENTER, keys::enter},
    {SDLK_ESCAPE, keys::escape},
    {SDLK_TAB, keys::tab},
    {SDLK_BACKSPACE, keys::backspace},
    {SDLK_UP, keys::up},
    {SDLK_DOWN, keys::down},
    {SDLK_LEFT, keys::left},
    {SDLK_RIGHT, keys::right},
    {SDLK_HOME, keys::home},
    {SDLK_END, keys::end},
    {SDLK_PAGEUP, keys::page_up},
    {SDLK_PAGEDOWN, keys::page_down},
    {SDLK_INSERT, keys::insert},
    {SDLK_DELETE, keys::del},
};

/// The keypad's keys, by the characters printed on them.
const std::map<SDL_Keycode, char> keypad{
    {SDLK_KP_0, '0'}, {SDLK_KP_1, '1'}, {SDLK_KP_2, '2'}, {SDLK_KP_3, '3'}, {SDLK_KP_4, '4'},      {SDLK_KP_5, '5'},
    {SDLK_KP_6, '6'}, {SDLK_KP_7, '7'}, {SDLK_KP_8, '8'}, {SDLK_KP_9, '9'}, {SDLK_KP_PERIOD, '.'},
};

/// The largest 4:3 rectangle in the middle of the window, less a margin in which the border colour shows.
SDL_Rect monitor_area(const SDL_Surface& surface) {
    constexpr int margin = 8;
    // A window of 976 x 736 leaves 960 x 720 at (8, 8). The floor of 4 keeps the height at 3 or
    // more, however small the window.
    const int width = std::max(std::min(surface.w - 2 * margin, (surface.h - 2 * margin) * 4 / 3), 4);
    const int height = width * 3 / 4;
    return {(surface.w - width) / 2, (surface.h - height) / 2, width, height};
}

Rgb border_colour(const ScreenMemory& screen) {
    // Outside text mode the border takes the colour of attribute 0, whatever screen.border holds.
    return shown_colour(screen, screen.mode == VideoMode::text ? screen.border : 0);
}

void copy_to(SDL_Surface& surface, SDL_Rect place, const Rgb* pixels) {
    auto* corner =
        static_cast<char*>(surface.pixels) + place.y * surface.pitch + place.x * surface.format->BytesPerPixel;
    // The source rows are packed at four bytes a pixel, while the surface has its own format and
    // pitch. The place must lie within the surface.
    SDL_ConvertPixels(place.w, place.h, SDL_PIXELFORMAT_RGB888, pixels, 4 * place.w, surface.format->format, corner,
                      surface.pitch);
}

class Window : public LiveFrontEnd {
public:
    explicit Window(SharedBlock& block)
        : LiveFrontEnd(block),
          window_(SDL_CreateWindow("VORENTIS", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 976, 736,
                                   SDL_WINDOW_RESIZABLE)) {
        if (window_ == nullptr) throw Failure(std::string("cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window_, 656, 496);
        // The keyboard's state is taken over once. From here on key_down() switches the programs'
        // Num Lock.
        block.locks.num_lock = (SDL_GetModState() & KMOD_NUM) != 0;
        // SDL turns SIGTERM into a closed window, and a hang-up or a quit should be one too.
        for (const int signal : {SIGHUP, SIGQUIT}) std::signal(signal, [](int) { std::raise(SIGTERM); });
    }

    // SDL_Quit also destroys the window and closes the audio device, so neither is released
    // separately.
    ~Window() override { SDL_Quit(); }

    void tone(int hertz, std::chrono::milliseconds time) override { speaker_.play(hertz, time); }

    bool open_shell(const std::string& directory) override {
        return run_shell(directory, [this] {
            draw();
            SDL_Delay(100);
            // Pumping first brings waiting input into SDL's queue, where the flush can drop it.
            // The range covers keys and text only, so a request to close stays queued.
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
            shown_.reset();
        });
    }

private:
    bool blinking() const {
        const auto blinks = [](Cell cell) { return cell.attribute >= 128; };
        // The unsigned difference stays right when the tick counter wraps round. The scan of all
        // cells comes last, after the cheap tests.
        return SDL_GetTicks() - last_key_time_ < blinking_time && block_.screen.mode == VideoMode::text &&
               std::ranges::any_of(block_.screen.cells, blinks);
    }

    void draw() override {
        // Ticks 0 to 499 are a lit phase, 500 to 999 a dark one. A screen that does not blink is
        // always lit.
        const bool lit = !blinking() || SDL_GetTicks() / blink_milliseconds % 2 == 0;
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr || surface->w < 4 || surface->h < 3) return;
        if (shown_ && *shown_ == block_.screen && shown_lit_ == lit) return;
        const SDL_Rect area = monitor_area(*surface);
        // This needs the old shown_, so it must come before the copy is replaced.
        const bool afresh =
            !shown_ || !scaler_.has_size(area.w, area.h) || border_colour(*shown_) != border_colour(block_.screen);
        // The rest of the drawing uses this copy, so shown_ matches what was drawn even if a
        // program writes to the screen meanwhile.
        shown_ = std::make_unique<ScreenMemory>(block_.screen);
        shown_lit_ = lit;

        if (afresh) {
            const Rgb border = border_colour(*shown_);
            SDL_FillRect(surface, nullptr,
                         SDL_MapRGB(surface->format, border >> 16, border >> 8 & 0xFF, border & 0xFF));
            scaler_ = Scaler(area.w, area.h);
        }
        const Scaler::Band band = scaler_.update(renderer_.render(*shown_, lit));
        // The band's lines count from the top of the picture, and its end is exclusive.
        const SDL_Rect changed{area.x, area.y + band.first, area.w, band.end - band.first};
        copy_to(*surface, changed, scaler_.line(band.first));
        // After a fill the margins have changed too, so the whole surface is sent, otherwise only
        // the band.
        SDL_UpdateWindowSurfaceRects(window_, afresh ? &surface->clip_rect : &changed, 1);
    }

    void take_input(int milliseconds) override {
        // A dark phase needs one more wake-up after blinking has ended, or the text would stay
        // hidden. A speaker in use needs one so that rest() can close it.
        if (blinking() || !shown_lit_ || !speaker_.resting()) {
            // At tick 1230 this gives 270 ms. The value forever is a mark and not a length, so it
            // is replaced instead of compared.
            const int to_next_phase = blink_milliseconds - static_cast<int>(SDL_GetTicks() % blink_milliseconds);
            milliseconds = milliseconds == forever ? to_next_phase : std::min(milliseconds, to_next_phase);
        }
        SDL_Event event;
        // Only the first call waits; the others empty the queue, so that a burst of events is
        // handled before the next drawing.
        for (int got = SDL_WaitEventTimeout(&event, milliseconds); got != 0; got = SDL_PollEvent(&event)) handle(event);
        speaker_.rest();
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) throw HangUp{};
        // The window may have been resized or uncovered, so nothing drawn before can be relied on.
        if (event.type == SDL_WINDOWEVENT) shown_.reset();
        if (event.type == SDL_KEYDOWN) key_down(event.key.keysym);
        // key_down() has already pressed the keypad's key, and its text would enter the character
        // twice.
        if (event.type == SDL_TEXTINPUT && !keypad_down_) {
            for (const unsigned char character : std::string_view(event.text.text)) {
                // The text is UTF-8, so this drops every byte of a character beyond ASCII.
                if (character < 128) press(character);
            }
        }
    }

    /// Printable keys come as text, in the user's layout. The keypad follows the programs' Num Lock instead.
    void key_down(const SDL_Keysym& key) {
        const Modifiers held{(key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_ALT) != 0};
        last_key_time_ = SDL_GetTicks();
        // Set at each key press, so that the next ordinary key lets text through again.
        keypad_down_ = keypad.contains(key.sym);
        if (keypad_down_) {
            // Ctrl selects the cursor key even with Num Lock on. Each character in the keypad
            // table must have a meaning in keypad_key(), as the result is not tested.
            const KeypadKey meaning = *keypad_key(keypad.at(key.sym));
            press(block_.locks.num_lock && !held.ctrl ? meaning.digit : modified(meaning.cursor, held));
        } else if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
            press(modified(keys::function(key.sym - SDLK_F1 + 1), held));
        } else if (control_keys.contains(key.sym)) {
            press(modified(control_keys.at(key.sym), held));
        } else if (key.sym == SDLK_NUMLOCKCLEAR) {
            block_.locks.num_lock = !block_.locks.num_lock;
        }
    }

    Renderer renderer_;
    SDL_Window* window_;
    Scaler scaler_{0, 0};
    Speaker speaker_;
    // Null when the next drawing must repaint everything.
    std::unique_ptr<ScreenMemory> shown_;
    bool shown_lit_ = true;
    bool keypad_down_ = false;
    Uint32 last_key_time_ = 0;
};

}  // namespace
}  // namespace vorentis::console

vorentis::console::FrontEnd* vorentis_open_window(vorentis::SharedBlock& block) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("DISPLAY") != nullptr ? "x11" : "wayland",
                            SDL_HINT_DEFAULT);
    // The hints above must be set before this call, which chooses the driver. Null is returned
    // only here; a window that cannot be created throws a Failure instead.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    // Under X11 a plain image is quicker than OpenGL, which may be emulated.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        // The driver is known only after SDL_Init, and the hint must be set before draw() first
        // asks for the window's surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        vorentis::console::exit_when_the_window_is_destroyed("vorentis: the window was closed by another program",
                                                             static_cast<int>(vorentis::console::Status::closed));
    }
    return new vorentis::console::Window(block);
}
