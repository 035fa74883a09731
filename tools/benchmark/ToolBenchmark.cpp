/*
 * Collects path points, turns them into a spline and steps a run along it. mPoints feeds
 * buildSpline, which replaces mSpline together with mCursor, the evaluation state that goes with
 * it. start needs a built spline and resets the distance and the figures; each update then places
 * the vehicle, advances the distance and samples the frame rate. The line block drawn from the
 * path is a cache that has to be dropped when the path changes.
 */
#include "tools/benchmark/ToolBenchmark.h"

#include "core/Debug.h"
#include "core/Matrix4.h"
#include "core/ScriptArg.h"
#include "core/StringHelpers.h"
#include "geom/spline/BSpline.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/IRenderer.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

#include <cmath>
#include <sstream>

namespace quor::tal2::tool {

namespace {

// The path: a closed cubic B-spline over the points, with 10 length samples a segment.
constexpr int kSplineDegree = 3;
constexpr int kLengthSamplesPerSegment = 10;
// A time-based run moves 100 path units a second at speed 1.
constexpr float kUnitsPerSecond = 100.0f;

}  // namespace

ToolBenchmark::ToolBenchmark() = default;

ToolBenchmark::~ToolBenchmark() = default;

void ToolBenchmark::addSplinePoint(const Vec3& point) {
    mPoints.push_back(point);
    releaseLine();
    buildSpline();
}

void ToolBenchmark::buildSpline() {
    if (mPoints.size() < 4)
        return;
    releaseLine();
    // The old cursor goes while the spline that made it still exists; its successor comes from the
    // new spline, so the two are replaced as a pair.
    mCursor.reset();
    auto spline = std::make_unique<geom::BSpline>();
    mCursor.reset(spline->createCoherence());
    const std::vector<Vec3> points = mPoints;
    if (!spline->constructFromCV(kSplineDegree, points, kLengthSamplesPerSegment, true))
        debugError() << "buildSpline fails";
    mSpline = std::move(spline);
}

void ToolBenchmark::start(bool loop) {
    mLoop = loop;
    if (!mSpline)
        return;
    if (mRunning)
        stop();
    mRunning = true;
    mSpline->resetCoherence(mCursor.get(), true);
    mDistance = mSpline->getMinParameter();
    // Best starts far below and worst far above ordinary rates, so the first sample replaces both;
    // an average of 0 stands for no sample yet.
    mBest = -999999.0f;
    mWorst = 999999.0f;
    mAverage = 0.0f;
}

void ToolBenchmark::setSpeed(float speed) {
    // The speed is added into mDistance step after step, so one NaN or infinity would spoil the
    // distance until the next start.
    if (std::isfinite(speed))
        mSpeed = speed;
}

void ToolBenchmark::update(float frameTime) {
    if (!mOperator || !mRunning || !mSpline)
        return;
    // The vehicle goes to where the path was before this step's advance: it trails by one step.
    mSpline->moveCoherence(mCursor.get(), mDistance);
    const Vec3 point = mSpline->evaluate(mDistance, mCursor.get());
    Vec3 forward = mSpline->tangent(mDistance, mCursor.get());

    // Guards the division for the rate below. A run that moves per frame still advances without a
    // usable frame time.
    const bool timed = frameTime > 0.0f && std::isfinite(frameTime);
    // Per frame, speed 2 adds 2 units however long the frame took; by time, a frame of 0.02 s at
    // speed 2 adds 100 * 0.02 * 2 = 4.
    if (mFPSDependent)
        mDistance += mSpeed;
    else if (timed)
        mDistance += kUnitsPerSecond * frameTime * mSpeed;
    // The step that passes the end neither moves the vehicle nor takes a rate sample. A looping
    // run goes through start, so its figures begin afresh each lap; otherwise they stay for the
    // status line.
    if (mDistance > mSpline->getMaxParameter()) {
        if (mLoop)
            start(mLoop);
        else
            mRunning = false;
        return;
    }

    // Without a vehicle the run still advances and samples the rate.
    if (world::IObject* vehicle = mOperator->getVehicle()) {
        Mat4 placement = vehicle->getAbsoluteTransformation();
        forward.normalize();
        Vec3 right;
        // World up crossed with forward gives a level right axis, and the second cross an up axis
        // square to both, so the vehicle turns and pitches without rolling.
        right.cross(Vec3(0.0f, 1.0f, 0.0f), forward);
        right.normalize();
        Vec3 up;
        up.cross(forward, right);
        up.normalize();
        placement.at(0) = right;  // the fourth column stays
        placement.at(1) = up;
        placement.at(2) = forward;
        placement.at(3) = point;
        vehicle->setAbsoluteTransformation(placement);
    }

    if (!timed)
        return;
    const float rate = 1.0f / frameTime;
    if (rate < mWorst)
        mWorst = rate;
    if (rate > mBest)
        mBest = rate;
    // Each new sample weighs half: rates of 60, 30 and 30 give 60, then 45, then 37.5.
    mAverage = mAverage == 0.0f ? rate : (mAverage + rate) / 2.0f;
}

std::string ToolBenchmark::statusText() const {
    if (!mSpline)
        return "Tool Benchmark";
    const float length = mSpline->getMaxParameter() - mSpline->getMinParameter();
    const float progress = length > 0.0f ? 100.0f * mDistance / length : 0.0f;
    return formatString("Tool Benchmark %.2f%% FPS A=%.2f B=%.2f W=%.2f", progress, mAverage, mBest, mWorst);
}

bool ToolBenchmark::makeScript(io::IStream* stream) const {
    if (!stream || mPoints.empty())
        return false;
    std::ostringstream text;
    // No line clears the points, so running the script adds to those already given.
    text << "toolBenchmark.setActive 1\n";
    for (const Vec3& point : mPoints) {
        text << "toolBenchmark.addSplinePoint ";
        writeScriptArg(text, point);
        text << '\n';
    }
    const std::string script = text.str();
    return stream->write(script.data(), static_cast<unsigned int>(script.size())) == script.size();
}

void ToolBenchmark::save(const io::GamePath& file) {
    if (mPoints.empty() || !io::fileManager)
        return;
    SmartPtr<io::IStream> out(io::fileManager->open(file, io::FM_CREATE, io::FA_WRITE, 0));
    if (out)
        makeScript(out);
}

void ToolBenchmark::releaseLine() {
    mLineBlock.reset();
    mLineFilled = false;
}

}  // namespace quor::tal2::tool
