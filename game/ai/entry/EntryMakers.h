#pragma once
// Hands the AI console the makers of the vehicle entries built so far, by class name; a maker already
// registered under a name (a test's) is kept.
namespace quor::gw::ai {

void addVehicleEntryMakers();

}  // namespace quor::gw::ai
