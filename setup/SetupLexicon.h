#pragma once
// The setup tool's texts ("lexiconDS.dat", read through the file manager) and the official map and weapon
// names of the matchmaking statistics.
#include "core/SmartPtr.h"
#include "tools/admin/ExcelLexicon.h"

#include <map>
#include <string>

namespace tarvos::setup {

class SetupLexicon {
public:
    SetupLexicon();
    // One language of the file; false (and every text its key) when it cannot load.
    bool load(const std::string& fileName, const std::string& language);
    // The key's text; the key itself when the lexicon lacks it.
    std::string text(const std::string& key) const;

private:
    quor::tal2::SmartPtr<quor::tal2::tool::ExcelLexicon> mLexicon;
};

// The tool's one lexicon.
SetupLexicon& excelLexicon();

}  // namespace tarvos::setup

namespace quor::matchmaking {

class StatsIdentifiers {
public:
    StatsIdentifiers();
    // The official number of a map name in any case; -1 for any other name.
    int translateMap(const std::string& name) const;
    int weaponId(const std::string& name) const;
    int weaponEndId() const { return m_weaponEndId; }

private:
    std::map<std::string, int> m_weapons;
    int m_weaponEndId = 0;
    std::map<std::string, int> m_mapIds;
};

const StatsIdentifiers& statsIdents();

}  // namespace quor::matchmaking
