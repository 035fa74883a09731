#include "world/game/firearms/FireArms.h"

namespace quor::tal2::world {

FireArms::FireArms(const FireArmsTemplate* t) : AnimatedBundle(t), mTemplate(t) {}

FireArms::~FireArms() = default;

IBase* FireArms::queryInterface(unsigned int iid) { return AnimatedBundle::queryInterface(iid); }

void FireArms::updateDeviation(bool) {}

}  // namespace quor::tal2::world
