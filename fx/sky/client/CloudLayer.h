#pragma once
// One cloud layer of the sky: the "Cloud" mesh flattened into a horizontal plane a fixed height above the
// camera, whose texture scrolls through a texture matrix and which blends over the sky with factors of its own.
// The sky makes, lists, positions, draws and saves the layers; the "Cloud" console object configures the sky's
// current one.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "rend/api/Sprite.h"

#include <sstream>
#include <string>

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::geom {
class IGeometry;
}

namespace quor::tal2::fx {

class CloudLayer {
public:
    CloudLayer();
    ~CloudLayer();
    CloudLayer(const CloudLayer&) = delete;
    CloudLayer& operator=(const CloudLayer&) = delete;

    // The texture matrix from the scale, and no speed.
    void initCloud();
    // Puts this layer in front of next; gives this layer.
    CloudLayer* addCloud(CloudLayer* next);
    void update(float dt) { updateSpeed(dt); }
    void updateSpeed(float dt);
    void setTexPos(float u, float v);
    // The scroll position goes back to (0, 0); the speed stays.
    void setTexScale(float scale);
    // A value outside 1 to 11 becomes BMZero.
    static rend::BlendMode checkBlendMode(rend::BlendMode mode);
    void setSrcBlend(rend::BlendMode mode) { mSrcBlend = checkBlendMode(mode); }
    void setDstBlend(rend::BlendMode mode) { mDstBlend = checkBlendMode(mode); }
    // The layer's texture is its mesh's: a name changes nothing.
    void setTexture(const std::string&) {}
    void draw(rend::IRenderView* view);
    // The layer's console lines, for the sky's saved script.
    void save(std::ostringstream& out) const;

    void setName(const std::string& name) { mName = name; }
    const std::string& getName() const { return mName; }
    void setSpeed(float x, float y) { mSpeed = Vec3(x, y, 0.0f); }
    const Vec3& getSpeed() const { return mSpeed; }
    void setHeight(float height) { mHeight = height; }
    float getHeight() const { return mHeight; }
    float getTexScale() const { return mTexScale; }
    const Mat4& getTexMatrix() const { return mTexMatrix; }
    rend::BlendMode getSrcBlend() const { return mSrcBlend; }
    rend::BlendMode getDstBlend() const { return mDstBlend; }
    // Takes over the geometry's reference, releasing the one held before.
    void setGeometry(geom::IGeometry* geometry);
    geom::IGeometry* getGeometry() const { return mGeometry; }
    CloudLayer* next() const { return mNext; }
    void setNext(CloudLayer* next) { mNext = next; }
    // The layer's world matrix for a camera at the view's position: 20 wide, flat, its height above the camera.
    Mat4 worldMatrix(rend::IRenderView* view) const;

private:
    void resetTexMatrix();

    std::string mName;
    std::string mTexture;
    Mat4 mTexMatrix;
    Vec3 mSpeed{0.0f, 0.0f, 0.0f};
    rend::BlendMode mSrcBlend = rend::BMSourceAlpha;
    rend::BlendMode mDstBlend = rend::BMInvSourceAlpha;
    geom::IGeometry* mGeometry = nullptr;  // one reference
    float mTexScale = 1.0f;
    float mHeight = 0.0f;
    CloudLayer* mNext = nullptr;
};

}  // namespace quor::tal2::fx
