/*
 * Translates SDL's event stream into the game's Event values and back. Poll hands out the private
 * queue of typed-text code points first, then pulls SDL events: text-input events become queued
 * KeyChar events, and Translate keeps the key, mouse, window and app-lifecycle events the game
 * knows. Push goes the other way, building SDL events from game events and posting them to SDL's
 * own queue, so they come back through Poll like real input. Flush empties both queues, and the
 * public entry points check SDL_WasInit first, so calls made before SDL's event or video system is
 * up return empty results.
 */
#include <SDL.h>

#include <deque>
#include <utility>

#include "platform/Event.h"
#include "platform/Graphics.h"
#include "platform/Keys.h"

namespace platform {

namespace {

// Typed text arrives from SDL as a UTF-8 string; its code points wait here one event each.
std::deque<Event> pending;

// SDL keycodes of the keys outside the letter, digit, F-key and keypad-digit runs.
constexpr std::pair<SDL_Keycode, int> KEY_TABLE[] = {
    {SDLK_BACKSPACE, keys::BACKSPACE},
    {SDLK_TAB, keys::TAB},
    {SDLK_RETURN, keys::ENTER},
    {SDLK_KP_ENTER, keys::ENTER},
    {SDLK_PAUSE, keys::PAUSE},
    {SDLK_CAPSLOCK, keys::CAPSLOCK},
    {SDLK_ESCAPE, keys::ESCAPE},
    {SDLK_SPACE, keys::SPACE},
    {SDLK_PAGEUP, keys::PAGEUP},
    {SDLK_PAGEDOWN, keys::PAGEDOWN},
    {SDLK_END, keys::END},
    {SDLK_HOME, keys::HOME},
    {SDLK_LEFT, keys::LEFT},
    {SDLK_UP, keys::UP},
    {SDLK_RIGHT, keys::RIGHT},
    {SDLK_DOWN, keys::DOWN},
    {SDLK_INSERT, keys::INSERT},
    {SDLK_DELETE, keys::DELETE},
    {SDLK_LGUI, keys::LSYS},
    {SDLK_RGUI, keys::RSYS},
    {SDLK_KP_0, keys::NUM0},
    {SDLK_KP_MULTIPLY, keys::NUMMULTIPLY},
    {SDLK_KP_PLUS, keys::NUMADD},
    {SDLK_KP_MINUS, keys::NUMSUBTRACT},
    {SDLK_KP_PERIOD, keys::NUMDECIMAL},
    {SDLK_KP_DIVIDE, keys::NUMDIVIDE},
    {SDLK_LSHIFT, keys::LSHIFT},
    {SDLK_RSHIFT, keys::RSHIFT},
    {SDLK_LCTRL, keys::LCONTROL},
    {SDLK_RCTRL, keys::RCONTROL},
    {SDLK_LALT, keys::LALT},
    {SDLK_RALT, keys::RALT},
    {SDLK_SEMICOLON, keys::SEMICOLON},
    {SDLK_EQUALS, keys::EQUALS},
    {SDLK_COMMA, keys::COMMA},
    {SDLK_MINUS, keys::MINUS},
    {SDLK_PERIOD, keys::PERIOD},
    {SDLK_SLASH, keys::SLASH},
    {SDLK_BACKQUOTE, keys::TILDE},
    {SDLK_LEFTBRACKET, keys::OPENBRACKET},
    {SDLK_BACKSLASH, keys::BACKSLASH},
    {SDLK_RIGHTBRACKET, keys::CLOSEBRACKET},
    {SDLK_QUOTE, keys::QUOTES},
};

// SDL keycode -> virtual key; 0 for keys the game does not know.
int VirtualKey(SDL_Keycode key) {
    // Letters and digits are contiguous SDL keycode runs mapped onto keys:: runs of the same
    // order; e.g. SDLK_c gives KEY_A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return keys::KEY_A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return keys::KEY_0 + (key - SDLK_0);
    // Relies on keys:: numbering F1 through F12 consecutively, as SDL does.
    if (key >= SDLK_F1 && key <= SDLK_F12) return keys::F1 + (key - SDLK_F1);
    // Keypad 1 to 9 land just after NUM0, e.g. SDLK_KP_3 gives NUM0 + 3; keypad 0 lies outside
    // SDL's KP_1..KP_9 run and comes through the table instead.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return keys::NUM0 + 1 + (key - SDLK_KP_1);
    // Linear search over a small table, once per key event; both return and keypad enter map to
    // ENTER.
    for (const auto& [sdl, code] : KEY_TABLE) {
        if (sdl == key) return code;
    }
    return 0;
}

// SDL numbers the middle button 2 and the right 3; the game counts left 1, right 2, middle 3.
int GameButton(Uint8 button) {
    // Any other button gives 0, and Translate drops the event.
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            return 0;
    }
}

// Queues one KeyChar per code point of UTF-8 text; malformed bytes are skipped.
void QueueText(const char* text) {
    // Unsigned bytes, so lead bytes of 0x80 and above compare as large values rather than negative
    // chars.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        char32_t c = *p;
        // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three; a stray continuation byte or 0xF8 and above gives -1.
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xe  ? 2
                    : (c >> 3) == 0x1e ? 3
                                       : -1;
        ++p;
        // A bad lead byte is dropped on its own and decoding resumes at the next byte.
        if (extra < 0) continue;
        // Keeps only the lead byte's payload bits, 0x3f >> 1 = 0x1f for two-byte forms. E.g. C3
        // A9: 0xC3 & 0x1f = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        if (extra > 0) c &= 0x3f >> extra;
        bool whole = true;
        for (int i = 0; i < extra; ++i, ++p) {
            // A byte that is not 10xxxxxx, the terminator included, ends the sequence without
            // being consumed, so it is read again as a new lead and a cut-off sequence never reads
            // past the string's end.
            if ((*p & 0xc0) != 0x80) {
                whole = false;
                break;
            }
            c = (c << 6) | (*p & 0x3f);
        }
        if (whole) pending.push_back({Event::Type::KeyChar, static_cast<int>(c), 0, 0});
    }
}

