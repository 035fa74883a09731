#pragma once
// The object administrator for tests: one that creates objects from templates and chooses the active
// object and template over the world's managers, as the administrator does (for world scripts), and
// one that only records what it is asked (for the commands that call it).
#include "tools/api/IObjectTemplateAdm.h"

#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeObjectTemplateAdm : public quor::tal2::tool::IObjectTemplateAdm {
public:
    quor::tal2::world::IObject* createObject(const quor::tal2::world::IObjectTemplate* objectTemplate,
        const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation) override;
    bool activateObject(quor::tal2::world::IObject* object, bool toggle) override;
    const quor::tal2::world::IObjectTemplate* setActiveObjectTemplate(
        const quor::tal2::world::IObjectTemplate* objectTemplate) override;
};

// An administrator that records what it is asked and makes nothing.
class RecordingObjectTemplateAdm : public quor::tal2::tool::IObjectTemplateAdm {
public:
    quor::tal2::world::IObject* createObject(const quor::tal2::world::IObjectTemplate* objectTemplate,
        const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation) override {
        std::ostringstream line;
        line << "createObject " << (objectTemplate ? "template" : "null") << " " << position << " " << rotation;
        calls.push_back(line.str());
        return nullptr;
    }
    bool activateObject(quor::tal2::world::IObject* object, bool toggle) override {
        calls.push_back(std::string("activateObject ") + (object ? "object" : "null") + (toggle ? " toggle" : ""));
        return true;
    }
    const quor::tal2::world::IObjectTemplate* setActiveObjectTemplate(
        const quor::tal2::world::IObjectTemplate* objectTemplate) override {
        calls.push_back(std::string("setActiveObjectTemplate ") + (objectTemplate ? "template" : "null"));
        return objectTemplate;
    }

    std::vector<std::string> calls;
};

}  // namespace tarvos::test
