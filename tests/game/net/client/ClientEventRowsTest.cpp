// The game client's event rows: one handler per event type, each type within the wire's 7 bits, so that no row
// hides another and the lookup by type reaches every row.
#include "game/net/client/ClientEventRows.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvos::test {
namespace {

using quor::gw::ClientEventRow;

TEST(ClientEventRows, EachTypeHasOneHandlerWithinTheWiresSevenBits) {
    std::set<int> types;
    for (const auto& rows : {quor::gw::clientSessionEventRows(), quor::gw::clientWorldEventRows()})
        for (const ClientEventRow& row : rows) {
            const int type = static_cast<int>(row.type);
            EXPECT_TRUE(types.insert(type).second) << "a second row for type " << type;
            EXPECT_GE(type, 0);
            EXPECT_LT(type, 128);
            EXPECT_NE(row.handle, nullptr) << "type " << type;
        }
    EXPECT_TRUE(types.count(static_cast<int>(quor::gw::GameEventType::CreatePlayerEvent)));
    EXPECT_FALSE(types.count(static_cast<int>(quor::gw::GameEventType::AckEvent))) << "the client's own event";
}

}  // namespace
}  // namespace tarvos::test
