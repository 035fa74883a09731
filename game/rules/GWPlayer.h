#pragma once
// GWPlayer: the game's player. Every human, remote and computer player of a game is one. It is the
// world's player for the player manager (its vehicle, camera and input), writes itself back as console
// lines, and is a networkable whose state the server replicates to every client: team, kit, spawn group,
// the round counters, ping, respawn time, flag carrying, firing, medic calls and the camera's view mode.
// It keeps per-weapon and per-vehicle statistics, the objects whose network state it owns, and writes a
// campaign mission's statistics file.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IGWPlayer.h"
#include "game/rules/PlayerBaseline.h"
#include "rend/api/IRenderView.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/INetworkable.h"
#include "world/api/IPlayer.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace quor::tal2::world {
class IPlayerObject;
}

namespace quor::gw {

class ActionBuffer;

inline constexpr unsigned int CID_GWPlayer = 50154;

class GWPlayer : public quor::tal2::RefCounted<quor::tal2::world::IPlayer, quor::tal2::world::IConsoleSaveable,
                     quor::tal2::world::INetworkable>,
                 public IGWPlayer {
public:
    using IObject = quor::tal2::world::IObject;
    using IPlayer = quor::tal2::world::IPlayer;
    using PlayerFlags = quor::tal2::Flag32Bits<IPlayer>;
    // Template id to count.
    using StatMap = std::map<unsigned int, unsigned short>;

    // No aggregation.
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);

    GWPlayer();

    // The player answers IBase and IPlayer, its networkable part the networkable's id; nothing else.
    quor::tal2::IBase* queryInterface(unsigned int iid) override;

    unsigned int getClassID() const override { return CID_GWPlayer; }
    // Refused (nothing changes) when any player already has the name, this one included.
    void setName(const std::string& name) override;
    const std::string& getName() const override { return mName; }
    void setFlags(const PlayerFlags& flags) override { mFlags = flags.applyTo(mFlags); }
    bool testFlags(const PlayerFlags& flags) const override { return flags.test(mFlags); }
    unsigned int updateFlags(unsigned int value, const PlayerFlags& flags) const { return flags.applyTo(value); }
    void handleUpdate(float, unsigned int) override {}
    quor::tal2::world::UpdateFreqencyType getUpdateFrequencyType() const override { return mUpdateFrequencyType; }
    void setUpdateFrequencyType(quor::tal2::world::UpdateFreqencyType type) override { mUpdateFrequencyType = type; }
    // Hands the input to the vehicle; with mouse look on, the vehicle's own turning or the looking is
    // zeroed first.
    void handleInput(const quor::tal2::io::PlayerInput& input, float timeStep) override;
    quor::tal2::world::ICameraObject* getCamera() override { return mCamera; }
    IObject* getVehicle() override { return mVehicle; }
    // Leaves the old vehicle (messages 5, 3), enters the new one (2, 4) and takes its objects over.
    bool setVehicle(IObject* object, int inputId) override;
    int getInputId() const override { return mInputId; }
    int getId() const override { return mId; }
    // Only while the player has no id (-1).
    void setId(int id) override;
    void setIsRemote(bool remote) override { mIsRemote = remote; }
    bool getIsRemote() override { return mIsRemote; }
    void setIsAIPlayer(bool ai) override { mIsAIPlayer = ai; }
    bool getIsAIPlayer() override { return mIsAIPlayer; }
    IGWPlayer* getGamePlayer() override { return this; }
    void setCamera(quor::tal2::world::ICameraObject* camera) override { mCamera = camera; }
    // "GWPlayer.create <class> <name>", then the ai and network flag lines; one write.
    bool makeScript(quor::tal2::io::IStream* stream) override;

    // The networkable part.
    bool init(IObject*) override { return initBaselines(); }
    void updateStateMask(unsigned int* mask) override;
    bool getNetUpdate(quor::tal2::io::BitStream& stream, quor::tal2::world::BaseLineData*, unsigned int mask, int,
        bool) override;
    bool setNetUpdate(quor::tal2::io::BitStream& stream, float time, bool reset, quor::tal2::world::BaseLineData*,
        bool) override;
    int getMinimumBitSize() const override { return 48; }
    // Read by the network statistics once per frame, which reset it.
    static unsigned int m_bitsReadThisFrame;

