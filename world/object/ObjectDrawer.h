#pragma once
// The standard object drawer and its companion, the object priority calculator.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "world/api/IObjectDrawer.h"

#include <vector>

namespace quor::tal2::world {

class ObjectDrawer final : public RefCounted<IObjectDrawer> {
public:
    // Destroyed by the last release.
    ~ObjectDrawer();
    ObjectDrawer();

    void drawVisible(float timeStep) override;
    void drawAll() override;
    void drawSingle(IObject* object) override;
    void drawVisibleSelectedGeoms(float timeStep) override;
    ObjectVector& getVisibleObjects(int list) override { return list == 0 ? mVisibleObjects : mVisibleNoCollisionObjects; }
    void setRenderView(rend::IRenderView* view) override;
    rend::IRenderView* getRenderView() override { return mRenderView; }
    void setRenderContext(rend::IRenderContext* context) override;
    rend::IRenderContext* getRenderContext() override { return mRenderContext; }

    static IBase* create(unsigned int iid, IBase* outer);

    struct RenderObject {
        IObject* mObject;
        IGeometry* mGeometry;
    };
    // A filed geometry: sorted by distance, equal distances in filing order.
    struct SortedObject {
        float mDistance;
        unsigned int mOrder;
        RenderObject mEntry;
    };

private:
    // Draws at once or files the object's geometry by its sort mode.
    void addObject(IObject* object);
    // The object and everything below it.
    void addChilds(IObject* object);
    void visualUpdate(ObjectVector& objects, float timeStep);
    // Draws what was filed, front to back and then back to front, and forgets it.
    void draw();
    Vec3 eye();

    // Kept from frame to frame, so filing allocates nothing once they have grown.
    std::vector<SortedObject> mSortedObjects;
    std::vector<SortedObject> mSortedBackObjects;
    SmartPtr<rend::IRenderView> mRenderView;
    SmartPtr<rend::IRenderContext> mRenderContext;
    ObjectVector mVisibleObjects;
    ObjectVector mVisibleNoCollisionObjects;
    ObjectVector mSelectedGeomObjects;  // scratch of drawVisibleSelectedGeoms
};

class ObjectPriorityCalculator final : public RefCounted<IObjectPriorityCalculator> {
public:
    // Destroyed by the last release.
    ~ObjectPriorityCalculator() = default;
    void update() override;

    static IBase* create(unsigned int iid, IBase* outer);

private:
    ObjectVector mObjects;
};

}  // namespace quor::tal2::world
