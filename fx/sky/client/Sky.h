#pragma once
// The level's sky: a sky box drawn around the camera, horizontal cloud layers above it, and the sun, a light
// direction for the whole scene plus optionally a world object kept far away along it. The game's visual
// effects module makes the one sky into mySky as it starts and deletes it as it closes. Level scripts configure
// it through the "Sky" console object, and saveAll writes it back as such a script.
#include "core/Matrix4.h"
#include "fx/api/Sky.h"

#include <map>
#include <string>

namespace quor::tal2::rend {
class ITexture;
}

namespace quor::tal2::geom {
class IGeometry;
}

namespace quor::tal2::world {
class IObject;
}

namespace quor::tal2::io {
class GamePath;
}

namespace quor::tal2::fx {

class CloudLayer;

class Sky final : public ISky {
public:
    Sky() = default;
    ~Sky() override;
    Sky(const Sky&) = delete;
    Sky& operator=(const Sky&) = delete;

    // Ends the level's sky: no layers, no sun, no sky box; rotation, heights and the sun direction stay.
    void closeSky() override;
    // Every layer scrolls on by dt seconds.
    void update(float dt) override;
    // Null draws into the main render view.
    void draw(rend::IRenderView* view) override;

    // Builds the sky box and the sky's own view and loads the face textures.
    void initSky();
    // A new layer, newest first in the list, and the current one.
    void addCloud();
    void removeCloud();
    void removeAll();
    // The layer of exactly that name (letter case included) becomes the current one.
    void getCloudbyName(const std::string& name);
    void changeOfsCloudHeight(float height);
    void changeOfsCloudDist(float distance);
    // Every layer gets a random texture position in [0, 0.999 range].
    void changeOfsRndTexPos(float range);
    void setTexture(const std::string& name) { mTexture = name; }
    // Face texture files, loaded at the next initSky.
    void setSkyTextures(const std::string& up, const std::string& down, const std::string& front,
        const std::string& back, const std::string& left, const std::string& right);
    // Binds the world object of that name as the sun, unless one is bound already.
    void setSun(const std::string& name);
    // The sun object's place: the camera's plus 4096 times the sun direction.
    void updateSun(rend::IRenderView* view);
    void drawSky(rend::IRenderView* view);
    // The sky as a console script that rebuilds it; false before initSky or when the file is not written.
    bool saveAll(const io::GamePath& path);
    // The script saveAll writes.
    std::string scriptText() const;

    // What the console sets and reads directly.
    void setCloudFog(int fog) { mCloudFog = fog; }
    void changeOfsSkyHeight(float height) { mOfsSkyHeight = height; }
    void setRotAngle(float degrees) { mRotAngle = degrees; }
    int getNClouds() const { return mNumClouds; }
    // The sun direction becomes the direction in which the object manager's camera looks.
    void setSunLightDirection();
    Vec3 getSunLightDirectionVec() const { return mSunLightDirection; }
    void setSunLightDirectionVec(const Vec3& direction) { mSunLightDirection = direction; }

    CloudLayer* currentCloud() const { return mCurrentCloud; }
    // The newest layer; the list runs through each layer's next().
    CloudLayer* firstCloud() const { return mFirstCloud; }
    bool initialized() const { return mInitialized; }
    float ofsCloudHeight() const { return mOfsCloudHeight; }
    float ofsCloudDist() const { return mOfsCloudDist; }
    float ofsSkyHeight() const { return mOfsSkyHeight; }
    float rotAngle() const { return mRotAngle; }
    int cloudFog() const { return mCloudFog; }
    // The bound sun while it lives: an object destroyed elsewhere (the editor deletes the level's objects)
    // is let go of.
    world::IObject* sun() const;
    geom::IGeometry* skyBox() const { return mSkyBox; }
    rend::IRenderView* skyView() const { return mSkyView; }
    const std::map<std::string, std::string>& faceTextureNames() const { return mFaceTextureNames; }
    const std::map<std::string, rend::ITexture*>& faceTextures() const { return mFaceTextures; }
    // The sky box's world matrix for a camera at the view's position.
    Mat4 skyBoxMatrix(rend::IRenderView* view) const;

private:
    void updateCloudPos();
    void loadFaceTextures();
    void releaseFaceTextures();

    std::string mTexture;
    CloudLayer* mCurrentCloud = nullptr;
    int mCloudFog = 0;
    int mNumClouds = 0;
    CloudLayer* mFirstCloud = nullptr;
    // A layer added before the first initSky lies where initSky would put it.
    float mOfsCloudHeight = 2500.0f;
    float mOfsCloudDist = 333.0f;
    float mOfsSkyHeight = 0.0f;
    float mRotAngle = 0.0f;
    // No reference held: the id tells whether it still lives.
    world::IObject* mSun = nullptr;
    unsigned int mSunId = 0;
    bool mInitialized = false;
    std::string mSunName;
    float mOfsRndTexPos = 0.0f;
    rend::IRenderView* mSkyView = nullptr;  // one reference
    geom::IGeometry* mSkyBox = nullptr;     // one reference
    std::map<std::string, std::string> mFaceTextureNames;
    std::map<std::string, rend::ITexture*> mFaceTextures;  // one reference each
};

// mySky when it is the game's sky; null otherwise.
Sky* gameSky();

}  // namespace quor::tal2::fx
