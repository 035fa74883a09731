// Which cells a view or a projected shadow needs this frame, and at which level of detail. The terrain
// repeats beyond its edges: a cell coordinate outside the map shows the cell (x AND mask, z AND mask),
// shifted by whole terrain widths.
#include "fx/api/Shadow.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "geom/terrain/patchdraw/PatchCellCache.h"
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"
#include "rend/api/IRenderView.h"
#include "rend/math/Frustum.h"
#include "world/api/ICompositeObject.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

// Cells farther from the centre of the window than this are not looked at, however far a view reaches.
constexpr float kCellReach = 1024;

// floor(samples) shifted right by 4: the cell holding that sample, rounding towards minus infinity; within
// the reach of the cell holding the centre.
int cellOf(float samples, float centre) {
    // Sample 35.7 is in cell 2 and sample -1 in cell -1; a plain integer division would put -1 in
    // cell 0. The limit keeps a range to at most 2049 cells per axis.
    const float cell = std::floor(std::floor(samples) / 16), middle = std::floor(std::floor(centre) / 16);
    // A NaN (from a view without sense) gives the low end of the window.
    return static_cast<int>(cell >= middle - kCellReach ? std::min(cell, middle + kCellReach) : middle - kCellReach);
}

// Limits the angle before the tangent, so an infinite one cannot turn the result into NaN.
float clampedTan(float angle) { return std::tan(std::clamp(angle, -1000.0f, 1000.0f)); }

Vec3 cameraOf(rend::IRenderView& view) {
    const Mat4& transformation = view.getTransformation();
    return Vec3(transformation(3, 0), transformation(3, 1), transformation(3, 2));
}

// The plane distances grow outwards, so a sphere is rejected once it lies wholly beyond one plane.
// A sphere near a corner of the frustum may pass without being in view, which costs a cell but
// loses none.
bool insideFrustum(const Frustum& frustum, const Vec3& centre, float radius) {
    for (int plane = 0; plane < 6; ++plane)
        if (frustum.getPlane(plane).distanceToPoint(centre) > radius)
            return false;
    return true;
}

}  // namespace

// The level grows with the square of the distance. With a field of view of 1 and a lodDistance of
// 300, a distance of 200 gives 3 * 40000 / 90000 = 1.33, so level 1.
unsigned int PatchTerrainDrawing::levelOfDetail(float fieldOfView, float distanceSquared) const {
    const float lodDistance = settings().lodDistance;
    const float value = 3 * fieldOfView * distanceSquared / (lodDistance * lodDistance);
    // Written as a negation so that NaN also ends at level 0.
    if (!(value > 0))
        return 0;
    // Testing before the cast keeps huge or infinite values away from the integer conversion and
    // the result within 0 to 3, the index into mCaches.
    return value >= 3 ? 3u : static_cast<unsigned int>(value);
}

// Walks an inclusive rectangle of unwrapped cell coordinates and hands over the cell, those
// coordinates, the shifted centre and the length of the shift. One cell can be visited several
// times, once per copy of the terrain in the rectangle.
template <class Visit>
void PatchTerrainDrawing::forEachCandidate(int lowX, int highX, int lowZ, int highZ, Visit&& visit) {
    const float waterLevel = mWater.getWaterLevel();
    const int mask = static_cast<int>(mTerrain.getCellMask());
    const std::size_t side = mTerrain.getCellsPerSide();
    const float copyStep = mTerrain.getXZScale() * 16;
    for (int z = lowZ; z <= highZ; ++z)
        for (int x = lowX; x <= highX; ++x) {
            // The mask wraps negative coordinates too: with a mask of 63, x = -1 picks cell 63.
            PatchCell& cell = mCells[std::size_t(x & mask) + std::size_t(z & mask) * side];
            // Cells wholly under the water are never seen.
            if (waterLevel != 0 && cell.mTop <= waterLevel - 10)
                continue;
            // Zero inside the map. For x = -1, a mask of 63 and an XZ scale of 8, the shift is 128
            // * (-1 - 63) = -8192, one terrain width.
            const Vec3 offset(copyStep * static_cast<float>(x - (x & mask)), 0,
                copyStep * static_cast<float>(z - (z & mask)));
            visit(cell, x, z, cell.mCenter + offset, offset.getMagnitude());
        }
}

