#pragma once
// The world's objects with their networkables, for the fuzz targets of the object networkable kinds and
// for their seeds: the engine started once through the game's module table (with the kinds, the networkable
// pools and the info manager), a template per kind named after it (a mobile, armoured simple object; a
// scout-camera projectile; a bundle on all three axes; a spring and an engine on a cart; a timer objective;
// a free camera; an item; a kit holding one; a weapon of 30-round magazines; a control point; a mobile,
// armoured soldier with an active kit part), an animation state machine of four states, and infos of every
// prediction mode that a script defined.
#include "world/api/IObject.h"

#include <cstdint>
#include <string>

namespace tarvos::fuzz {

inline constexpr const char* kObjectNetworkableKinds[] = {"simple_object", "projectile", "rotational_bundle", "spring",
    "engine", "objective", "free_camera", "item", "kit", "firearms", "control_point", "soldier"};

// What the first byte of an input asks of the client: bits 0 and 1 the prediction mode (none, linear,
// cubic, physics), bit 2 keeping local extras, bit 3 full precision, bit 4 a reset with the first update,
// bit 5 updates against the client's own baseline, bit 6 no animation state machine.
struct ClientMode {
    explicit ClientMode(std::uint8_t byte) : byte(byte) {}
    int predictionMode() const { return byte & 3; }
    bool keepLocalExtras() const { return (byte & 4) != 0; }
    bool fullPrecision() const { return (byte & 8) != 0; }
    bool reset() const { return (byte & 16) != 0; }
    bool baseline() const { return (byte & 32) != 0; }
    bool withoutMachine() const { return (byte & 64) != 0; }
    std::uint8_t byte;
};

class ObjectNetworkables {
public:
    // Started on first use and never shut down.
    static ObjectNetworkables& get();

    // A new object of the kind, initialised, with its networkable set up as the mode says; the spring and
    // the engine sit on a cart. The animation state machine is there unless the mode says otherwise.
    quor::tal2::world::IObject* make(const std::string& kind, ClientMode mode);
    // Removes the object with everything it belongs to.
    static void remove(quor::tal2::world::IObject* object);

private:
    ObjectNetworkables();
};

}  // namespace tarvos::fuzz
