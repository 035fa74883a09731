#pragma once
// A terrain whose light map, ground (height, slope, normal, material) and water are functions the test
// gives (flat, level and dry at 0 unless it does), with the water patches the test gives (none unless it
// does); the rest of the terrain stores what it is given.
#include "core/RefCounted.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "rend/api/Color32.h"

#include <cstdint>
#include <functional>
#include <map>

namespace tarvos::test {

class FakeTerrain : public quor::tal2::RefCounted<quor::tal2::geom::ITerrain> {
public:
    using Vec3 = quor::tal2::Vec3;
    using IRenderView = quor::tal2::rend::IRenderView;
    using IRenderContext = quor::tal2::rend::IRenderContext;
    FakeTerrain();
    ~FakeTerrain() override;

    // The collider, when the test gives one, besides the terrain itself.
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        if (iid == quor::tal2::geom::IID_IVectorCollider && collider)
            return collider;
        return quor::tal2::RefCounted<quor::tal2::geom::ITerrain>::queryInterface(iid);
    }

    float getSizeX() const override { return size; }
    float getSizeZ() const override { return size; }
    void setDebugRLEenabled(bool on) override { debugRLE = on; }
    bool getDebugRLEenabled() override { return debugRLE; }
    void setShadowAmbient(const Vec3& colour) override { shadowAmbient = colour; }
    Vec3& getShadowAmbient() override { return shadowAmbient; }
    void setShadowBorderFadeTime(float seconds) override { fadeTime = seconds; }
    float getShadowBorderFadeTime() override { return fadeTime; }
    void setShadowSamplingCullY(float altitude) override { cullY = altitude; }
    float getShadowSamplingCullY() override { return cullY; }
    quor::tal2::geom::WaterPatch* getWaterPatches() override { return water; }
    void setShadowStaticObjectsCullBox(const Vec3& extents) override { cullBox = extents; }
    Vec3& getShadowStaticObjectsCullBox() override { return cullBox; }
    float getIntensity(const Vec3& position) override { return intensity(position); }
    float getHeight(float x, float z) const override { return height(x, z); }
    float getAltitude(const quor::tal2::Pos3& p) const override { return p.y - height(p.x, p.z); }
    int getMaterial(float x, float z) const override { return materialAt ? materialAt(x, z) : material; }
    void getNormal(float x, float z, Vec3& normal) const override { normal = normalAt(x, z); }
    float getHeightAndNormal(float x, float z, Vec3& normal) const override {
        normal = normalAt(x, z);
        return height(x, z);
    }
    float getSlope(float x, float z) const override { return slope(x, z); }
    float getWaterLevel(float x, float z) const override { return waterLevel(x, z); }
    void setWaterLevel(float level) override {
        waterLevel = [level](float, float) { return level; };
    }
    bool getWaterVisible() override { return false; }
    float getXZScale() const override { return 1.0f; }
    void setLightVector(const Vec3&) override {}
    void getShadowCells(IRenderView*, IRenderView*, quor::tal2::geom::TerrainCells&) override {}
    void drawShadowCells(const quor::tal2::geom::TerrainCells&, IRenderView*, IRenderContext*) override {}
    void drawLowestLod(IRenderView*, IRenderContext*, unsigned int) override {}
    void drawWater(IRenderView*, IRenderContext*) override {}

    std::function<float(const Vec3&)> intensity = [](const Vec3&) { return 255.0f; };
    Vec3 cullBox = Vec3(10, 10, 10);
    std::function<float(float, float)> height = [](float, float) { return 0.0f; };
    std::function<float(float, float)> waterLevel = [](float, float) { return -1000.0f; };
    // Radians; level ground unless the test gives a slope.
    std::function<float(float, float)> slope = [](float, float) { return 0.0f; };
    std::function<Vec3(float, float)> normalAt = [](float, float) { return Vec3(0, 1, 0); };
    std::function<int(float, float)> materialAt;  // when set, in place of material
    Vec3 shadowAmbient = Vec3(0, 0, 0);
    float size = 1024.0f;
    int material = 0;  // everywhere
    float fadeTime = 0.0f;
    float cullY = 0.0f;
    bool debugRLE = false;
    quor::tal2::geom::WaterPatch* water = nullptr;
    quor::tal2::geom::IVectorCollider* collider = nullptr;  // not held
};

