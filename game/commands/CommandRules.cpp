#include "game/commands/CommandRules.h"

#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/app/Setup.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/Game.h"

namespace quor::gw::commands {

// The slot holds the application object, or a test's stand-in for it (which has none of these parts).
Setup* application() { return dynamic_cast<Setup*>(setup); }

bool applicationExists() { return application() != nullptr; }

LogFiles* logFiles() {
    Setup* s = application();
    return s ? &s->getLoop().logFiles() : nullptr;
}

MainLoop* frames() {
    Setup* s = application();
    return s ? &s->getLoop().frames() : nullptr;
}

GwMenu* rootMenu() { return gwMenu; }

bool rootMenuExists() { return gwMenu != nullptr; }

IMenuMapNode* mapNode() { return gwMenu ? gwMenu->getMapPictureNode() : nullptr; }

tal2::IBase* gameAnswering(unsigned int interfaceId) { return game ? game->queryInterface(interfaceId) : nullptr; }

Game* currentGame() { return dynamic_cast<Game*>(game); }

ServerSettingsAccess* serverSettings() {
    Setup* s = application();
    return s ? &s->getServerSettingsPart().access() : nullptr;
}

SetupProperties* setupProperties() {
    Setup* s = application();
    return s ? &s->properties() : nullptr;
}

SetupStartRequests* startRequests() {
    Setup* s = application();
    return s ? &s->requests() : nullptr;
}

SetupMode* setupMode() {
    Setup* s = application();
    return s ? &s->mode() : nullptr;
}

SetupNametags* setupNametags() {
    Setup* s = application();
    return s ? &s->nametags() : nullptr;
}

SetupContent* setupContent() {
    Setup* s = application();
    return s ? &s->getContent() : nullptr;
}

SetupMapList* setupMapList() {
    Setup* s = application();
    return s ? &s->getMapListPart() : nullptr;
}

SetupRenderSettings* renderSettings() {
    Setup* s = application();
    return s ? &s->renderSettings() : nullptr;
}

Mods* mods() {
    SetupContent* content = setupContent();
    return content ? &content->mods() : nullptr;
}

WorldLoading* worldLoading() {
    SetupContent* content = setupContent();
    return content ? &content->world() : nullptr;
}

}  // namespace quor::gw::commands
