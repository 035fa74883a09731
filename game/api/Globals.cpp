// The game layer's global slots, filled by the application as it starts, and its simulation rate.
#include "game/api/GwMenu.h"
#include "game/api/IClipboard.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/IGamePlayPage.h"
#include "game/api/IGameView.h"
#include "game/api/IHudManager.h"
#include "game/api/IHudWeaponElement.h"
#include "game/api/IMatchmakingFactory.h"
#include "game/api/IMaterialManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/ISinglePlayerPages.h"
#include "game/api/IOptionsPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/api/IShell.h"
#include "game/api/ISoundSetup.h"
#include "game/api/IStreamManagers.h"
#include "game/api/IVoteHelper.h"
#include "game/api/SimulationRate.h"

namespace quor::gw {

// Null is a constant initialiser, so even another source file's static initialiser that runs
// earlier reads null here. The slots are raw pointers and delete nothing at exit. Test them before
// use, as unpauseGame does with setup and game.
IGame* game = nullptr;
ISetup* setup = nullptr;
GwMenu* gwMenu = nullptr;
IGamePlayPage* gamePlayPage = nullptr;
IHudWeaponElement* hudWeaponElement = nullptr;
IHudManager* hudManager = nullptr;
IMenuPages* menuPages = nullptr;
ISkirmishSettings* skirmishSettings = nullptr;
ICampaignSettings* campaignSettings = nullptr;
IGeneralSettings* generalSettings = nullptr;
ISoundSettings* soundSettings = nullptr;
IVideoSettings* videoSettings = nullptr;
ISoundSetup* soundSetup = nullptr;
IShell* shell = nullptr;
IFrontEnd* frontEnd = nullptr;
IClipboard* clipboard = nullptr;
IOptionsPageFactory* optionsPageFactory = nullptr;
IGameView* gameView = nullptr;
// Held by value, so unlike the pointers around it the slot itself cannot be tested for null.
StreamManagerMakers streamManagerMakers;
IVoteHelper* voteHelper = nullptr;
// In ticks per second: 30 gives a tick of 1/30 s, about 33.3 ms. It is a variable, so a tick
// length computed from it earlier does not follow a later change.
float g_simulationFps = 30.0f;

}  // namespace quor::gw

namespace quor::tal2::world {

// Both managers are made only after the modules have started, so a module's init cannot count on
// them.
IMaterialManager* materialManager = nullptr;
IScoreManager* scoreManager = nullptr;

}  // namespace quor::tal2::world

namespace quor::matchmaking {

IMatchmakingFactory* matchmakingFactory = nullptr;

}  // namespace quor::matchmaking
