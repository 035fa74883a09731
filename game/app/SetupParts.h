#pragma once
// What a test or a later part of the application hands the application object in place of its own parts
// and process calls.
#include "game/api/INametags.h"

#include <string>

namespace quor::gw {

class IRenderSetup;
class ISetupContent;
class ISetupLoop;
class ISetupMapList;
class ISetupServerSettings;

// The application's parts that later work supplies; not owned. Null: the program has none.
struct SetupParts {
    // Null: the application object's own frames, input and log (SetupLoop).
    ISetupLoop* loop = nullptr;
    // Null: the application object's own settings folders, mods and world loading (SetupContent).
    ISetupContent* content = nullptr;
    // Null: the application object's own server and admin settings (SetupServerSettings).
    ISetupServerSettings* serverSettings = nullptr;
    // Null: the application object's own map list, game starts and content checksums (SetupMapList).
    ISetupMapList* mapList = nullptr;
    // Null: the game application's own (RenderSetup); the server program has none.
    IRenderSetup* renderSetup = nullptr;
    NametagsFactory makeNametags;
};

// Process calls a test replaces; null: the real one.
struct SetupHooks {
    // The waits between attempts to open the input devices.
    void (*sleep)(unsigned int milliseconds) = nullptr;
    // The server program's sleep between frames, to a time on the exact clock.
    void (*sleepUntil)(double exactTime) = nullptr;
    // The random generator's seed (the current time).
    unsigned int (*seed)() = nullptr;
    // The machine's name; false when it cannot be read.
    bool (*computerName)(std::string& name) = nullptr;
};

}  // namespace quor::gw
