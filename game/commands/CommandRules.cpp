#include "game/commands/CommandRules.h"

#include "game/app/Setup.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"

namespace quor::gw::commands {

// The slot holds the application object, or a test's stand-in for it (which has none of these parts).
Setup* application() { return dynamic_cast<Setup*>(setup); }

bool applicationExists() { return application() != nullptr; }

ServerSettingsAccess* serverSettings() {
    Setup* s = application();
    return s ? &s->getServerSettingsPart().access() : nullptr;
}

SetupProperties* setupProperties() {
    Setup* s = application();
    return s ? &s->properties() : nullptr;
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
