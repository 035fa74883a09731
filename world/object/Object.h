/*
 * Builds the concrete classes by putting CountedObject on top of the BObject, BCompositeObject or
 * BPlayerObject layer. Each constructor passes the template down and then declares its own class
 * placed by the core, while create makes an instance that has no template yet.
 */
#pragma once
// The plain object classes of the three layers: Object, CompositeObject and PlayerObject.
#include "world/object/ObjectBase.h"
#include "world/object/PlayerObjectBase.h"

namespace quor::tal2::world {

class Object : public CountedObject<BObject<IObject>> {
public:
    explicit Object(const IObjectTemplate* objectTemplate) : CountedObject(objectTemplate) {
        // This does not cover classes derived from Object: isPlacedByCore compares the exact
        // dynamic type, so each must declare itself.
        declarePlacedByCore<Object>();
    }
    virtual unsigned int getClassID() const { return CID_Object; }

    static IBase* create(unsigned int iid, IBase* outer);
};

class CompositeObject : public CountedObject<BCompositeObject<ICompositeObject>> {
public:
    explicit CompositeObject(const IObjectTemplate* objectTemplate) : CountedObject(objectTemplate) {
        declarePlacedByCore<CompositeObject>();
    }
    virtual unsigned int getClassID() const { return CID_CompositeObject; }

    static IBase* create(unsigned int iid, IBase* outer);
};

class PlayerObject : public CountedObject<BPlayerObject<IPlayerObject>> {
public:
    explicit PlayerObject(const IObjectTemplate* objectTemplate) : CountedObject(objectTemplate) {
        declarePlacedByCore<PlayerObject>();
    }
    virtual unsigned int getClassID() const { return CID_PlayerObject; }

    static IBase* create(unsigned int iid, IBase* outer);
};

}  // namespace quor::tal2::world
