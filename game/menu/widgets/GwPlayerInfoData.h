#pragma once
// A table of player information in the style of an end-of-match summary: a row per player with name, team,
// statistics, kit, medals and place, and the picture files that show medals, kits, places and team flags. The game
// has no operation that adds rows, so the table stays empty and every cell shows its empty form; tests fill it
// through appendPlayer. The node only holds a reference to a table.
#include <string>
#include <vector>

#include "menu/Data.h"
#include "menu/Node.h"

namespace quor::vyne {

struct PlayerInfo {
    std::string name;
    // 1 or 2: which set of pictures the record's medals and places take.
    int team = 0;
    int statistics[4] = {0, 0, 0, 0};
    int kit = 0;
    int gold = 0;
    int silver = 0;
    bool mark = false;
    unsigned char smallNumber = 0;
    int bronze = 0;
    PlayerInfo* next = nullptr;
    PlayerInfo* previous = nullptr;
    // Released with the record; nothing reads them.
    std::vector<std::string> texts;
    int place = 0;
    int flag = 0;
};

class GwPlayerInfoData : public Data {
    VYNE_CLASS(GwPlayerInfoData)

public:
    // A cell's text holds at most this many characters.
    static constexpr std::size_t kCellLength = 4095;
    static constexpr const char* kEmptyMedal = "Debriefing/medals/empty_8x8.tga";

    explicit GwPlayerInfoData(const char* name = nullptr) : Data(name) {}
    ~GwPlayerInfoData() override;
    GwPlayerInfoData(const GwPlayerInfoData&) = delete;
    GwPlayerInfoData& operator=(const GwPlayerInfoData&) = delete;

    // The table streams no fields and takes no values.
    bool onStream(System&, Stream&) override { return true; }
    bool set(System&, const char*) override { return true; }
    bool set(System&, float) override { return true; }
    float value(System&) override { return 1.0f; }
    // The table's own text is empty, so a node that shows it reaches its end.
    int character(System&, int) override { return 0; }

    // A copy of the record as the last row; for tests, since the game adds none.
    void appendPlayer(const PlayerInfo& record);
    // Takes out the first record of the name; later ones of the same name stay.
    void removePlayer(const std::string& name);
    int playerCount() const { return mCount; }

    // The text of a column of the row-th record (from 0), counting every record or only those of the team.
    std::string getString(int column, int row) const;
    std::string getString(int column, int row, int team) const;

    static const char* getMedalPicture(int column, const PlayerInfo& record);
    static const char* getKitPicture(int kit);
    static const char* getPlacePicture(int place, int team);
    static const char* getTeamFlagPicture(int flag);

private:
    static std::string cellText(int column, const PlayerInfo* record);

    PlayerInfo* mFirst = nullptr;
    PlayerInfo* mLast = nullptr;
    int mCount = 0;
};

class GwPlayerInfoNode : public Node {
    VYNE_CLASS(GwPlayerInfoNode)

public:
    bool onStream(System& system, Stream& stream) override;

    GwPlayerInfoData* playerInfo = nullptr;
};

}  // namespace quor::vyne
