#pragma once
// The renderer as the engine meets it: a camera view whose frustum, view distance and field of view the
// test sets, a drawing context, a texture's loading priority that remembers the last value it was
// given, and textures as resources the resource manager drops and restores. The test owns the view,
// context and priority with the reference they start with.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IResource.h"
#include "rend/math/Frustum.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IRenderView.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeRenderView : public quor::tal2::RefCounted<quor::tal2::rend::IRenderView> {
public:
    using Mat4 = quor::tal2::Mat4;
    using Vec3 = quor::tal2::Vec3;
    ~FakeRenderView() override;

    // A perspective view of the given vertical field of view (radians) and aspect, looking along the
    // forward axis from eye.
    FakeRenderView(float fov = 1.0f, float viewDistance = 500.0f, float aspect = 0.75f)
        : fieldOfView(fov), viewDistance(viewDistance), aspect(aspect) {
        frustum.setupFrustum(fov, aspect, nearPlane, viewDistance);
        look(Vec3(0, 10, 0), Vec3(0, 0, 1));
    }

    // Places the camera at eye looking along forward (any direction not straight up or down).
    void look(const Vec3& eye, Vec3 forward) {
        forward.normalize();
        Vec3 right;
        right.cross(Vec3(0, 1, 0), forward);
        right.normalize();
        Vec3 up;
        up.cross(forward, right);
        transformation.set(right, up, forward, eye);
        frustum.transform(transformation);
    }

    float getViewDistance() override { return viewDistance; }
    float getNearPlane() override { return nearPlane; }
    void setViewDistance(float distance) override {
        viewDistance = distance;
        viewDistances.push_back(distance);
    }
    float getAspect() override { return aspect; }
    void setAspect(float value) override { aspect = value; }
    float getFieldOfView() override { return fieldOfView; }
    void setFieldOfView(float fov) override { fieldOfView = fov; }
    float getFieldOfViewModifier() override { return fieldOfViewModifier; }
    // A perspective scale of the current field of view on the diagonal, and the view depth as w (column 3),
    // as the camera view's projection has it.
    const Mat4& getProjectionMatrix() override {
        const float scale = 1.0f / std::tan(fieldOfView * 0.5f);
        projection.set(quor::tal2::BaseVector4<float>(scale, 0, 0, 0), quor::tal2::BaseVector4<float>(0, scale, 0, 0),
            quor::tal2::BaseVector4<float>(0, 0, 1, 1), quor::tal2::BaseVector4<float>(0, 0, 0, 0));
        return projection;
    }
    const Mat4& getViewMatrix() override {
        view.setInverse(transformation);
        return view;
    }
    void setPlayerDefinedFOVEnabled(bool on) override { playerDefinedFOV = on; }
    bool getPlayerDefinedFOVEnabled() override { return playerDefinedFOV; }
    const Mat4& getTransformation() override { return transformation; }
    const quor::tal2::Frustum& getFrustum() override { return frustum; }
    // A view set up by the code under test keeps each transformation it was given.
    void setTransformation(const Mat4& matrix) override {
        transformation = matrix;
        transformations.push_back(matrix);
    }
    void setNearPlane(float distance) override { nearPlane = distance; }
    void setProjectionType(int type) override { projectionType = type; }
    void setOrthoWidth(float width) override { orthoWidth = width; }
    void setOrthoHeight(float height) override { orthoHeight = height; }
    void setViewPort(const quor::tal2::Vec4& part) override {
        viewPort = part;
        viewPortSet = true;
    }
    const quor::tal2::Vec4& getViewPort() override { return viewPort; }
    float getStartFieldOfView() override { return fieldOfView; }
    float getInverseFieldOfViewModifier() override { return 1.0f / fieldOfViewModifier; }
    int getProjectionType() override { return projectionType; }
    float getOrthoWidth() override { return orthoWidth; }
    float getOrthoHeight() override { return orthoHeight; }
    const Mat4& getProjectionMatrixTranspose() override {
        projectionTranspose.setTranspose(getProjectionMatrix());
        return projectionTranspose;
    }
    // Not made by the code under test.
    quor::tal2::rend::IRenderView* clone() override { return nullptr; }

    float fieldOfView;
    float viewDistance;
    float aspect;
    float nearPlane = 1.0f;
    // Every distance set, in order.
    std::vector<float> viewDistances;
    float fieldOfViewModifier = 1.0f;
    std::vector<Mat4> transformations;
    int projectionType = 0;
    float orthoWidth = 0.0f, orthoHeight = 0.0f;
    quor::tal2::Vec4 viewPort{0.0f, 0.0f, 1.0f, 1.0f};  // the whole screen until set
    bool viewPortSet = false;
    bool playerDefinedFOV = false;
    Mat4 projection;
    Mat4 projectionTranspose;
    Mat4 view;
    Mat4 transformation;
    quor::tal2::Frustum frustum;
};

