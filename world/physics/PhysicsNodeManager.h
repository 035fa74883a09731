#pragma once
// PhysicsNodeManager: the list of mobile physics nodes (no references held) and their step. A node is
// inserted at the front, so the nodes step in the reverse order of their addition; each node keeps its
// own place in the list, so taking it off needs no search.
#include "core/RefCounted.h"
#include "world/api/IPhysicsSystem.h"

namespace quor::tal2::world {

class PhysicsNodeManager : public RefCounted<IPhysicsNodeManager> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void addPhysicsNode(IPhysicsNode* node) override;
    void removePhysicsNode(IPhysicsNode* node) override;
    void update(float timeStep, int unused, IPhysicsNode* node) override;
    // For each listed root node whose object has a geometry: the template's name, then its box size, drag
    // cross-sections, box inertia and mass.
    std::string listProperties() override;

protected:
    // The list goes without touching the nodes.
    ~PhysicsNodeManager() override = default;

private:
    IPhysicsNode* mFirst = nullptr;
};

// Lists a node a template attached with the node manager, or reports that there is none.
void addToNodeManager(IPhysicsNode* node);

}  // namespace quor::tal2::world
