#pragma once
// What the AI templates use of the AI objects, their parts and the environment, which fill these hooks when
// they are linked in: the AI objects of the four kinds, the part a plug-in template makes and how its owner
// takes it, and the environment's first geometry of a world object. While a hook is null nothing is made.
namespace quor::tal2::geom {
class IGeometry;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

class AIObjectPlugIn;
class AITemplateImpl;
class AITemplatePlugIn;
class IAIObject;

enum class AIObjectKind { PrimaryReal, SecondaryReal, PrimaryShared, SecondaryShared };

struct AITemplateHooks {
    // A new AI object of the kind with one reference, constructed with (template, side, world object) from
    // the kind's pool; null when the pool gives no memory.
    IAIObject* (*makeObject)(AIObjectKind kind, AITemplateImpl& aiTemplate, int side,
        quor::tal2::world::IObject* object) = nullptr;
    // The part of the plug-in template's kind (its getId and getTemplateKind) for the owner, from the part
    // class's pool; null when none could be made.
    AIObjectPlugIn* (*makePart)(AITemplatePlugIn& plugIn, IAIObject& owner, AITemplateImpl& aiTemplate) = nullptr;
    // The owner's addPlugIn: it takes the part (and deletes one it held of that kind).
    void (*addPart)(IAIObject& owner, AIObjectPlugIn* part) = nullptr;
    // The first geometry of the object or of its tree; null when none.
    quor::tal2::geom::IGeometry* (*firstGeometry)(quor::tal2::world::IObject* object) = nullptr;
};

extern AITemplateHooks aiTemplateHooks;

}  // namespace quor::gw::ai
