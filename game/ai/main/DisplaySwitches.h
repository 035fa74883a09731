#pragma once
// What the AI's debug displays show, switched from the console: the bots' urgencies, blocks and spawn
// lines, the strategies, the render side's strategic statistics and the strategic areas. The server program
// keeps the switches although it draws nothing.
namespace quor::gw::ai {

class DisplaySwitches {
public:
    void setShowBotUrgencies(bool on) { mBotUrgencies = on; }
    bool getShowBotUrgencies() const { return mBotUrgencies; }
    void setShowStrategies(bool on) { mStrategies = on; }
    bool getShowStrategies() const { return mStrategies; }
    void setShowSAIStats(bool on) { mSAIStats = on; }
    bool getShowSAIStats() const { return mSAIStats; }
    void setShowBotStats(bool on) { mBotStats = on; }
    bool getShowBotStats() const { return mBotStats; }
    void setShowStrategicAreas(bool on) { mStrategicAreas = on; }
    bool getShowStrategicAreas() const { return mStrategicAreas; }
    void setShowBotSpawnCoord(bool on) { mBotSpawnCoord = on; }
    bool getShowBotSpawnCoord() const { return mBotSpawnCoord; }

    // Every switch but the spawn lines.
    void showAll(bool on) { mBotUrgencies = mStrategies = mSAIStats = mBotStats = mStrategicAreas = on; }
    void showStrategic(bool on) { mStrategies = mSAIStats = mStrategicAreas = on; }
    void showBot(bool on) { mBotUrgencies = mBotStats = on; }

private:
    bool mBotUrgencies = false;
    bool mStrategies = true;
    bool mSAIStats = false;
    bool mBotStats = true;
    bool mStrategicAreas = true;
    bool mBotSpawnCoord = false;
};

}  // namespace quor::gw::ai
