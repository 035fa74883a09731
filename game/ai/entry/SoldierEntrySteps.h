#pragma once
// The steps the soldier entries share: the soldier the bot is (its equipment record), its physics switched
// on for the entries that steer through the input record and off for those that place it themselves, its
// mobile template, the pose its move wants and how fast each pose walks.
#include "core/Matrix4.h"
#include "game/ai/api/AIEnums.h"

namespace quor::gw::ai {

class AIObject;
class BAPAComponentSoldierPose;
class BAPCondition;
class Bot;
class IAIMobileTemplate;
class Information;

// The record of the bot's current equipment; null when the handle is 0 or stale.
Information* soldierRecordOf(Bot* bot);

// What a soldier entry needs beyond the soldier's AI object.
enum SoldierNeeds : unsigned int { SNObject = 0, SNMobileView = 1, SNInput = 2 };
// The first steps of every soldier move: its break condition ends it (ok, finished; null); else finished is
// false and the soldier returned, or, for a bot without a soldier or without what the entry needs, null with
// the move failed (ok false, finished).
Information* beginSoldierMove(BAPCondition* breakCondition, Bot* bot, unsigned int needs, bool& ok, bool& finished);
// A null condition never holds.
bool statementConditionHolds(BAPCondition* condition, Bot* bot);
// Wakes or puts to sleep the physics of the record's object, for the record's side.
void wakeSoldierPhysics(Information* soldier);
void sleepSoldierPhysics(Information* soldier);
// The template of the object's mobile part; null without one.
IAIMobileTemplate* soldierMobileTemplate(Information* soldier);
float soldierMaxSpeed(Information* soldier);
// The pose the component chooses now for a soldier under that much fire, read with the area value given
// (the control or the security of the bot's place).
SoldierPose soldierWantedPose(BAPAComponentSoldierPose& pose, Information* soldier, float fire, float area);
// The pose a moving soldier wants: from the strength of its attackers and the control of its area.
SoldierPose soldierMovePose(BAPAComponentSoldierPose& pose, Bot* bot, Information* soldier);
// The share of the maximum speed a soldier walks at in the pose: standing 1, crouching 0.5, lying 0.25,
// anything else 0.
float poseSpeedFactor(int pose);
// The bot's camera transformation; the identity without a player.
quor::tal2::Mat4 soldierViewOf(Bot* bot);

}  // namespace quor::gw::ai
