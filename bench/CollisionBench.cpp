// Segment and ray queries against a generated collision mesh of 20,000 triangles: the simple collision
// mesh with its BSP tree, the same mesh with a tree of one leaf (no partition), and a plain loop over
// every triangle with the same face test. Short segments are the common case (movement and bullets per
// tick); shots of 30 and 100 units run low over the ground into it; long rays cross the whole mesh.
// Compare the sides with --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include "core/SmartPtr.h"
#include "geom/collision/Bsp.h"
#include "geom/collision/CollisionStream.h"
#include "geom/collision/SegmentTriangle.h"
#include "geom/collision/SimpleCollisionMesh.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::geom;

namespace {

constexpr int kSide = 100;  // quads per side: 2 * 100 * 100 triangles
constexpr int kQueries = 1024;

// A rolling height field over x, z in [0, 100].
class Terrain {
public:
    struct Segment {
        Vec3 start, vector;
    };

    Terrain() {
        for (int z = 0; z <= kSide; ++z)
            for (int x = 0; x <= kSide; ++x)
                mVertices.push_back({Vec3(float(x), height(float(x), float(z)), float(z)), 0});
        const auto at = [](int x, int z) { return static_cast<unsigned short>(z * (kSide + 1) + x); };
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) {
                mFaces.push_back({{at(x, z), at(x + 1, z), at(x, z + 1)}, 1});
                mFaces.push_back({{at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)}, 1});
            }
        mTree = load(true);
        mFlat = load(false);
        for (const CollisionFace& f : mFaces)
            mNormals.push_back(mTree->getBsp().getFaces()[&f - mFaces.data()].mNormal);

        // Short segments fall 2 units through the surface; long rays run across from edge to edge.
        std::mt19937 random(3);
        std::uniform_real_distribution<float> along(1, kSide - 1), turn(-1, 1);
        for (int i = 0; i < kQueries; ++i) {
            const float x = along(random), z = along(random);
            mShort.push_back({Vec3(x, height(x, z) + 1, z), Vec3(turn(random), -2, turn(random))});
            mLong.push_back({Vec3(0.5f, 8, along(random)), Vec3(kSide - 1, -9, turn(random) * 40)});
        }
        for (float length : {30.0f, 100.0f})
            mShots.push_back(shots(length, random));
    }

    // Segments of that length over the mesh, in every direction that keeps them on it, from 1.5 units
    // above the ground to 1 below it at the end: each hits, wherever the hills first stop it.
    std::vector<Segment> shots(float length, std::mt19937& random) const {
        std::uniform_real_distribution<float> unit(0, 1), angle(0, 6.2831853f);
        std::vector<Segment> list;
        while (list.size() < kQueries) {
            const float a = angle(random);
            const float ux = std::cos(a) * length, uz = std::sin(a) * length;
            // The start's range that keeps both ends within [1, side - 1].
            const float loX = std::max(1.0f, 1 - ux), hiX = std::min(kSide - 1.0f, kSide - 1 - ux);
            const float loZ = std::max(1.0f, 1 - uz), hiZ = std::min(kSide - 1.0f, kSide - 1 - uz);
            if (loX > hiX || loZ > hiZ)
                continue;
            const float x = loX + unit(random) * (hiX - loX), z = loZ + unit(random) * (hiZ - loZ);
            const Vec3 start(x, height(x, z) + 1.5f, z);
            const Vec3 end(x + ux, height(x + ux, z + uz) - 1, z + uz);
            list.push_back({start, end - start});
        }
        return list;
    }

    static float height(float x, float z) { return 2 * std::sin(x * 0.3f) + 2 * std::cos(z * 0.2f); }

    // The mesh in its stream form, with a tree split until no leaf holds ten faces, or with one leaf.
    SmartPtr<SimpleCollisionMesh> load(bool split) const {
        std::vector<BspFace> faces;
        for (const CollisionFace& f : mFaces) {
            BspFace face;
            for (int i = 0; i < 3; ++i)
                face.mVertex[i] = f.mVertex[i];
            face.mTag = f.mMaterial;
            faces.push_back(face);
        }
        Bsp bsp;
        bsp.addFaces(mVertices.data(), mVertices.size(), faces);
        const Vec3 lo(0, -5, 0), hi(kSide, 5, kSide);
        for (int round = 0; split && round < 24; ++round)
            bsp.autoAddSplitPlane(mVertices.data(), lo, hi, round % 2 ? Vec3(0, 0, 1) : Vec3(1, 0, 0));
        SmartPtr<io::MemStream> stream(new io::MemStream());
        io::IStream* s = static_cast<io::IMemStream*>(stream.get());
        io::write(s, 5u);
        writeCollisionVector(s, mVertices);
        writeCollisionVector(s, mFaces);
        bsp.save(s);
        stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
        SmartPtr<SimpleCollisionMesh> mesh(new SimpleCollisionMesh());
        mesh->load(s);
        return mesh;
    }

    // Every triangle with the face test, keeping the hit nearest the start.
    bool plainLoop(const Vec3& start, const Vec3& vector, Vec3& point) const {
        const Vec3 end = start + vector;
        float best = FLT_MAX;
        bool hit = false;
        for (std::size_t i = 0; i < mFaces.size(); ++i) {
            const CollisionFace& f = mFaces[i];
            Vec3 p;
            float depth, distance;
            if (checkFaceAndEdgeCollision(mVertices[f.mVertex[0]].mPosition, mVertices[f.mVertex[1]].mPosition,
                    mVertices[f.mVertex[2]].mPosition, mNormals[i], start, end, p, depth, distance, false) &&
                distance < best) {
                best = distance;
                point = p;
                hit = true;
            }
        }
        return hit;
    }

    std::vector<CollisionVertex> mVertices;
    std::vector<CollisionFace> mFaces;
    std::vector<Vec3> mNormals;
    SmartPtr<SimpleCollisionMesh> mTree, mFlat;
    std::vector<Segment> mShort, mLong;
    std::vector<std::vector<Segment>> mShots;  // 30, then 100 units
};