    // IGWPlayer.
    int getTeam() override { return mTeam; }
    bool getIsAlive() override { return mIsAlive; }
    int getScore() override { return mRound[kScore]; }
    int getKills() override { return mRound[kKills]; }
    int getDeaths() override { return mRound[kDeaths]; }
    bool getIsConnected() override { return mIsConnected; }
    double getConnectionTime() override { return mConnectTime; }
    int getReturnObjectId() override { return mReturnObjectId; }
    GWPlayer* asGWPlayer() override { return this; }
    bool getCarriesFlag() override { return mCarriesFlag; }
    void setCarriesFlag(bool carries) override { mCarriesFlag = carries; }
    int getPing() override { return mPing; }
    void setReturnObjectId(int id) { mReturnObjectId = id; }

    void setDefaultVehicle(quor::tal2::world::IPlayerObject* object) { mDefaultVehicle = object; }
    // The player's soldier, also while it rides a vehicle.
    IObject* getDefaultVehicle() override;
    // The control object above it takes this player in; the object is stored either way.
    void setDefaultCamera(quor::tal2::world::IPlayerObject* object);
    quor::tal2::world::IPlayerObject* getDefaultCamera() override { return mDefaultCamera; }
    // The view the player's frame is drawn into (a remote player's and a bot's serve its sensing); held.
    void setRenderView(quor::tal2::rend::IRenderView* view) { mRenderView.share(view); }
    quor::tal2::rend::IRenderView* getRenderView() override { return mRenderView.get(); }
    void setSpawnGroup(int group) override { mSpawnGroup = group; }
    int getSpawnGroup() const override { return mSpawnGroup; }
    void setKit(int kit) override { mKit = kit; }
    int getKit() const override { return mKit; }
    void setTeam(int team) override;
    void setIsAlive(bool alive) { mIsAlive = alive; }
    void setSpawnTemplateName(const std::string& name) { mSpawnTemplateName = name; }
    const std::string& getSpawnTemplateName() const { return mSpawnTemplateName; }
    void setIsConnected(bool connected);
    // Switching on needs the menus' local player on this player's team.
    void setCallForMedic(bool on);
    bool getCallForMedic() override { return mCallForMedic; }
    double getCallForMedicTime() const { return mCallForMedicTime; }
    void setCallForEngineer(bool on);
    bool getCallForEngineer() override { return mCallForEngineer; }
    double getCallForEngineerTime() const { return mCallForEngineerTime; }
    float getNameTagVisibility() override { return mNameTagVisibility; }
    void setNameTagVisibility(float visibility) override { mNameTagVisibility = visibility; }
    float getNameTagAimTime() override { return mNameTagAimTime; }
    void setNameTagAimTime(float seconds) override { mNameTagAimTime = seconds; }
    // The armour of the vehicle; -1 without one.
    void setVehicleHp(float hitPoints);
    float getVehicleHp();

    // Statistics: each add counts one in the round map and in the total map.
    void addVehicleDestroyed(unsigned int templateId);
    void addBulletsFired(unsigned int templateId) override;
    void addBulletsGivingDamage(unsigned int templateId);
    const StatMap& getVehicleDestroyed() const { return mRoundStats[kVehiclesDestroyed]; }
    const StatMap& getBulletsFired() const { return mRoundStats[kBulletsFired]; }
    int getBulletsFiredCount(unsigned int templateId) const override;
    const StatMap& getBulletsGivingDamage() const { return mRoundStats[kBulletsGivingDamage]; }
    const StatMap& getTotBulletsFired() const { return mTotalStats[kBulletsFired]; }
    const StatMap& getTotVehicleDestroyed() const { return mTotalStats[kVehiclesDestroyed]; }
    const StatMap& getTotBulletsGivingDamage() const { return mTotalStats[kBulletsGivingDamage]; }
    void setVehicleDestroyed(unsigned int templateId, unsigned short count);
    void setBulletsFired(unsigned int templateId, unsigned short count);
    void setBulletsGivingDamage(unsigned int templateId, unsigned short count);
    void setTotVehicleDestroyed(unsigned int templateId, unsigned short count);
    void setTotBulletsFired(unsigned int templateId, unsigned short count);
    void setTotBulletsGivingDamage(unsigned int templateId, unsigned short count);
    // Writes "save/<profile>/<campaign>/<name>.con" below the settings folder; false (and reported) for
    // a part that is empty, absolute or leaves its folder, and when the file cannot be written.
    bool saveStats(const std::string& profile, int campaignNumber, const std::string& name);
    // The round counters, maps and timers back to their start; totals and places stay.
    void resetStats();
    void debugStats() {}
    // Counts the special event timer down.
    void update(float timeStep);
    // The player's queue of actions; null when it could not be made.
    ActionBuffer* getActionBuffer() const { return mActionBuffer.get(); }
    bool queueInput(const quor::tal2::io::PlayerInput& input) override;

