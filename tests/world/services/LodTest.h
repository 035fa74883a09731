#pragma once
// The world with the base template classes and the LOD module's: its classes in the class registry, the
// template kind "LodObject", the selectors' pool, a selector template manager in its slot, the LOD commands
// registered once, no render view and the distance factor 1. The object manager's camera stands at the
// origin until a test moves it.
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/ILodObject.h"

#include <string>
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {

class LodTest : public BaseTemplateTest {
protected:
    LodTest();
    ~LodTest() override;

    ILodSelectorTemplateManager& selectorTemplates() { return *mSelectorTemplates; }
    // Runs the lines as a script; it must print nothing.
    void runLines(std::initializer_list<const char*> lines);
    // The camera of the object manager, moved to the position.
    void placeCamera(const Pos3& position);
    // A plain object of the template of that name (made when there is none) at the position.
    PlayerObject* placeObject(const std::string& templateName, const Pos3& position);

private:
    SmartPtr<ILodSelectorTemplateManager> mSelectorTemplates;
    ScopedSlot<ILodSelectorTemplateManager*> mSelectorSlot{lodSelectorTemplateManager, nullptr};
    ScopedSlot<rend::IRenderView*> mRenderViewSlot;
    ScopedBindings mLodCommands;
};

}  // namespace tarvos::test