// The game's event for one SDL event; false when the game has no use for it.
bool Translate(const SDL_Event& sdl, Event& event) {
    // Reset first, so every field not set below is zero in the returned event.
    event = Event{};
    switch (sdl.type) {
        case SDL_QUIT:  // also how SIGINT and SIGTERM arrive
            event.type = Event::Type::WindowClose;
            return true;
        case SDL_APP_TERMINATING:
            event.type = Event::Type::Terminate;
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            event.type = Event::Type::Suspend;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            event.type = Event::Type::Resume;
            return true;
        case SDL_WINDOWEVENT:
            switch (sdl.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    // The window needs its picture again, changed or not.
                    Graphics::RequestRedraw();
                    // Redraw only; the game gets no event.
                    return false;
                // Losing focus and minimising pause the game just as going to the background does;
                // regaining focus or restoring also forces a redraw.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    event.type = Event::Type::Suspend;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    Graphics::RequestRedraw();
                    event.type = Event::Type::Resume;
                    return true;
                case SDL_WINDOWEVENT_CLOSE:
                    event.type = Event::Type::WindowClose;
                    return true;
                case SDL_WINDOWEVENT_MOVED:
                    // data1 and data2 carry the new window position here and the new size below.
                    event = {Event::Type::WindowMoved, 0, sdl.window.data1, sdl.window.data2};
                    return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Graphics::RequestRedraw();
                    event = {Event::Type::WindowResized, 0, sdl.window.data1, sdl.window.data2};
                    return true;
                default:
                    return false;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeated downs are dropped, so the game sees exactly one KeyDown per press.
            if (sdl.key.repeat) return false;
            int code = VirtualKey(sdl.key.keysym.sym);
            if (code == 0) return false;
            event.type = sdl.type == SDL_KEYDOWN ? Event::Type::KeyDown : Event::Type::KeyUp;
            event.code = code;
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Buttons are renumbered to the game's order before the coordinates are copied.
            int button = GameButton(sdl.button.button);
            if (button == 0) return false;
            event = {
                sdl.type == SDL_MOUSEBUTTONDOWN ? Event::Type::MouseDown : Event::Type::MouseUp,
                button, sdl.button.x, sdl.button.y};
            return true;
        }
        case SDL_MOUSEMOTION:
            event = {Event::Type::MouseMove, 0, sdl.motion.x, sdl.motion.y};
            return true;
        case SDL_MOUSEWHEEL: {
            // Flipped-direction wheels report y inverted; negating restores the same sign for the
            // same physical motion. Only y is used, so a purely horizontal scroll gives 0 and no
            // event.
            int delta = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
            if (delta == 0) return false;
            event = {Event::Type::MouseWheel, delta, 0, 0};
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// Returns the next usable event, or false when nothing waits. The loop keeps going past events
// Translate rejects and past text events, which only fill pending; queued code points leave before
// any newer SDL event is read, so typed text keeps its order.
bool Input::Poll(Event& event) {
    for (;;) {
        if (!pending.empty()) {
            event = pending.front();
            pending.pop_front();
            return true;
        }
        // Before SDL's event system is initialised there is nothing to poll.
        if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
        SDL_Event sdl;
        if (!SDL_PollEvent(&sdl)) return false;
        if (sdl.type == SDL_TEXTINPUT) {
            QueueText(sdl.text.text);
        } else if (Translate(sdl, event)) {
            return true;
        }
    }
}

// pending is cleared even without SDL; pumping first moves events the OS already holds into SDL's
// queue, so the flush drops those too.
void Input::Flush() {
    pending.clear();
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

namespace {
// Virtual key -> SDL keycode; 0 for none.
SDL_Keycode SdlKey(int code) {
    // Inverse of VirtualKey for letters, digits and the table; the first table match wins, so
    // ENTER goes back as SDLK_RETURN. Any other code gives 0, and Push then refuses the event.
    if (code >= keys::KEY_A && code < keys::KEY_A + 26) return SDLK_a + (code - keys::KEY_A);
    if (code >= keys::KEY_0 && code < keys::KEY_0 + 10) return SDLK_0 + (code - keys::KEY_0);
    for (const auto& [sdl, key] : KEY_TABLE)
        if (key == code) return sdl;
    return 0;
}
Uint8 SdlButton(int button) {
    // Codes 2 and 3 follow GameButton's numbering; anything else becomes the left button.
    return button == 2 ? SDL_BUTTON_RIGHT : button == 3 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
}
}  // namespace

// Builds an SDL event from a game event and posts it to SDL's queue, where Poll later reads it
// back; true only when SDL_PushEvent reports 1. Event types without a case here are refused.
bool Input::Push(const Event& event) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_Event sdl{};
    // Pushed events are tagged with the window under the mouse, or 0 when no window has mouse
    // focus.
    Uint32 window = 0;
    if (SDL_Window* focus = SDL_GetMouseFocus()) window = SDL_GetWindowID(focus);
    switch (event.type) {
        case Event::Type::MouseMove:
            sdl.type = SDL_MOUSEMOTION;
            sdl.motion.windowID = window;
            sdl.motion.x = event.x;
            sdl.motion.y = event.y;
            break;
        case Event::Type::MouseDown:
        case Event::Type::MouseUp:
            sdl.type =
                event.type == Event::Type::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            sdl.button.windowID = window;
            sdl.button.button = SdlButton(event.code);
            sdl.button.state = event.type == Event::Type::MouseDown ? SDL_PRESSED : SDL_RELEASED;
            sdl.button.clicks = 1;
            sdl.button.x = event.x;
            sdl.button.y = event.y;
            break;
        case Event::Type::KeyDown:
        case Event::Type::KeyUp: {
            SDL_Keycode key = SdlKey(event.code);
            if (key == 0) return false;
            sdl.type = event.type == Event::Type::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            sdl.key.state = event.type == Event::Type::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            sdl.key.keysym.sym = key;
            // The scancode is derived from the keycode, so code reading either field sees the same
            // key.
            sdl.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            break;
        }
        case Event::Type::KeyChar: {
            // Typed text arrives as UTF-8.
            const auto c = static_cast<uint32_t>(event.code);
            // 0 and values past Unicode's range are refused. The text buffer is zero from sdl{},
            // so the bytes written stay terminated. E.g. 0xE9 is below 0x800 and encodes as 0xC3
            // 0xA9, which QueueText decodes back to 0xE9.
            if (c == 0 || c > 0x10FFFF) return false;
            sdl.type = SDL_TEXTINPUT;
            sdl.text.windowID = window;
            char* out = sdl.text.text;
            if (c < 0x80) {
                out[0] = static_cast<char>(c);
            } else if (c < 0x800) {
                out[0] = static_cast<char>(0xC0 | (c >> 6));
                out[1] = static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out[0] = static_cast<char>(0xE0 | (c >> 12));
                out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out[2] = static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out[0] = static_cast<char>(0xF0 | (c >> 18));
                out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out[3] = static_cast<char>(0x80 | (c & 0x3F));
            }
            break;
        }
        case Event::Type::WindowClose:
            // As the window manager's close button sends it.
            sdl.type = SDL_WINDOWEVENT;
            sdl.window.event = SDL_WINDOWEVENT_CLOSE;
            sdl.window.windowID = window;
            break;
        default:
            return false;
    }
    return SDL_PushEvent(&sdl) == 1;
}

// Both are zero when the video system is not up; otherwise they hold SDL's last known pointer
// position.
void Input::PointerPosition(int& x, int& y) {
    x = y = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetMouseState(&x, &y);
}

}  // namespace platform
