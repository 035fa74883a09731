// The content step that asks the game's view: the sound scripts' language folder (none without a view).
#include "game/api/IMenuFrame.h"
#include "game/api/IGameView.h"
#include "game/api/IMenuPages.h"
#include "game/app/SetupContent.h"

namespace quor::gw {

void SetupContent::addLanguageRunTimeDirectory(const std::string& directory) {
    const bool ownLanguage = menuFrame() && menuPages && menuPages->getUseDefaultLanguage();
    if (gameView)
        gameView->addSoundRunTimeDirectory("Language", ownLanguage ? menuPages->getDefaultLanguage() : directory);
}

}  // namespace quor::gw