    // The objects whose network state this player owns.
    void clearObjectList();
    void buildObjectList(IObject* object, int inputId);
    const std::list<IObject*>& getObjectList() const { return mOwnedObjects; }

    // Round counters by index (deaths ... score), and the replicated members the server writes.
    enum Counter { kDeaths, kKills, kCaptures, kDefences, kObjectives, kObjectiveTKs, kAttacks, kTKs, kScore };
    int getRoundCounter(Counter c) const { return mRound[c]; }
    void setRoundCounter(Counter c, int value) { mRound[c] = value; }
    int getTotalCounter(Counter c) const { return mTotal[c]; }
    void setTotalCounter(Counter c, int value) { mTotal[c] = value; }
    // The round-end places (first, second, third) the player took.
    const std::array<int, 3>& getPlaces() const { return mPlaces; }
    void setPlaces(const std::array<int, 3>& places) { mPlaces = places; }
    void addPlace(int place) { ++mPlaces[place]; }
    void setPing(int milliseconds) { mPing = milliseconds; }
    float getRespawnTime() const { return mRespawnTime; }
    void setRespawnTime(float seconds) { mRespawnTime = seconds; }
    float getTimeLeftOutsideArea() const { return mTimeLeftOutsideArea; }
    void setTimeLeftOutsideArea(float seconds) { mTimeLeftOutsideArea = seconds; }
    float getSpecialEventTimer() const { return mSpecialEventTimer; }
    void setSpecialEventTimer(float seconds) { mSpecialEventTimer = seconds; }
    double getLastTriggerTime() const { return mLastTriggerTime; }
    void setLastTriggerTime(double time) { mLastTriggerTime = time; }
    float getLastEntryPointTime() const { return mLastEntryPointTime; }
    void setLastEntryPointTime(float time) { mLastEntryPointTime = time; }
    // How long the HUD still shows the hit indicator (seconds).
    float getHitIndicationTime() const { return mHitIndicationTime; }
    void setHitIndicationTime(float seconds) { mHitIndicationTime = seconds; }
    // The server's tick applied this player's input; its physics and collision pass follow.
    bool getInputApplied() const { return mInputApplied; }
    void setInputApplied(bool applied) { mInputApplied = applied; }
    bool getFiring() const { return mFiring; }
    void setFiring(bool firing) { mFiring = firing; }
    bool getAltFiring() const { return mAltFiring; }
    void setAltFiring(bool firing) { mAltFiring = firing; }
    // Team kills: the count the kick limit reads, those still to be served as spawn delay, and who last
    // team-killed this player (low byte; bit 8: counted in the killer's pending ones; -1: none).
    int getTeamKillCount() const { return mTeamKillCount; }
    void setTeamKillCount(int count) { mTeamKillCount = count; }
    int getPendingTeamKills() const { return mPendingTeamKills; }
    void setPendingTeamKills(int count) { mPendingTeamKills = count; }
    int getTeamKillerRecord() const { return mTeamKillerRecord; }
    void setTeamKillerRecord(int record) { mTeamKillerRecord = record; }
    bool getShowScoreBoard() const { return mShowScoreBoard; }
    void setShowScoreBoard(bool show) { mShowScoreBoard = show; }
    // The vehicle a vehicle projectile took the player out of (object id, -1: none) and the world time.
    void setVehicleLeft(int objectId, double worldTime) override {
        mVehicleLeftId = objectId;
        mVehicleLeftTime = worldTime;
    }
    // The client's vehicle changes: the object id of the vehicle last left (-1 again after the next entry),
    // and of the vehicle whose weapon fired the object the player entered (-1: none).
    int getLastVehicleId() const { return mLastVehicleId; }
    void setLastVehicleId(int objectId) { mLastVehicleId = objectId; }
    int getCameFromVehicleId() const { return mCameFromVehicleId; }
    void setCameFromVehicleId(int objectId) { mCameFromVehicleId = objectId; }
    void setStatsChallengeResponse(const std::string& response) { mStatsChallengeResponse = response; }
    // Sent to the client when the player is kicked (empty unless set).
    const std::string& getKickMessage() const { return mKickMessage; }
    void setKickMessage(const std::string& message) { mKickMessage = message; }
    // The exact-clock time the player last started a vote of each kind (0: never).
    double getLastVoteStartTime(int type) const { return mLastVoteStartTime[type]; }
    void setLastVoteStartTime(int type, double time) { mLastVoteStartTime[type] = time; }

