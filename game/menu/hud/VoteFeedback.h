#pragma once
// The in-game vote message: while a vote the local player has not answered runs (a map vote, a vote to kick a
// player or a team mate), the HUD names what is voted on, the votes cast and needed, the keys that answer yes
// and no and the seconds left. The map vote and the score board's kick votes begin, count and end its votes,
// the player's vote keys answer the first one, and the game's vote timer refreshes the text.
#include "game/api/IHudManager.h"
#include "game/menu/hud/PublishedText.h"
#include "game/menu/widgets/IMenuObject.h"
#include "game/menu/hud/HudReach.h"

#include <list>
#include <memory>
#include <string>

namespace quor::gw::menu {

// One running vote; its end is a time on the exact clock, kept whole so that a late clock keeps its seconds.
struct ActiveVote {
    int id = 0;
    // 0 map vote, 1 kick a player, 2 kick a team mate.
    int type = 0;
    int cast = 0;
    int needed = 0;
    // The map index or the player id.
    int target = 0;
    double endTime = 0.0;
};

class VoteFeedback : public IMenuObject, public IVoteFeedback {
public:
    // What it reaches of the front end: the pages' key names and the application's map list.
    explicit VoteFeedback(const HudReach& reach) : mReach(reach) {}

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override { return true; }

    // The new vote's id; its message shows at once, even over an older vote still listed.
    int beginVote(int type, int target, int cast, int needed, int seconds) override;
    // -1 and unknown ids change nothing; the target is not used.
    void updateVote(int id, int target, int cast, int needed) override;
    void endVote(int id) override;
    // 0 yes (sent to the game), 1 no (only closes the message); either ends the first vote.
    void vote(int option) override;
    void updateTime() override;
    bool isRunning() override { return getVoteActive(); }
    bool getVoteActive() const { return !mVotes.empty(); }

    // The first occurrence of the token replaced by the value; the text unchanged without one.
    std::wstring replaceTokenString(
        const std::wstring& text, const std::wstring& token, const std::wstring& value) override;
    static std::wstring replaceTokenString(const std::wstring& text, const std::string& token, const std::string& value);
    static std::wstring replaceTokenString(const std::wstring& text, const std::string& token, int value);

    // False, and all three texts empty, for an index outside the map list (a negative one too).
    bool setMapItems(int index);
    // Empty for an id no player has.
    static std::string getPlayerName(int id);

    bool isShown() const { return mShown; }
    const std::wstring& getMessage() const { return mMessage.text; }
    const std::list<std::unique_ptr<ActiveVote>>& votes() const { return mVotes; }

private:
    void generateMsg(const ActiveVote& vote);
    void setVoteMsg(const std::wstring& text) { mMessage.set(*mSystem, text); }
    std::list<std::unique_ptr<ActiveVote>>::iterator findId(int id);
    int nextId() { return ++mIdCounter; }

    const HudReach& mReach;
    vyne::System* mSystem = nullptr;
    bool mShown = false;
    std::list<std::unique_ptr<ActiveVote>> mVotes;
    PublishedText mMessage;
    int mIdCounter = 0;
    std::string mMapName;
    std::string mModeWord;
    std::string mModName;
};

}  // namespace quor::gw::menu
