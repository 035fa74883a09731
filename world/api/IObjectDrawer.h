#pragma once
// Draws world objects through a render view and context, and gives nearby objects' resources a
// loading priority.
#include "core/IBase.h"
#include "world/api/IObjectManager.h"

namespace quor::tal2::rend {
class IRenderView;
class IRenderContext;
}

namespace quor::tal2::world {

inline constexpr unsigned int IID_IObjectDrawer = 50044;
inline constexpr unsigned int CID_ObjectDrawer = 50045;
inline constexpr unsigned int IID_IObjectPriorityCalculator = 50046;
inline constexpr unsigned int CID_ObjectPriorityCalculator = 50047;

class IObjectDrawer : public IBase {
public:
    static constexpr unsigned int IID = IID_IObjectDrawer;

    // The objects in view, with their visual update.
    virtual void drawVisible(float timeStep) = 0;
    // Every object of both grids with everything below it; no culling.
    virtual void drawAll() = 0;
    // The object and everything below it.
    virtual void drawSingle(IObject* object) = 0;
    // The static and tree meshes in view, without visual update.
    virtual void drawVisibleSelectedGeoms(float timeStep) = 0;
    // 0: the colliding objects the last drawVisible found; any other index: the others.
    virtual ObjectVector& getVisibleObjects(int list) = 0;
    // The drawer holds one reference to the view and to the context.
    virtual void setRenderView(rend::IRenderView* view) = 0;
    virtual rend::IRenderView* getRenderView() = 0;
    virtual void setRenderContext(rend::IRenderContext* context) = 0;
    virtual rend::IRenderContext* getRenderContext() = 0;

protected:
    ~IObjectDrawer() = default;
};

class IObjectPriorityCalculator : public IBase {
public:
    static constexpr unsigned int IID = IID_IObjectPriorityCalculator;

    // Objects within twice the view distance ask for their resources the sooner the nearer they are.
    virtual void update() = 0;

protected:
    ~IObjectPriorityCalculator() = default;
};

}  // namespace quor::tal2::world
