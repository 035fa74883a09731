#pragma once
// The HUD as the application's input keys reach it: the score board and map vote, the menu-key mark and the
// HUD's elements (spawn interface, debriefing, radio, vehicle, vote feedback, briefing, tool tips). The
// weapon element has a slot of its own (IHudWeaponElement.h). A program without a HUD has none.
#include <string>

namespace quor::tal2::world {
class IObject;
class IPlayer;
}  // namespace quor::tal2::world

namespace quor::gw {

// The spawn screen: kits, and the spawn menu over the game.
class ISpawnInterface {
public:
    virtual bool isSpawnMenuShown() = 0;
    virtual void activateSpawnMenu(bool shown) = 0;
    virtual bool doneSpawnInterface() = 0;
    virtual bool allowKitChange() = 0;
    // The kit selection, a switch that disableKitChange clears.
    virtual bool isKitSelectionEnabled() = 0;
    // Kit 0 to 4 chosen; changeKit asks for the chosen one.
    virtual void selectKit(int kit) = 0;
    virtual bool changeKit() = 0;
    virtual bool nextKit() = 0;
    virtual bool prevKit() = 0;
    // The kit the local player's soldier carries (3 the medic's, 4 the engineer's).
    virtual int getSelectedKit() = 0;
    // While the spawn menu is shown the world is not drawn behind it.
    virtual bool shouldNotRenderWhenSpawnMenu() = 0;
    // The ended game's: the kit choice shown (0 none), the screen reopening after the next message, and the
    // spawn text.
    virtual void setShowKit(int) {}
    virtual void setReopenAfterMessage(bool) {}
    virtual void setShowSpawnText(bool) {}

protected:
    ~ISpawnInterface() = default;
};

class IDebriefingMenu {
public:
    virtual void toggleDebriefing() = 0;
    // The screen of the game that ended for the team.
    virtual void debriefing(int winner) = 0;
    // Above 0 while the debriefing shows.
    virtual int getDebriefingState() { return 0; }
    // The campaign page's: the state set (2 the campaign's result stored, 3 its end statistics shown), and the
    // result's text and heading.
    virtual void setDebriefingState(int) {}
    virtual void setDebriefingText(const std::wstring&) {}
    virtual void setDebriefingHeading(const std::wstring&) {}
    // The mark that the player toggled the page (the loading screen sets it while it shows its text).
    virtual void setToggled(bool) {}

protected:
    ~IDebriefingMenu() = default;
};

class IRadioElement {
public:
    virtual bool isActive() = 0;
    // Choice 1 to 8.
    virtual void handleRadioInput(int choice) = 0;
    // Shows and plays the sender's call: a team radio message, or one heard nearby.
    virtual void outputRadioMessage(quor::tal2::world::IPlayer*, int) {}
    virtual void outputLocalMessage(quor::tal2::world::IPlayer*, int) {}
    // The radio menu set of the game mode ("RadioGameMode"), and the level's number of control points.
    virtual void setRadioGameMode(int) {}
    virtual int getNumberOfControlPoints() { return 0; }
    // The controls were saved: the radio keys' names are read again.
    virtual void keysChanged() {}

protected:
    ~IRadioElement() = default;
};

class IVoteFeedback {
public:
    virtual bool isRunning() = 0;
    // 0 yes, 1 no.
    virtual void vote(int choice) = 0;
    // Rebuilds the running vote's message with the time left; nothing while no vote is shown.
    virtual void updateTime() {}
    // A kick vote as the score board reports it: begun (kind, target, votes cast, votes needed, time; the
    // entry's id), counted, ended; and a text with a token replaced.
    virtual int beginVote(int, int, int, int, int) { return -1; }
    virtual void updateVote(int, int, int, int) {}
    virtual void endVote(int) {}
    virtual std::wstring replaceTokenString(const std::wstring& text, const std::wstring&, const std::wstring&) {
        return text;
    }

protected:
    ~IVoteFeedback() = default;
};

class IBriefingMenu {
public:
    virtual bool isInfoMenuActive() = 0;
    virtual void deActivateInfoMenu() = 0;
    // The game client's (neutral here until the briefing page gives them): the server's rules as the page
    // shows them (friendly fire and tickets in percent, whether the nose camera is refused), and one of the
    // server's welcome lines by its index.
    virtual void setWelcomeInfo(float, float, bool) {}
    virtual void setWelcomeMessage(int, const std::string&) {}
    // The create-game page's: how many welcome lines the hosted game shows, and each line's text.
    virtual void setWelcomeMessageCount(int) {}
    virtual int getWelcomeMessageCount() { return 0; }
    virtual std::string getWelcomeMessage(int) { return std::string(); }
    // The single-player pages': the information view opened, and the level's briefing for the side.
    virtual void activateInfoMenu() {}
    virtual void setBriefingText(const std::wstring&) {}
    virtual void setObjectivesText(const std::wstring&) {}
    virtual void setHintsText(const std::wstring&) {}
    virtual void setBriefingPicture(const std::string&) {}

protected:
    ~IBriefingMenu() = default;
};

class IVehicleElement {
public:
    // Reports the occupied seats of the player's vehicle.
    virtual void outputVehicleOccupiedStatus() = 0;
    // Switches the vehicle HUD and the control map for a vehicle entered or left (local: by the local
    // player himself, not a passenger joining or leaving his vehicle).
    virtual void enterVehicle(quor::tal2::world::IObject*, bool) {}
    virtual void exitVehicle(quor::tal2::world::IObject*, bool) {}
    // The spawn screen hides the vehicle icon while it is open: "ShowVehicleIcon" saved and cleared, then back.
    virtual void saveShowVehicleIcon() {}
    virtual void restoreShowVehicleIcon() {}

protected:
    ~IVehicleElement() = default;
};

class IToolTipManager {
public:
    virtual bool isShown() = 0;
    virtual void disableToolTip() = 0;
    virtual void enableToolTipText(const std::wstring& title, const std::wstring& body) = 0;
    // Marks the text as shown, so that it does not come back by itself.
    virtual void setTextShown() = 0;

protected:
    ~IToolTipManager() = default;
};

// A vote as the HUD shows it: the ballot or result of a vote event (state 0 started, 1 failed, 2 passed, 3 a
// ballot; kind 0 map, 1 kick, 2 team kick).
struct VoteStruct {
    int voterId = 0;
    int choice = 0;
    int firstCount = 0;
    int secondCount = 0;
    int time = 0;
    int voteState = 0;
    int voteKind = 0;
    int neededVotes = 0;
};

// The crosshair element's two factors from a fire arm's deviation to its drawn "Radius" and "Deviation" (the
// console's crossHairRadius and crossHairSize); a change shows at the element owner's next update.
class IHudCrossHair {
public:
    virtual float getCrossHairRadius() const = 0;
    virtual void setCrossHairRadius(float scale) = 0;
    virtual float getCrossHairSize() const = 0;
    virtual void setCrossHairSize(float scale) = 0;

protected:
    ~IHudCrossHair() = default;
};

class IHudManager {
public:
    // Shown switch 1 with mode 0 hidden, 1 shown, 2 the in-game form that takes the mouse.
    virtual void setShowScoreboard(int shown, int mode) = 0;
    virtual void setShowMapVote(int shown, int mode) = 0;
    virtual void scoreBoard(bool shown) = 0;
    virtual bool getScoreboardIngame() = 0;
    virtual bool getMapVoteIngame() = 0;
    virtual void markMenuKeyPressed() = 0;
    // The score panel's thumbnail map (its "HudMap" menu data item).
    virtual bool getHudMap() = 0;
    virtual void setHudMap(bool shown) = 0;
    // The elements; null for one the HUD lacks.
    virtual ISpawnInterface* getSpawnInterface() = 0;
    virtual IDebriefingMenu* getDebriefingMenu() = 0;
    virtual IRadioElement* getRadio() = 0;
    virtual IVehicleElement* getVehicle() = 0;
    virtual IVoteFeedback* getVoteFeedback() = 0;
    virtual IBriefingMenu* getBriefingMenu() = 0;
    virtual IToolTipManager* getToolTipManager() = 0;
    // The crosshair drawn at the screen's centre point; added later than the rest, so it has a neutral body.
    virtual void setCrossHairCenterPoint(bool) {}
    // Shows a vote's change on the player's screen; a map vote's ballots come with the map-vote table (the
    // map-list index each player id voted for, 256 entries), a result without.
    virtual void showVoteMessage(const VoteStruct&, const unsigned char*) {}
    // The spawn screen's: the score board opened for it (and whether it was), the score board and the map vote
    // holding the mouse pointer, and their lists rebuilt at their next paint.
    virtual void spawnScoreBoard(bool) {}
    virtual bool getSpawnScoreBoard() { return false; }
    virtual bool getScoreboardMousePointerEnabled() { return false; }
    virtual void refreshScoreboard() {}
    virtual bool getSpawnMapVote() { return false; }
    virtual bool getMapVoteMousePointerEnabled() { return false; }
    virtual void refreshMapVote() {}
    // The ended game's: the soldier, vehicle and weapon displays hidden, the score element's map switch, and
    // the score element's values refreshed.
    virtual void hideSoldierVehicleAndWeapon() {}
    virtual void setScoreShowMap(bool) {}
    virtual void outputScore() {}
    // The crosshair element; null while the HUD has none.
    virtual IHudCrossHair* getHudCrossHair() { return nullptr; }

protected:
    ~IHudManager() = default;
};

// Null without a HUD (the server program, before the menus exist).
extern IHudManager* hudManager;

}  // namespace quor::gw
