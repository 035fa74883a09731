// The math types are used per object and per particle every frame: products, point transforms,
// rotation updates and random draws must stay allocation-free and cheap.
#include <benchmark/benchmark.h>

#include "core/Matrix4.h"
#include "core/Quaternion.h"
#include "core/Random.h"

using namespace quor::tal2;

// Both operands stay fixed and the product goes to a third matrix, so each pass multiplies the
// same two rotations.
static void BM_Mat4Mult(benchmark::State& state)
{
    Mat4 a, b, r;
    a.setIdentity();
    setRotation(a, Vec3(10, 20, 30));
    b.setIdentity();
    setRotation(b, Vec3(-40, 5, 60));
    for (auto _ : state) {
        r.mult(a, b);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Mat4Mult);

static void BM_TransformPoint(benchmark::State& state)
{
    Mat4 m;
    m.setIdentity();
    setRotation(m, Vec3(10, 20, 30));
    Pos3 p(1, 2, 3);
    for (auto _ : state) {
        // Transforms p in place, so each pass starts from the last result; as the matrix only
        // rotates, the point keeps roughly its length however long the run.
        m.transformVec(p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_TransformPoint);

static void BM_Yaw(benchmark::State& state)
{
    Mat4 m;
    m.setIdentity();
    for (auto _ : state) {
        // Each pass turns the matrix the previous one left; m is not reset in between.
        yaw(m, 1.0f);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_Yaw);

static void BM_SetAndGetRotation(benchmark::State& state)
{
    Mat4 m;
    m.setIdentity();
    Vec3 angles(30, 20, 10);
    for (auto _ : state) {
        setRotation(m, angles);
        // The angles read back are the next pass's input, which chains the two calls from pass to
        // pass.
        angles = getRotation(m);
        benchmark::DoNotOptimize(angles);
    }
}
BENCHMARK(BM_SetAndGetRotation);

static void BM_QuatSlerp(benchmark::State& state)
{
    Mat4 m;
    m.setIdentity();
    setRotation(m, Vec3(80, 10, 0));
    const Quat a, b(m);
    Quat q;
    float t = 0;
    for (auto _ : state) {
        q.slerp(a, b, t);
        // The test comes before the step, so t climbs from 0 by 0.01, is used once just past 1 and
        // then restarts at 0.
        t = t > 1 ? 0 : t + 0.01f;
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_QuatSlerp);

static void BM_RandomUniform(benchmark::State& state)
{
    Random r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.getUniform());
}
BENCHMARK(BM_RandomUniform);

static void BM_RandomNormal(benchmark::State& state)
{
    Random r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.getContinuousRandom(CRD_NORMAL, 0, 1));
}
BENCHMARK(BM_RandomNormal);
