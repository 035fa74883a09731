#pragma once
// Menu data that shows one cell of a player information table as text (a number, a name or a picture file name
// for a picture node), by row and column; the team form counts rows within one team. The cell keeps the table's
// text it fetched last, or a text set into it until it fetches again.
#include <string>

#include "menu/Data.h"

namespace quor::vyne {

class GwPlayerInfoData;

class GwPlayerInfoStringData : public Data {
    VYNE_CLASS(GwPlayerInfoStringData)

public:
    explicit GwPlayerInfoStringData(const char* name = nullptr) : Data(name) {}

    // After a stream with a table: a fetched text is dropped, to be fetched at the next character read, and an
    // empty one is fetched now. Without a table the text is empty.
    bool onStream(System& system, Stream& stream) override;
    bool set(System& system, const char* text) override;
    // Seven fraction digits.
    bool set(System& system, float value) override;
    float value(System& system) override;
    // Fetches first while the fetched text is empty; 0 without a cell text.
    int character(System& system, int position) override;

    // The text the table answers for the cell now.
    virtual std::string fetchText() const;

    std::string cachedText;
    GwPlayerInfoData* playerInfo = nullptr;
    int row = 0;
    int column = 0;

protected:
    enum class Shown { None, Cached, Owned };

    bool streamCell(System& system, Stream& stream, int* team);
    void fetch();
    void afterStream(bool fetchNow);

private:
    // What the cell shows: nothing, the cached text or its own copy of a set text.
    Shown mShown = Shown::None;
    std::string mOwned;
};

class GwPlayerInfoStringTeamData : public GwPlayerInfoStringData {
    VYNE_CLASS(GwPlayerInfoStringTeamData)

public:
    using GwPlayerInfoStringData::GwPlayerInfoStringData;
    // Fetches after every stream with a table.
    bool onStream(System& system, Stream& stream) override;
    std::string fetchText() const override;

    int team = 1;
};

}  // namespace quor::vyne