// A context of the given kind (an interface id; 0 for a plain one).
class FakeRenderContext : public quor::tal2::RefCounted<quor::tal2::rend::IRenderContext> {
public:
    explicit FakeRenderContext(unsigned int type = 0);
    ~FakeRenderContext() override;
    unsigned int getType() override { return type; }
    unsigned int type;
};

// The priority part of a texture.
class FakeTexturePriority : public quor::tal2::RefCounted<quor::tal2::io::IResourcePriority> {
public:
    ~FakeTexturePriority() override;
    void addPriority(float value) override { priority = value; }
    float priority = -1;
};

// A pending operation the test completes by hand.
class ManualResult final : public quor::tal2::RefCounted<quor::tal2::io::IAsyncResult> {
public:
    ~ManualResult() override;
    bool isCompleted() override { return completed; }
    bool wait(unsigned int) override { return completed; }
    bool completed = false;
};

// A texture as the resource manager sees it: a resource of a given size, loaded or lost, cached or not; it records what the manager asks of it.
class FakeResource final : public quor::tal2::RefCounted<quor::tal2::io::IResource> {
public:
    FakeResource(std::string name, unsigned int kilobytes, bool lost = false, bool cached = true);
    ~FakeResource() override;

    void addPriority(float) override {}
    quor::tal2::io::IAsyncResult* beginLoad() override {
        calls.push_back("beginLoad " + mName);
        if (failLoad)
            return nullptr;
        auto* result = new ManualResult();
        result->completed = !slowLoad;
        if (slowLoad)
            pending.share(result);
        return result;
    }
    bool endLoad(quor::tal2::io::IAsyncResult*) override {
        calls.push_back("endLoad " + mName);
        mLost = false;
        return true;
    }
    quor::tal2::io::IAsyncResult* beginSave() override { return nullptr; }
    bool endSave(quor::tal2::io::IAsyncResult*) override { return false; }
    bool load() override { return false; }
    bool save() override { return false; }
    bool unload() override {
        calls.push_back("unload " + mName);
        mLost = true;
        return true;
    }
    std::string getID() override { return mName; }
    unsigned int getSize() override { return mSize; }
    bool isCached() override { return mCached; }
    bool isLost() override { return mLost; }

    static inline std::vector<std::string> calls;
    bool slowLoad = false;
    bool failLoad = false;
    quor::tal2::SmartPtr<ManualResult> pending;

private:
    std::string mName;
    unsigned int mSize;
    bool mLost;
    bool mCached;
};

// Debug drawers that log each circle as "circle axis centre radius colour", each line as "line from to colour"
// and each polyline as "polyline p0 p1 ... colour" (colours in hex).
class FakeDebugRenderers : public quor::tal2::rend::IDebugRenderers {
public:
    virtual ~FakeDebugRenderers();
    class Circle : public quor::tal2::rend::ICircleRenderer {
    public:
        explicit Circle(std::vector<std::string>& log);
        ~Circle() override;
        void draw(const quor::tal2::Vec3& axis, const quor::tal2::Vec3& centre, float radius, unsigned int colour) override {
            std::ostringstream line;
            line << "circle " << axis << " " << centre << " " << radius << " " << std::hex << colour;
            log.push_back(line.str());
        }
        std::vector<std::string>& log;
    };

    quor::tal2::rend::ICircleRenderer* createCircleRenderer(int segments, bool flag) override {
        log.push_back("createCircleRenderer " + std::to_string(segments) + (flag ? " 1" : " 0"));
        return new Circle(log);
    }
    class Line : public quor::tal2::rend::ILineRenderer {
    public:
        explicit Line(std::vector<std::string>& log);
        ~Line() override;
        void draw(const quor::tal2::Pos3& from, const quor::tal2::Pos3& to, unsigned int colour) override {
            std::ostringstream line;
            line << "line " << from << " " << to << " " << std::hex << colour;
            log.push_back(line.str());
        }
        void draw(const std::vector<quor::tal2::Vec3>& points, unsigned int colour) override {
            std::ostringstream line;
            line << "polyline";
            for (const quor::tal2::Vec3& point : points)
                line << " " << point;
            line << " " << std::hex << colour;
            log.push_back(line.str());
        }
        std::vector<std::string>& log;
    };
    quor::tal2::rend::ILineRenderer* createLineRenderer(int maxLines, bool flag) override {
        log.push_back("createLineRenderer " + std::to_string(maxLines) + (flag ? " 1" : " 0"));
        return new Line(log);
    }
    std::vector<std::string> log;
};

}  // namespace tarvos::test
