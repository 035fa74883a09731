#pragma once
// The application's sound setup as the area objects meet it: it draws the lines of the area object
// constructed last.
namespace quor::tal2::world {
class IAreaObject;
}

namespace quor::gw {

class ISoundSetup {
public:
    // Null: none (the object went).
    virtual void setAreaObject(quor::tal2::world::IAreaObject* object) = 0;
    virtual quor::tal2::world::IAreaObject* getAreaObject() = 0;
    // How often per second the sound streams are updated; weapons decide on their firing sound at that rate.
    virtual float getStreamUpdateFrequency() { return 0.0f; }

protected:
    ~ISoundSetup() = default;
};

// Null in a program without one.
extern ISoundSetup* soundSetup;

}  // namespace quor::gw
