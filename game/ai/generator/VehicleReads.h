#pragma once
// What the plan generators read of the vehicle (or soldier) a bot controls: its record's position, its
// physical view's radius, its mobile template's top speed and its mobile view's speed, and the inputs of
// its control-info template. The reading refuses a vehicle that lacks a part the generator needs, so that a
// stale handle or a partial object never reaches a plan.
#include "core/Vector.h"

#include <cstdint>

namespace quor::gw::ai {

class Bot;
class Information;

// The parts beyond the mobile part with its template and the control-info part with its template, which
// every read needs.
enum VehicleNeeds : unsigned int {
    VNBody = 1,    // the physical view (radius)
    VNMotion = 2,  // the mobile view (current speed)
};

struct VehicleReads {
    Information* record = nullptr;
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    float radius = 0.0f;
    float topSpeed = 0.0f;
    float speed = 0.0f;
    std::uint64_t driveControls = 0;
    std::uint64_t lookControls = 0;
    // The vehicle looks independently of its steering: its drive turn input is not its look horizontal input.
    bool lookAhead = false;
};

// False, out untouched, when the bot's current equipment does not resolve or lacks a needed part.
bool readVehicle(Bot* bot, VehicleReads& out, unsigned int needs);

// A template's 32-bit control set as a statement's 64-bit mask: converted as a signed integer, so that bit 31
// also sets bits 32 to 63.
std::uint64_t widenControls(unsigned int controls);
// The drive inputs of the record's control-info template so widened; 0 without the template.
std::uint64_t driveControlsOf(Information* record);

}  // namespace quor::gw::ai