// Returns a list of patches linked by mNext, each with its visible blocks linked by mNextInPatch.
// A level of 0 or more is used for every cell and must be a valid index into mCaches; a negative
// one lets distance decide.
Patch* PatchTerrainDrawing::gatherVisibleCells(rend::IRenderView* view, int level) {
    if (!view || mCells.empty())
        return nullptr;
    const float fov = view->getFieldOfView();
    const float t1 = clampedTan(fov * view->getAspect() / 2), t2 = clampedTan(fov / 2);
    // The distance to a far corner of the view, not just to the far plane: with both tangents 1, a
    // view distance of 1000 reaches 1732.
    const float reach = view->getViewDistance() * std::sqrt(t2 * t2 + t1 * t1 + 1);
    const Vec3 camera = cameraOf(*view);
    const Frustum& frustum = view->getFrustum();
    Patch* patches = nullptr;
    // NaN fails these comparisons as well, so a broken camera position gathers nothing.
    if (!(std::fabs(camera.x) < 1e9f && std::fabs(camera.z) < 1e9f))
        return nullptr;
    const float inverse = mTerrain.getInvXZScale();
    const int mask = static_cast<int>(mTerrain.getCellMask());
    const unsigned int shift = mTerrain.getCellsPerPatchShift(), patchesPerSide = mTerrain.getPatchesPerSide();
    const float cx = inverse * camera.x, cz = inverse * camera.z;
    forEachCandidate(cellOf(inverse * (camera.x - reach), cx), cellOf(inverse * (camera.x + reach), cx),
        cellOf(inverse * (camera.z - reach), cz), cellOf(inverse * (camera.z + reach), cz),
        [&](PatchCell& cell, int x, int z, const Vec3& centre, float) {
            if (!insideFrustum(frustum, centre, cell.mRadius))
                return;
            const unsigned int cellLevel =
                level >= 0 ? static_cast<unsigned int>(level) : levelOfDetail(fov, (centre - camera).getMagnitudeSqr());
            const int mapX = x & mask, mapZ = z & mask;
            Patch& patch = mPatches[std::size_t(mapX >> shift) + std::size_t(mapZ >> shift) * patchesPerSide];
            // The first visible cell of a patch empties its old block list and links the patch in,
            // once. The flag is not cleared here: a patch that still has it set at the next
            // gathering would stay out of the new list.
            if (!patch.mGathered) {
                patch.mVisibleBlocks = nullptr;
                patch.mGathered = true;
                patch.mNext = patches;
                patches = &patch;
            }
            PatchCellBlock* block = mCaches[cellLevel]->getCellBlock(cell, x, z, cellLevel);
            // Copies of the terrain share their patches, so one chain can hold blocks from several
            // copies; getCellBlock gets the unwrapped coordinates to tell them apart.
            block->mNextInPatch = patch.mVisibleBlocks;
            patch.mVisibleBlocks = block;
        });
    return patches;
}

// Appends to blocks and does not clear it.
void PatchTerrainDrawing::gatherShadowCells(rend::IRenderView* view, const fx::Shadow& shadow,
    std::vector<PatchCellBlock*>& blocks) {
    if (!view || !shadow.mObject || mCells.empty())
        return;
    const Pos3 position = shadow.mObject->getAbsolutePosition();
    const Vec3 centre(position.x, position.y, position.z);
    // Half the diagonal of a square whose half side is the shadow's radius, so its corners are
    // covered too.
    const float r = shadow.mRadius * std::sqrt(2.0f);
    const float fov = view->getFieldOfView();
    const Vec3 camera = cameraOf(*view);
    if (!(std::fabs(centre.x) < 1e9f && std::fabs(centre.z) < 1e9f))
        return;
    const float inverse = mTerrain.getInvXZScale();
    const float sx = inverse * centre.x, sz = inverse * centre.z;
    forEachCandidate(cellOf(inverse * (centre.x - r), sx), cellOf(inverse * (centre.x + r), sx),
        cellOf(inverse * (centre.z - r), sz), cellOf(inverse * (centre.z + r), sz),
        [&](PatchCell& cell, int x, int z, const Vec3& cellCentre, float offset) {
            if (!((cellCentre - centre).getMagnitude() < cell.mRadius + r + offset))
                return;
            // Distance is measured from the camera, not the shadow, so the level matches the one
            // gatherVisibleCells picks for the same view when none is forced.
            const unsigned int level = levelOfDetail(fov, (cellCentre - camera).getMagnitudeSqr());
            blocks.push_back(mCaches[level]->getCellBlock(cell, x, z, level));
        });
}

}  // namespace quor::tal2::geom
