#pragma once
// The bots' main object as the rest of the program meets it, in its slot order: the game server fills the
// sides with bots and runs their tick, the world tells it of objects that moved, the application gives it
// its share of the frame and lets it draw. The AI main object implements it; its constructor fills aiMain
// and its destructor empties it, so a caller tests aiMain for null before every call. Operations the game
// does not call yet have neutral bodies, so that fakes name only what they use; the AI main object
// replaces every one.
#include "core/IBase.h"
#include "core/Vector.h"

#include <string>

namespace quor::tal2 {
class Frustum;
}
namespace quor::tal2::world {
class IPlayer;
}
namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw::ai {

class IAIObject;
class ISAI;

class IAIMain : public quor::tal2::IBase {
public:
    using IPlayer = quor::tal2::world::IPlayer;

    // A computer player joined the game.
    virtual void addNewPlayer(IPlayer*) {}
    virtual IPlayer* popPlayer() { return nullptr; }
    // The player becomes a bot of the side under the name; false when no bot took it.
    virtual bool activateBot(IPlayer*, int, const std::string&) { return false; }
    // A bot of the side (its player id comes back), or the bot of the player, leaves.
    virtual bool deactivateBot(int&, int) { return false; }
    virtual bool deactivateBot(int) { return false; }
    // True once the AI has started for the level.
    virtual bool isInitialised() = 0;
    virtual void resetGameTime() {}
    // One tick of the bots: their thinking within the tick's time, then their actions.
    virtual void tick(float seconds) = 0;
    virtual bool action() = 0;
    virtual bool getSAIEnable() { return false; }
    // The strategic AI of the side, or null.
    virtual ISAI* getSAI(int) { return nullptr; }
    // The debug objects drawn into the view, and the statistics over the frame (main and second font).
    virtual void draw(quor::tal2::rend::IRenderView*) {}
    virtual bool isDrawEnabled() const { return false; }
    virtual void renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {}
    virtual bool isRenderStatsEnabled() const { return false; }
    // The object's place or size changed.
    virtual void updateAIObject(IAIObject* object) = 0;
    virtual bool reset() { return false; }
    // The map restarts: the bots start the level over.
    virtual bool resetLevel() { return false; }
    virtual void queueSoundEffect(const quor::tal2::Pos3&, int, int) {}
    virtual void playSoundEffects(const double&) {}
    // The share of frame time the bot system may take.
    virtual void setAISystemQuotient(const double&) {}
    virtual double getAISystemQuotient() const { return 0.0; }
    // A player left the vehicle of that AI object.
    virtual void setPlayerExitedVehicle(IAIObject*) {}
    // Debug display only: a frustum a behaviour tested, under the handle.
    virtual void addFrustumToDraw(unsigned int, const quor::tal2::Frustum&) {}

protected:
    ~IAIMain() = default;
};

// The running AI (IAIMain::instance); null while the AI is not running.
extern IAIMain* aiMain;

}  // namespace quor::gw::ai
