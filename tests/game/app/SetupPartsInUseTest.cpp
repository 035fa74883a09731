// The application's parts in use: the given parts stay, the application object's own take only the places left
// empty, and where no part is (the server program has no render setup) the program's defaults answer.
#include "game/app/SetupPartsInUse.h"
#include "tests/fakes/FakeSetupParts.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

TEST(SetupPartsInUse, TheGivenPartsStayAndTheOwnTakeOnlyTheEmptyPlaces) {
    CallLog log;
    FakeSetupLoop givenLoop{log}, ownLoop{log};
    FakeSetupMapList givenMapList{log}, ownMapList{log};
    FakeSetupContent ownContent{log};
    FakeRenderSetup ownRender{log};
    quor::gw::SetupParts given;
    given.loop = &givenLoop;
    given.mapList = &givenMapList;
    quor::gw::SetupPartsInUse parts(given);
    quor::gw::SetupParts own;
    own.loop = &ownLoop;
    own.mapList = &ownMapList;
    own.content = &ownContent;
    own.renderSetup = &ownRender;
    parts.fillEmpty(own);
    EXPECT_EQ(parts.loop(), &givenLoop);
    EXPECT_EQ(parts.mapList(), &givenMapList);
    EXPECT_EQ(parts.content(), &ownContent);
    EXPECT_EQ(parts.renderSetup(), &ownRender);
    EXPECT_EQ(parts.serverSettings(), nullptr) << "an empty place the own parts leave empty stays so";
}

TEST(SetupPartsInUse, WithoutPartsTheProgramsDefaultsAnswerAndTheCallsDoNothing) {
    const quor::gw::SetupPartsInUse none{quor::gw::SetupParts()};
    EXPECT_EQ(none.window(), nullptr);
    EXPECT_FALSE(none.hasFocus());
    EXPECT_EQ(none.getMipMapBias(), 0.0f);
    EXPECT_EQ(none.getMipFilter(), 2u) << "linear filtering";
    EXPECT_EQ(none.getMapId(), "");
    EXPECT_EQ(none.getLanguage(), "");
    EXPECT_FALSE(none.worldLoaded());
    EXPECT_EQ(none.getServerContentCheck(), 0);
    EXPECT_FALSE(none.saveServerSettings(quor::gw::ServerSettings()));
    EXPECT_FALSE(none.getServerHosted());
    none.handleWinMessages();
    none.handleInGameWinMessages();
    none.toggleGamePause(true);
    none.loadArchives("mod");
    none.loadAdminSettings();
    none.setAdminEnableRemoteAdminPassword("secret");
    none.setAdminEnableRemoteAdmin(true);
}

}  // namespace
}  // namespace tarvos::test
