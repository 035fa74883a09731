// Preloaded into the game program by the game-demo cases: once the program has read the window system's events
// a number of times, the window system reports the window closed (SDL's quit event), as a user's close would.
// A program that never reads the window system's events never sees it.
#include <SDL2/SDL.h>

#include <dlfcn.h>

namespace {
// Rounds of the event pump before the close: the game is in its main loop by then.
constexpr int kRoundsBeforeClose = 60;
}  // namespace

extern "C" void SDL_PumpEvents(void) {
    using Pump = void (*)();
    static const Pump real = reinterpret_cast<Pump>(dlsym(RTLD_NEXT, "SDL_PumpEvents"));
    static int rounds = 0;
    if (++rounds == kRoundsBeforeClose) {
        SDL_Event closed{};
        closed.type = SDL_QUIT;
        SDL_PushEvent(&closed);
    }
    if (real)
        real();
}
