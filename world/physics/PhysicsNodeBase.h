#pragma once
// What every physics node kind shares: the composite object it moves (not owned), whose transformation,
// position and radius it passes through, and a parent link that setParent never changes.
#include "core/RefCounted.h"
#include "world/api/IPhysicsNode.h"

namespace quor::tal2::world {

class PhysicsNodeBase : public RefCounted<IPhysicsNode> {
public:
    void setCompositeObject(ICompositeObject* object) override { mObject = object; }
    ICompositeObject* getCompositeObject() override { return mObject; }
    void setParent(IPhysicsNode*) override {}
    // The node of the object's parent.
    IPhysicsNode* getParent() override;
    float getBoundingRadius() override;
    const Mat4& getAbsoluteTransformation() override;
    // Only a finite transformation reaches the object: a diverging step must not move it anywhere invalid.
    void setAbsoluteTransformation(const Mat4& transformation) override;
    const Mat4& getRelativeTransformation() override;
    Pos3 getAbsolutePosition() override;
    // Only a finite position reaches the object.
    void setAbsolutePosition(const Pos3& position) override;
    Vec3 getRelativePosition() override;

protected:
    ~PhysicsNodeBase() override = default;

    ICompositeObject* mObject = nullptr;
};

}  // namespace quor::tal2::world
