#pragma once
// The map-vote screen of a multiplayer game: the server's map list, in which the player picks a map and votes
// for it, the running votes per map and the line that tells whether a map vote runs. Every map-vote event of
// the game comes here through the HUD manager: it writes a server message line, keeps the status text and
// begins, counts and ends the vote's message in the vote feedback. The HUD manager opens and closes it; the
// root menu paints it while it is open.
#include "game/api/GamePlayMode.h"
#include "game/api/IHudManager.h"
#include "game/menu/hud/PublishedText.h"
#include "game/menu/widgets/IMenuObject.h"
#include "game/menu/hud/HudReach.h"

#include <string>

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::gw::menu {

class VoteFeedback;

// The full name of a game-play mode; an unknown mode is conquest, with an error line.
const std::string& gpmToFullString(GamePlayMode mode);

class MapVoteInterface : public IMenuObject {
public:
    // The vote counts the game client keeps: one per map index.
    static constexpr int kVoteCounts = 256;

    // What it reaches of the front end, and the vote feedback whose messages it begins and ends (null: none).
    MapVoteInterface(const HudReach& reach, VoteFeedback* feedback) : mReach(reach), mFeedback(feedback) {}

    void init(vyne::System* system) override { mSystem = system; }
    // False, silently, when the map list cannot be made.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // Each frame while the screen is open: the whole list after an opening, else only its votes column.
    void paintMapVoteInterface();
    // A map vote's event with the client's counts (null: none known).
    void processVoteMapEvent(const VoteStruct& vote, const signed char* counts);
    void setMapVoteActiveMsg(const std::wstring& text) { mStatus.set(*mSystem, text); }

    // The menu file's; false while neither pointer flag is set.
    bool selectMap();
    bool voteMap();
    bool scrollUpMapVote() { return scroll(false); }
    bool scrollDownMapVote() { return scroll(true); }
    bool getMousePointerEnabled() const { return mPointerFromSpawn || mPointer; }

    // The first character in upper case, every underscore a blank.
    static std::string parseCampaignItemForDisplay(const std::string& text);

    // What the HUD manager writes when it opens and closes the screen.
    void setActive(bool active) { mActive = active; }
    bool isActive() const { return mActive; }
    void setFromSpawn(bool fromSpawn) { mFromSpawnMapVote = fromSpawn; }
    bool getFromSpawn() const { return mFromSpawnMapVote; }
    void setPointerFlags(bool fromSpawn, bool pointer) {
        mPointerFromSpawn = fromSpawn;
        mPointer = pointer;
    }
    bool getPointerFromSpawn() const { return mPointerFromSpawn; }
    void setRebuild() { mRebuild = true; }

    int getVoteState() const { return mVoteState; }
    int getFeedbackVoteId() const { return mFeedbackVoteId; }
    int getSelectedMap() const { return mSelectedMap; }
    const std::wstring& getStatusText() const { return mStatus.text; }
    vyne::GwListBoxData* getMapList() const { return mMapList; }

private:
    bool scroll(bool down);
    // The votes cell of a map: its count while a vote runs and the count is above 0, else empty.
    std::string votesText(int index) const;

    vyne::System* mSystem = nullptr;
    const HudReach& mReach;
    VoteFeedback* mFeedback;
    bool mRebuild = true;
    bool mRemoteAdmin = false;
    bool mActive = false;
    bool mShowMapScrollbar = false;
    int mVoteState = -1;
    const signed char* mCounts = nullptr;
    bool mPointerFromSpawn = false;
    bool mFromSpawnMapVote = true;
    int mSelectedMap = 0;
    vyne::GwListBoxData* mMapList = nullptr;
    PublishedText mStatus;
    int mFeedbackVoteId = 0;
    bool mPointer = false;
};

}  // namespace quor::gw::menu
