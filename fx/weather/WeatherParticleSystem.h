#pragma once
// One layer of snow or rain on the weather stack: particles of one kind scattered in a sphere stretched by
// the scale, one vertex block reserved for them, up to eight textures, and the layer's display settings,
// which are stored for the console and the saved weather script only.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/Color32.h"

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quor::tal2::rend {
class IVertexBlock;
class IVertexShader;
class IPixelShader;
class ITexture;
}  // namespace quor::tal2::rend

namespace quor::tal2::fx {

class WParticle;

// The settings a script sets, at their construction values; the saved script writes those that differ.
struct WeatherLayerSettings {
    Vec2 partSize = Vec2(0.0f, 0.0f);
    float radius = 0.0f;
    rend::Color32 colour;
    std::string centre = "camera";
    int kind = 0;
    float random = 1.0f;
    Vec3 speed = Vec3(0.0f, -5.0f, 0.0f);
    float acceleration = 1.0f;
    Vec3 scale = Vec3(1.0f, 1.0f, 1.0f);
    // Kept as given, so that it reads back exactly; the layer's reciprocal is 1 / this.
    float fadeInValue = 1.0f / 100000000.0f;
    Vec3 displacement = Vec3(0.0f, 0.0f, 0.0f);
    float fadeZ = 0.0f;
    float pointSpriteMinSize = 1.0f;
    float pointSpriteMaxSize = 64.0f;
};

class WeatherParticleSystem {
public:
    static constexpr unsigned int kTextureSlots = 8;
    static constexpr int kMaxParticles = 65536;

    WeatherParticleSystem();
    ~WeatherParticleSystem();
    WeatherParticleSystem(const WeatherParticleSystem&) = delete;
    WeatherParticleSystem& operator=(const WeatherParticleSystem&) = delete;

    // Frees the particles and the vertex block; the active flag stays.
    void removeAll();
    // removeAll, then inactive.
    void close();

    // 0 snow, 1 rain; other kinds are ignored. Particles made already keep their kind.
    void setType(int kind);
    int getType() const { return mSettings.kind; }
    // Every particle is made again; a negative or non-finite radius is refused.
    void setRadius(float radius);
    float getRadius() const { return mSettings.radius; }
    void setScale(const Vec3& scale);
    Vec3 getScale() const { return mSettings.scale; }
    // Frees the particles there are and makes n new ones; a count below 0 or above kMaxParticles is refused.
    void setNumParticles(int n);
    int getNumParticles() const { return mParticleCount; }
    void setAmountParticles(int n);
    void createParticle(int kind);
    void setRandom(float random) { mSettings.random = random; }
    float getRandom() const { return mSettings.random; }

    void setPartSize(const Vec2& size) { mSettings.partSize = size; }
    Vec2 getPartSize() const { return mSettings.partSize; }
    void setSpeed(const Vec3& speed) { mSettings.speed = speed; }
    Vec3 getSpeed() const { return mSettings.speed; }
    void setFadeZ(float height) { mSettings.fadeZ = height; }
    float getFadeZ() const { return mSettings.fadeZ; }
    // Components 0 to 1 (clamped) red, green, blue, alpha.
    void setColor(const Vec4& colour) { mSettings.colour = rend::Color32(colour); }
    Vec4 getColor() const { return mSettings.colour.getVec4(); }
    const rend::Color32& getPackedColor() const { return mSettings.colour; }
    void setActive(bool active) { mActive = active; }
    bool getActive() const { return mActive; }
    void setDisplacement(const Vec3& displacement) { mSettings.displacement = displacement; }
    Vec3 getDisplacement() const { return mSettings.displacement; }
    void setAcceleration(float acceleration) { mSettings.acceleration = acceleration; }
    float getAcceleration() const { return mSettings.acceleration; }
    void setFadeInValue(float value) { mSettings.fadeInValue = value; }
    float getFadeInValue() const { return mSettings.fadeInValue; }
    // Taken from 1 to 64 only.
    void setPointSpriteMinSize(float size);
    float getPointSpriteMinSize() const { return mSettings.pointSpriteMinSize; }
    void setPointSpriteMaxSize(float size);
    float getPointSpriteMaxSize() const { return mSettings.pointSpriteMaxSize; }
    void setCenterAroundObject(const std::string& name) { mSettings.centre = name; }
    std::string getCenterAroundObject() const { return mSettings.centre; }

    // Loads "texture/" + name into slot index (below 8); the same name in any case does nothing.
    void setTexture(unsigned int index, const std::string& name);
    // The slot's name, or "Wrong index!".
    std::string getTexture(unsigned int index) const;
    rend::ITexture* getLoadedTexture(unsigned int index) const;

    // The layer's WPart lines, after its Weather.initWeather line.
    void save(std::ostringstream& out) const;

    // Called by the first particle: a block of count vertices of the format in the renderer's unnamed cluster.
    void reserveVertices(unsigned int vertexFormat, int count, int stride);

    const std::vector<std::unique_ptr<WParticle>>& particles() const { return mParticles; }
    rend::IVertexBlock* getVertexBlock() const { return mVertexBlock.get(); }
    int getVertexCount() const { return mVertexCount; }
    int getVertexStride() const { return mVertexStride; }

    // Class-wide drawing shaders; nothing sets them.
    static SmartPtr<rend::IVertexShader> m_snowVertexShader;
    static SmartPtr<rend::IVertexShader> m_rainVertexShader;
    static SmartPtr<rend::IPixelShader> m_snowPixelShader;

private:
    bool mActive = false;
    std::vector<std::unique_ptr<WParticle>> mParticles;
    int mParticleCount = 0;
    WeatherLayerSettings mSettings;
    std::array<std::string, kTextureSlots> mTextureNames;
    std::array<SmartPtr<rend::ITexture>, kTextureSlots> mTextures;
    SmartPtr<rend::IVertexBlock> mVertexBlock;
    int mVertexCount = 0;
    int mVertexStride = 0;
};

}  // namespace quor::tal2::fx