const Terrain& terrain() {
    static const Terrain t;
    return t;
}

// The argument: 2 short segments, 30 or 100 shots of that length, 0 long rays from edge to edge.
const std::vector<Terrain::Segment>& segmentsOf(const benchmark::State& state) {
    switch (state.range(0)) {
    case 2:
        return terrain().mShort;
    case 30:
        return terrain().mShots[0];
    case 100:
        return terrain().mShots[1];
    default:
        return terrain().mLong;
    }
}

void query(benchmark::State& state, SimpleCollisionMesh* mesh) {
    const auto& segments = segmentsOf(state);
    std::size_t i = 0;
    int hits = 0;
    const std::uint64_t checked = Bsp::getTotalCheckedFaces();
    for (auto _ : state) {
        const Terrain::Segment& s = segments[i++ % segments.size()];
        Vec3 normal, point;
        float facing, depth, distance;
        hits += mesh->getDistanceToGeometry(false, Mat4::getIdentity(), s.start, s.vector, normal, point, facing, depth,
            distance, nullptr);
        benchmark::DoNotOptimize(point);
    }
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    state.counters["faces"] =
        benchmark::Counter(double(Bsp::getTotalCheckedFaces() - checked), benchmark::Counter::kAvgIterations);
}

void BM_WithTree(benchmark::State& state) {
    query(state, terrain().mTree);
    state.counters["nodes"] = terrain().mTree->getBsp().getNodeCount();
}

void BM_OneLeafTree(benchmark::State& state) { query(state, terrain().mFlat); }

void BM_PlainLoop(benchmark::State& state) {
    const auto& segments = segmentsOf(state);
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Terrain::Segment& s = segments[i++ % segments.size()];
        Vec3 point;
        hits += terrain().plainLoop(s.start, s.vector, point);
        benchmark::DoNotOptimize(point);
    }
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_WithTree)->Arg(2)->Arg(30)->Arg(100)->Arg(0);
BENCHMARK(BM_OneLeafTree)->Arg(2)->Arg(0);
BENCHMARK(BM_PlainLoop)->Arg(2)->Arg(100)->Arg(0);

}  // namespace
