#pragma once
// The votes' pages over an in-memory menu system, with the root menu, the setup (its map list), the option
// pages (the key names) and a networked game faked, all writing to one log, and lexicon rows loaded for a
// case.
#include "core/Locale.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/HudReach.h"
#include "io/api/GamePath.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "tools/content/LexiconWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::vyne::test {

class VoteTest : public HudTest {
protected:
    VoteTest() {
        root.log = &log;
        game.networked = true;
    }
    ~VoteTest() override { tal2::locale.removeAllLexicon(); }

    // The English texts of the keys, until the case ends.
    void lexicon(const std::vector<std::pair<std::string, std::string>>& rows) {
        using tal2::tool::LexiconWriter;
        std::vector<LexiconWriter::Row> table = {LexiconWriter::row({"Key", "English"})};
        for (const auto& [key, english] : rows)
            table.push_back(LexiconWriter::row({key, english}));
        world.engine.disk().add("Lexicon/votes_case.dat", LexiconWriter(table).bytes());
        tal2::locale.setLocale(tal2::LocaleEnglish);
        tal2::locale.loadLexicon(*tal2::io::GamePath::confine("Lexicon/votes_case.dat"), false, false);
    }

    tarvos::test::CallLog log;
    tarvos::test::FakeGwMenu root;
    tarvos::test::FakeSetup setupFake;
    tarvos::test::FakeMenuPages pages{log};
    // The same fakes as the pages reach them.
    gw::SetupFrontEndHost host{setupFake};
    gw::menu::HudReach reach{&root, &host, &pages};
    tarvos::test::FakeGame game{log};
    tarvos::test::ScopedSlot<gw::IGame*> networkedSlot{gw::game, &game};
};

}  // namespace quor::vyne::test
