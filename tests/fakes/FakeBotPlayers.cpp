// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeBotPlayers.h"

namespace tarvos::test {

FakeBotGamePlayer::Body::~Body() = default;
FakeBotGamePlayer::CameraBody::~CameraBody() = default;

FakeBotGamePlayer::~FakeBotGamePlayer() {
    setSoldier(nullptr);
    setVehicle(nullptr);
}

}  // namespace tarvos::test
