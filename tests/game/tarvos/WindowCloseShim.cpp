// Preloaded into the game program by the game-demo cases: once the program has read the window system's events
// a number of times, the window system reports the window closed (SDL's quit event), as a user's close would.
// With TARVOS_SHIM_KEY naming a key (SDL's names: "F12"), the user first presses and releases that key. A
// program that never reads the window system's events sees none of it.
#include <SDL2/SDL.h>

#include <cstdlib>

#include <dlfcn.h>

namespace {

// Rounds of the event pump before each event: the game is in its main loop by the first.
constexpr int kPressRound = 60;
constexpr int kReleaseRound = 80;

// The key by its scancode alone: the game reads keys by scancode, and this one types nothing.
void pushKey(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
}

}  // namespace

extern "C" void SDL_PumpEvents(void) {
    using Pump = void (*)();
    static const Pump real = reinterpret_cast<Pump>(dlsym(RTLD_NEXT, "SDL_PumpEvents"));
    static const char* keyName = std::getenv("TARVOS_SHIM_KEY");
    static const SDL_Scancode key = keyName ? SDL_GetScancodeFromName(keyName) : SDL_SCANCODE_UNKNOWN;
    static int rounds = 0;
    ++rounds;
    if (key != SDL_SCANCODE_UNKNOWN && (rounds == kPressRound || rounds == kReleaseRound))
        pushKey(key, rounds == kPressRound);
    if (rounds == (key != SDL_SCANCODE_UNKNOWN ? 2 * kReleaseRound : kPressRound)) {
        SDL_Event closed{};
        closed.type = SDL_QUIT;
        SDL_PushEvent(&closed);
    }
    if (real)
        real();
}
