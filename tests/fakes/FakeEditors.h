#pragma once
// An object editor that records what the object administration asks of it.
#include "tools/api/IObjectEditor.h"
#include "world/api/IObjectTemplate.h"

#include <string>
#include <vector>

namespace tarvos::test {

class FakeObjectEditor : public quor::tal2::tool::IObjectEditor {
public:
    using IObjectTemplate = quor::tal2::world::IObjectTemplate;

    void deactivateAllObjects() override { calls.push_back("deactivateAllObjects"); }
    void deactivateTabObject() override { calls.push_back("deactivateTabObject"); }
    void setActiveObjectTemplate(const IObjectTemplate* objectTemplate) override {
        calls.push_back("setActiveObjectTemplate " + nameOf(objectTemplate));
    }
    void quickReload(const IObjectTemplate* objectTemplate, bool keepPositions) override {
        calls.push_back("quickReload " + nameOf(objectTemplate) + (keepPositions ? " keep" : ""));
    }

    std::vector<std::string> calls;

private:
    static std::string nameOf(const IObjectTemplate* objectTemplate) {
        return objectTemplate ? objectTemplate->getName() : std::string("null");
    }
};

}  // namespace tarvos::test
