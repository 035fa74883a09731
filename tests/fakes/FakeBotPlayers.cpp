// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotPlayers.h"

namespace tarvos::test {

FakeBotGamePlayer::Body::Body() : CompositeObject(nullptr) {}
FakeBotGamePlayer::Body::~Body() = default;

FakeBotGamePlayer::CameraBody::CameraBody() : FakeCameraOf(nullptr) {}
FakeBotGamePlayer::CameraBody::~CameraBody() = default;

FakeBotGamePlayer::FakeBotGamePlayer(const std::string& name, int id, int team) : TeamPlayer(name, id, team) {
    renderView = view.get();
}

FakeBotGamePlayer::~FakeBotGamePlayer() {
    setSoldier(nullptr);
    setVehicle(nullptr);
}

}  // namespace tarvos::test
