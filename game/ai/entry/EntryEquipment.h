#pragma once
// What the move entries do with the equipment a bot uses: find its information record, test for the views
// they read, and wake its physics (the driving entries) or put it to sleep (the entries that place a distant
// bot's vehicle themselves).
namespace quor::gw::ai {

class BAPCondition;
class Bot;
class Information;

// The record of the bot's current equipment; null without a bot or when the handle does not resolve.
Information* botEquipment(Bot* bot);
// Whether the record has every view whose type bit is in the mask (bit 1 << view type).
bool hasViews(Information* record, unsigned int viewMask);
// Wakes the object's physics when it sleeps, for the record's side.
void wakePhysics(Information* record);
// Puts the object's physics to sleep when it is awake, for the object's side.
void sleepPhysics(Information* record);
// False for a missing condition.
bool conditionHolds(BAPCondition* condition, Bot* bot);

}  // namespace quor::gw::ai