    const PlayerBaseline& currentBaseline() const { return mBaselines[mCurrent]; }
    int getBaselineCount() const { return mCount; }
    int getOldestBaseline() const { return mOldest; }
    int getCurrentBaseline() const { return mCurrent; }

protected:
    ~GWPlayer() override;

private:
    enum Stat { kVehiclesDestroyed, kBulletsFired, kBulletsGivingDamage };

    bool initBaselines();
    void fillBaseline(PlayerBaseline& baseline) const;
    void applyBaseline(const PlayerBaseline& baseline);
    void changeVehicle(IObject* object, int inputId);
    void addStat(Stat stat, unsigned int templateId);

    unsigned int mFlags = 0;
    std::string mName;
    IObject* mVehicle = nullptr;
    quor::tal2::world::ICameraObject* mCamera = nullptr;
    int mInputId = -1;
    int mId = -1;
    int mReturnObjectId = -1;
    quor::tal2::world::UpdateFreqencyType mUpdateFrequencyType{};
    std::string mSpawnTemplateName;
    quor::tal2::world::IPlayerObject* mDefaultVehicle = nullptr;
    quor::tal2::world::IPlayerObject* mDefaultCamera = nullptr;
    bool mIsAIPlayer = false;
    bool mIsAlive = false;
    int mTeam = -1;
    int mKit = 0;
    int mSpawnGroup = 0;
    std::array<int, 9> mRound{};
    std::array<StatMap, 3> mRoundStats;
    std::array<int, 9> mTotal{};
    std::array<StatMap, 3> mTotalStats;
    std::list<IObject*> mOwnedObjects;
    bool mIsRemote = false;
    bool mCallForMedic = false;
    double mCallForMedicTime = -1.0;
    bool mCallForEngineer = false;
    double mCallForEngineerTime = -1.0;
    bool mIsConnected = false;
    double mConnectTime = -1.0;
    float mNameTagVisibility = 0.0f;
    float mNameTagAimTime = 0.0f;
    // The baseline ring: 16 entries, the count held, the current and the oldest index.
    std::unique_ptr<PlayerBaseline[]> mBaselines;
    int mCount = 0;
    int mCurrent = 0;
    int mOldest = 0;
    bool mFirstUpdate = true;
    std::unique_ptr<ActionBuffer> mActionBuffer;
    quor::tal2::SmartPtr<quor::tal2::rend::IRenderView> mRenderView;
    std::array<int, 3> mPlaces{};
    int mPing = 0;
    float mRespawnTime = -1.0f;
    float mTimeLeftOutsideArea = 0.0f;
    float mTimeLeftOutsideAreaCompanion = 0.0f;
    float mSpecialEventTimer = 0.0f;
    double mLastTriggerTime = -99999.0;
    float mLastEntryPointTime = -99999.0f;
    float mHitIndicationTime = 0.0f;
    bool mCarriesFlag = false;
    bool mInputApplied = false;
    bool mFiring = false;
    bool mAltFiring = false;
    int mTeamKillCount = 0;
    int mPendingTeamKills = 0;
    int mTeamKillerRecord = -1;
    bool mShowScoreBoard = false;
    int mVehicleLeftId = -1;
    double mVehicleLeftTime = -1.0;
    int mLastVehicleId = -1;
    int mCameFromVehicleId = -1;
    std::string mStatsChallengeResponse;
    std::string mStatsChallengeExtra;
    std::string mKickMessage;
    std::array<double, 3> mLastVoteStartTime{};
};

// The game player behind a world player; null for null and for other players.
GWPlayer* asGWPlayer(quor::tal2::world::IPlayer* player);
// A profile or level name that can stand as one folder or file name of a save path: not empty, without a
// path separator, a drive's colon or "..".
bool isPlainPart(const std::string& part);

}  // namespace quor::gw
