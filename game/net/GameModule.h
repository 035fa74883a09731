#pragma once
// The game layer's module: offers the game server's class, the game client's (the game only) and the game
// player's to the class registry, names the player class to the player manager and registers the
// game module's console commands. setGame makes the current game by class id.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

namespace quor::gw {

class Module final : public quor::tal2::ModuleBase {
public:
    using BindingList = const quor::tal2::ConsoleObjectList& (*)();

    // bindings: the game module's console commands in registration order (none when null).
    explicit Module(BindingList bindings = nullptr) : mBindings(bindings) {}

    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
    // Gives connections their streams (the ghost stream too), registers the console commands and the player
    // class "GWPlayer", and gives the network graphs their bit counters; always true.
    bool init() override;
    // Takes the ghost stream and the counters back; always true.
    bool close() override;

private:
    ~Module() override = default;

    const quor::tal2::ConsoleObjectList& bindings() const;

    BindingList mBindings;
};

// Releases the current game, then makes one of the class into quor::gw::game (null when the class cannot
// be made).
void setGame(unsigned int classId);

// The game classes only one of the programs has: the game client in the game, nothing in the server program.
void addProgramGameClasses(std::vector<quor::tal2::ClassRegInfo>& classes);

}  // namespace quor::gw
