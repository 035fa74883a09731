#pragma once
// The benchmark tool ("quor.tal2.tool.Benchmark"): points given from the console make a closed cubic
// B-spline; a run moves the operator's vehicle along it by arc length, turned to look along the path, and
// keeps the best, worst and running average frame rate, which the status line shows with the progress.
// The path can be drawn as a line of 1,000 segments and saved as the console lines that give it back.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "tools/api/IToolBenchmark.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::geom {
class IBSpline;
class SplineCoherence;
}
namespace quor::tal2::io {
class IStream;
}
namespace quor::tal2::rend {
class IVertexBlock;
}

namespace quor::tal2::tool {

class ToolBenchmark final : public RefCounted<IToolBenchmark> {
public:
    // Samples of the drawn path, each the end of one line segment; two vertices a segment.
    static constexpr int kPathSamples = 1000;
    static constexpr int kPathVertices = 2 * kPathSamples;

    ToolBenchmark();

    unsigned int getClassID() override { return CID_ToolBenchmark; }
    void setOperator(world::IPlayer* player) override { mOperator = player; }
    void setActive(bool active) override { mActive = active; }
    // Steps the run with the frame time; the input is not used.
    void updateInput(float frameTime, io::GameInput&, io::PlayerInput&, rend::IRenderView*) override {
        update(frameTime);
    }
    // One step of a run. A frame time that is not above 0 moves nothing by time and gives no rate sample.
    void update(float frameTime) override;
    // The status line at the bottom left of the viewport and, when asked, the path; nothing while
    // inactive or without a renderer.
    void draw(fx::IFont* font, rend::IRenderView* view) override;

    void init() override {}
    void close() override {}
    void addSplinePoint(const Vec3& point) override;
    void clearAllSplinePoints() override { mPoints.clear(); }
    void save(const io::GamePath& file) override;
    void buildSpline() override;
    void start(bool loop) override;
    void stop() override { mRunning = false; }
    // A speed that is not a finite number is ignored.
    void setSpeed(float speed) override;
    void showSpline(bool show) override { mShowSpline = show; }
    void setFPSDependentUpdate(bool perFrame) override { mFPSDependent = perFrame; }

    // "toolBenchmark.setActive 1" and one "toolBenchmark.addSplinePoint x/y/z" line per point (floats in
    // the shortest form that reads back exactly), written in one piece; false, writing nothing, without
    // points, and when the stream takes less than the whole text.
    bool makeScript(io::IStream* stream) const;
    // "Tool Benchmark", and with a path the progress in per cent (0 for a path of no length) and the
    // average, best and worst frame rate.
    std::string statusText() const;

    bool isActive() const { return mActive; }
    bool isRunning() const { return mRunning; }
    float getDistance() const { return mDistance; }
    float getAverage() const { return mAverage; }
    float getBest() const { return mBest; }
    float getWorst() const { return mWorst; }
    const std::vector<Vec3>& getPoints() const { return mPoints; }
    // Null until four points were given.
    const geom::IBSpline* getSpline() const { return mSpline.get(); }

private:
    ~ToolBenchmark() override;

    // Makes the line block when there is none and fills it from the path once; false when there is no
    // filled block to draw.
    bool prepareLine();
    void releaseLine();

    bool mActive = false;
    bool mRunning = false;
    bool mLoop = false;
    bool mShowSpline = false;
    bool mFPSDependent = true;
    float mSpeed = 1.0f;
    float mDistance = 0.0f;
    std::vector<Vec3> mPoints;
    std::unique_ptr<geom::IBSpline> mSpline;
    std::unique_ptr<geom::SplineCoherence> mCursor;
    SmartPtr<rend::IVertexBlock> mLineBlock;
    bool mLineFilled = false;
    world::IPlayer* mOperator = nullptr;
    float mBest = 0.0f;
    float mWorst = 0.0f;
    float mAverage = 0.0f;
};

}  // namespace quor::tal2::tool
