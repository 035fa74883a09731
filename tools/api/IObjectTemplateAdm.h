#pragma once
// The object administrator, as far as the commands and the areas below the tools rely on it so far: it
// creates objects from templates (Object.create) and chooses the active object and template
// (Object.active, ObjectTemplate.active). Its class comes with object administration.
#include "core/Vector.h"

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}

namespace quor::tal2::tool {

class IObjectTemplateAdm {
public:
    // Makes the template active, creates an object from it at the position and rotation (yaw, pitch
    // and roll in degrees), marks it as the administrator's, initialises it and makes it the active
    // object; null when the template made none.
    virtual world::IObject* createObject(const world::IObjectTemplate* objectTemplate, const Pos3& position,
        const Vec3& rotation) = 0;
    // Makes the object the active object and its template the active template; false and no change
    // for an object without a template. With toggle set, an object that is active already is made
    // inactive instead.
    virtual bool activateObject(world::IObject* object, bool toggle) = 0;
    void setActiveObject(world::IObject* object) { activateObject(object, false); }
    // The template manager's active template afterwards.
    virtual const world::IObjectTemplate* setActiveObjectTemplate(const world::IObjectTemplate* objectTemplate) = 0;

protected:
    ~IObjectTemplateAdm() = default;
};

// The one administrator; null until object administration is set up.
extern IObjectTemplateAdm* objectTemplateAdm;

}  // namespace quor::tal2::tool
