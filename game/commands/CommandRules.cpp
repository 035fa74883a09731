/*
 * Finds the objects that command rows act on, starting from the global setup, game and menu
 * pointers. Parts of the application object all pass through application(), so a null there comes
 * out as a null part. Nothing is cached, so rows held in static tables follow whichever object
 * exists when a command runs.
 */
#include "game/commands/CommandRules.h"

#include "game/api/IMenuConsole.h"
#include "game/api/IGame.h"
#include "game/app/Setup.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/Game.h"

#include <utility>

namespace quor::gw::commands {

// The slot holds the application object, or a test's stand-in for it (which has none of these parts).
Setup* application() { return dynamic_cast<Setup*>(setup); }

// Gates the onApplication rows; several of their targets dereference a part without a null check
// of their own and rely on this test.
bool applicationExists() { return application() != nullptr; }

namespace {

// The part the function finds on the application object; null without one.
template <class Find>
auto partOf(Find find) -> decltype(&find(std::declval<Setup&>())) {
    Setup* s = application();
    // The address is taken of what find returns, so find must return a reference; hence the auto&
    // on each lambda, as plain auto would yield a temporary copy.
    return s ? &find(*s) : nullptr;
}

}  // namespace

LogFiles* logFiles() {
    return partOf([](Setup & s) -> auto& { return s.getLoop().logFiles(); });
}

MainLoop* frames() {
    return partOf([](Setup & s) -> auto& { return s.getLoop().frames(); });
}

IMenuConsole* rootMenu() { return menuConsole(); }

bool rootMenuExists() { return menuConsole() != nullptr; }

IMenuMapNode* mapNode() {
    IMenuConsole* menu = menuConsole();
    return menu ? menu->getMapPictureNode() : nullptr;
}

// gameAs casts this result statically to its interface, so the id passed must belong to that very
// type.
tal2::IBase* gameAnswering(unsigned int interfaceId) { return game ? game->queryInterface(interfaceId) : nullptr; }

Game* currentGame() { return dynamic_cast<Game*>(game); }

ServerSettingsAccess* serverSettings() {
    return partOf([](Setup & s) -> auto& { return s.getServerSettingsPart().access(); });
}

SetupProperties* setupProperties() {
    return partOf([](Setup & s) -> auto& { return s.properties(); });
}

SetupStartRequests* startRequests() {
    return partOf([](Setup & s) -> auto& { return s.requests(); });
}

SetupMode* setupMode() {
    return partOf([](Setup & s) -> auto& { return s.mode(); });
}

SetupNametags* setupNametags() {
    return partOf([](Setup & s) -> auto& { return s.nametags(); });
}

SetupContent* setupContent() {
    return partOf([](Setup & s) -> auto& { return s.getContent(); });
}

SetupMapList* setupMapList() {
    return partOf([](Setup & s) -> auto& { return s.getMapListPart(); });
}

SetupRenderSettings* renderSettings() {
    return partOf([](Setup & s) -> auto& { return s.renderSettings(); });
}

Mods* mods() {
    // Two steps deep, so the content needs its own null check before its member is reached.
    SetupContent* content = setupContent();
    return content ? &content->mods() : nullptr;
}

WorldLoading* worldLoading() {
    SetupContent* content = setupContent();
    return content ? &content->world() : nullptr;
}

}  // namespace quor::gw::commands
