#pragma once
// Seats and their cameras in the bots' small world: a one-seat vehicle placed by a transformation, real
// cameras of a seat below it (the first one added is the seat's active camera), and yaw turns built by hand
// (positive towards the right axis). The vehicles go with their trees when the test ends.
#include "core/SmartPtr.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "world/template/Camera.h"
#include "world/template/CameraTemplate.h"

#include <cmath>
#include <vector>

namespace tarvos::test {

class SeatWorld : public AIWorldTest {
protected:
    using Seat = VehicleOf<quor::tal2::world::CompositeObject>;
    using Camera = quor::tal2::world::Camera;
    using Mat4 = quor::tal2::Mat4;
    using Vec3 = quor::tal2::Vec3;

    ~SeatWorld() override {
        for (Seat* seat : mSeats) {
            seat->setComponent(quor::gw::ai::IID_IAIObject, nullptr);
            seat->cameras.clear();
            seat->immediateDestroy();
        }
    }

    // A turn of the degrees about the up axis, then the move.
    static Mat4 yawed(float degrees, const Vec3& at = Vec3(0, 0, 0)) {
        const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
        Mat4 m;
        m.set(Vec3(c, 0, -s), Vec3(0, 1, 0), Vec3(s, 0, c), at);
        return m;
    }
    Seat* seat(const Mat4& at = yawed(0), int pcoId = 0) {
        auto* made = new Seat(makeTemplate("seat"));
        made->pcoId = pcoId;
        made->setAbsoluteTransformation(at);
        mSeats.push_back(made);
        return made;
    }
    // A camera of the seat id below the seat, placed relative to it.
    Camera* camera(Seat* on, int cameraId, const Mat4& relative, int pcoId = 0) {
        quor::tal2::SmartPtr<quor::tal2::world::CameraTemplate> kind(new quor::tal2::world::CameraTemplate());
        kind->mPcoId = pcoId;
        kind->mCameraId = cameraId;
        auto* made = new Camera(kind.get());
        mCameraKinds.push_back(kind);
        on->addChild(made);
        made->setRelativeTransformation(relative);
        on->cameras.push_back(made);
        return made;
    }

private:
    std::vector<Seat*> mSeats;
    std::vector<quor::tal2::SmartPtr<quor::tal2::world::CameraTemplate>> mCameraKinds;
};

}  // namespace tarvos::test
