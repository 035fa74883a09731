#pragma once
// What the vehicle rating, the vehicle-change behaviours and generators and the medic read of a record's AI
// object: its unit, mobile and control-info parts with their templates, its primary object and its
// secondary positions as a side knows them, and the bot's soldier. Every answer is null, false or -1 where
// the part, template or record is missing.
#include "core/Vector.h"
#include "game/ai/api/InformationType.h"

#include <vector>

namespace quor::gw::ai {

class AIObjectControlInfo;
class AIObjectMobile;
class AIObjectPhysical;
class AIObjectUnit;
class AITemplateUnit;
class Bot;
class IAIMobileTemplate;
class Information;

inline constexpr unsigned int kNoHandle = 0xFFFFFFFFu;
// The least dot product of an upright object's up axis with the ground normal (45 degrees, as written).
inline constexpr float kUprightDot = 0.7071f;

bool hasType(Information* record, InformationType type);
AIObjectUnit* unitPartOf(Information* record);
AIObjectMobile* mobilePartOf(Information* record);
AIObjectPhysical* physicalPartOf(Information* record);
AIObjectControlInfo* controlInfoPartOf(Information* record);
// The unit part's template when it is a unit template with the flags; null otherwise.
AITemplateUnit* unitTemplateOf(Information* record);
IAIMobileTemplate* mobileTemplateOf(Information* record);
float maxSpeedOf(Information* record);
bool unitOccupied(Information* record);
bool usesNoPathfinding(Information* record);
// Whether the record's object is a primary one (a record without object counts as primary).
bool isPrimaryRecord(Information* record);
// The handle of the record's primary object for the side (the record's own object's when it is primary);
// kNoHandle without one.
unsigned int primaryHandleOf(Information* record, int side);
// The handles of the primary's secondary positions in their order, up to the first one without object.
std::vector<unsigned int> secondaryHandlesOf(Information* primary, int side);
// The side's handle of the bot's soldier; kNoHandle without player or soldier.
unsigned int soldierHandleOf(Bot* bot);
// Whether v normalises (a squared length of at least the epsilon); v is normalised then.
bool normaliseDirection(quor::tal2::Vec3& v);
// Whether (x, z) is usable on the vehicle's path map; vehicle -1, or no path finding, allows every place.
bool validCell(int vehicle, float x, float z);
// The information's up axis dotted with the terrain normal at its position.
float uprightness(Information* record);
// The side's record of the first secondary object of the record's object (a vehicle's gun seat); null
// without one.
Information* firstSecondaryRecordOf(Information* record, int side);

}  // namespace quor::gw::ai
