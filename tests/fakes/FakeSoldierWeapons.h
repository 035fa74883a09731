#pragma once
// A soldier (template class 38035) as the weapon in its hand meets it: it logs the recoil, fire animation
// and weapon choice it is asked for, the zoom targets of its view and the messages it receives, and looks
// from first or third person as the test sets.
#include "tests/fakes/CallLog.h"
#include "world/api/ISoldierWeapons.h"
#include "world/template/SimpleObject.h"
#include "world/template/TemplateKind.h"

#include <sstream>
#include <string>

namespace tarvos::test {

class FakeSoldierWeapons : public quor::tal2::world::SimpleObject, public quor::tal2::world::ISoldierWeapons {
public:
    using SimpleObject::SimpleObject;
    ~FakeSoldierWeapons() override;

    void calcRecoil() override { write("soldier.calcRecoil"); }
    void triggerFireAnimation() override { write("soldier.triggerFireAnimation"); }
    void selectBestLoadedWeapon() override { write("soldier.selectBestLoadedWeapon"); }
    bool isInFirstPerson() override { return firstPerson; }
    void setZoomTargets(float fovFactor, const quor::tal2::Vec3& handsOffset) override {
        std::ostringstream line;
        line << "soldier.setZoomTargets " << fovFactor << " " << handsOffset;
        write(line.str());
    }
    void handleMessage(quor::tal2::world::TemplateMessage message, quor::tal2::world::IPlayer* player) override {
        write("soldier.message " + std::to_string(static_cast<int>(message)) + (player ? " player" : " null"));
    }

    CallLog* log = nullptr;
    bool firstPerson = true;

private:
    void write(const std::string& line) {
        if (log)
            log->push_back(line);
    }
};

class FakeSoldierWeaponsTemplate : public quor::tal2::world::TemplateKind<FakeSoldierWeaponsTemplate,
                                       FakeSoldierWeapons, quor::tal2::world::CID_GWSoldierTemplate> {
public:
    ~FakeSoldierWeaponsTemplate() override;
};

}  // namespace tarvos::test
