#pragma once
// The object administrator as world scripts use it, for tests: it creates objects from templates and
// chooses the active object and template over the world's managers, as the administrator does.
#include "tools/api/IObjectTemplateAdm.h"

namespace tarvos::test {

class FakeObjectTemplateAdm : public quor::tal2::tool::IObjectTemplateAdm {
public:
    quor::tal2::world::IObject* createObject(const quor::tal2::world::IObjectTemplate* objectTemplate,
        const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation) override;
    bool activateObject(quor::tal2::world::IObject* object, bool toggle) override;
    const quor::tal2::world::IObjectTemplate* setActiveObjectTemplate(
        const quor::tal2::world::IObjectTemplate* objectTemplate) override;
};

}  // namespace tarvos::test