// The ground as a line test: the level plane y = level, hit where a piece of line crosses it going down. It
// counts the tests.
class FakeGroundCollider : public quor::tal2::RefCounted<quor::tal2::geom::IVectorCollider> {
public:
    using Vec3 = quor::tal2::Vec3;
    explicit FakeGroundCollider(float level = 0.0f) : level(level) {}
    ~FakeGroundCollider() override;
    bool getDistanceToGeometry(bool, const quor::tal2::Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float&, float&, float&, int*) override {
        ++tests;
        Vec3 from;
        transformation.transformVec(start, from);
        if (vector.y >= 0 || from.y < level || from.y + vector.y > level)
            return false;
        point = from + vector * ((level - from.y) / vector.y);
        normal = Vec3(0, 1, 0);
        return true;
    }
    float level;
    int tests = 0;
};

// The ground as the sloped plane y = level + slope * x, hit where a piece of line crosses it going down; none
// beyond x = edge, where the terrain ends.
class FakeSlopeCollider : public quor::tal2::RefCounted<quor::tal2::geom::IVectorCollider> {
public:
    using Vec3 = quor::tal2::Vec3;
    FakeSlopeCollider(float level, float slope, float edge) : level(level), slope(slope), edge(edge) {}
    ~FakeSlopeCollider() override;
    float heightAt(float x) const { return level + slope * x; }
    bool getDistanceToGeometry(bool, const quor::tal2::Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float&, float&, float&, int*) override {
        Vec3 from;
        transformation.transformVec(start, from);
        // Height above the plane at both ends; the plane is cut where it changes sign.
        const float above = from.y - heightAt(from.x);
        const float aboveEnd = from.y + vector.y - heightAt(from.x + vector.x);
        if (above < 0 || aboveEnd > 0 || above == aboveEnd)
            return false;
        point = from + vector * (above / (above - aboveEnd));
        if (point.x > edge)
            return false;
        normal = Vec3(-slope, 1, 0);
        normal.normalize();
        return true;
    }
    float level, slope, edge;
};

// The flat terrain of the shadow tests: level at height 0, one colour. A projected shadow's cell query adds one
// square cell under the shadow (its object's position, the shadow's half extent; none when told to add none),
// and drawing cells draws their quads on the render states' device, counting them and keeping the last view and
// context. The terrain passes draw the ground cell.
class FakeFlatTerrain : public FakeTerrain {
public:
    struct Cell {
        float x = 0, z = 0;
        float halfSize = 32.0f;
        quor::tal2::rend::Color32 colour{200, 100, 50, 255};
    };
    ~FakeFlatTerrain() override;
    void getShadowCellsNew(IRenderView* view, quor::tal2::fx::Shadow& shadow) override;
    void drawShadowCells(const quor::tal2::geom::TerrainCells& cells, IRenderView* view,
        IRenderContext* context) override;
    void drawCell(const Cell& cell);

    Cell ground;
    // The cell under each shadow as its last query placed it.
    std::map<const quor::tal2::fx::Shadow*, Cell> shadowCells;
    // Runs at each cell drawn, before its quad (a test reading the device's states then).
    std::function<void()> onDraw;
    bool addsCells = true;
    int cellQueries = 0;
    int cellDraws = 0;
    IRenderView* drawnWith = nullptr;
    IRenderContext* drawnInto = reinterpret_cast<IRenderContext*>(1);  // nothing drawn yet
};

}  // namespace tarvos::test
