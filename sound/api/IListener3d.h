#pragma once
// The sound device's one 3D listener: where sounds are heard from, how it moves and the three factors of
// distance, roll-off and doppler. Settings are deferred until update commits them to the sound buffers.
#include "core/Vector.h"
#include "sound/api/IDriver.h"

namespace quor::tarn {

using quor::tal2::Vec3;

class IListener3d {
public:
    virtual ~IListener3d() = default;

    // Obtains the listener interface of the driver's primary buffer; false when that fails.
    virtual bool initialize() = 0;
    // Each stores the value and passes it on deferred; nothing for an unchanged value.
    virtual void setDopplerFactor(float factor) = 0;
    virtual void setDistanceFactor(float factor) = 0;
    virtual void setRollOffFactor(float factor) = 0;
    virtual void setPosition(const Vec3& position) = 0;
    virtual void setVelocity(const Vec3& velocity) = 0;
    virtual void setOrientation(const Vec3& front, const Vec3& top) = 0;
    virtual float getDopplerFactor() = 0;
    virtual float getDistanceFactor() = 0;
    virtual float getRollOffFactor() = 0;
    virtual void getOrientation(Vec3& front, Vec3& top) = 0;
    virtual Vec3 getPosition() = 0;
    virtual Vec3 getVelocity() = 0;
    // Commits the deferred settings.
    virtual void update() = 0;

    // Makes the driver's listener when none exists; true when one exists afterwards.
    static bool create();
    // Deletes the device listener.
    static void release();

    // The one device listener, null while there is none.
    static IListener3d* m_listener;
};

inline bool IListener3d::create() {
    if (!m_listener && IDriver::m_driver)
        m_listener = IDriver::m_driver->createListener3d();
    return m_listener != nullptr;
}

inline void IListener3d::release() {
    delete m_listener;
    m_listener = nullptr;
}

}  // namespace quor::tarn
