// A weather layer's WPart lines. The settings that make the particles come before WPart.numParticles, so
// that the particles of the loaded layer are made as the saved ones were; a line that would be refused (an
// empty texture slot) is left out, and the active flag comes last, since making particles sets it.
#include "core/ScriptArg.h"
#include "fx/weather/WeatherParticleSystem.h"

namespace quor::tal2::fx {

namespace {

template <class T>
void line(std::ostringstream& out, const char* name, const T& value) {
    out << "WPart." << name << ' ';
    writeScriptArg(out, value);
    out << '\n';
}

template <class T>
void lineIfChanged(std::ostringstream& out, const char* name, const T& value, const T& initial) {
    if (!(value == initial))
        line(out, name, value);
}

}  // namespace

void WeatherParticleSystem::save(std::ostringstream& out) const {
    const WeatherLayerSettings& s = mSettings;
    line(out, "type", s.kind);
    line(out, "radius", s.radius);
    line(out, "partSize", s.partSize);
    line(out, "speed", s.speed);
    line(out, "random", s.random);
    line(out, "scale", s.scale);
    line(out, "numParticles", mParticleCount);
    for (unsigned int slot = 0; slot < kTextureSlots; ++slot)
        if (!mTextureNames[slot].empty()) {
            out << "WPart.setTexture " << slot << ' ';
            writeScriptArg(out, mTextureNames[slot]);
            out << '\n';
        }
    line(out, "displacement", s.displacement);

    const WeatherLayerSettings initial;
    lineIfChanged(out, "fadeZ", s.fadeZ, initial.fadeZ);
    lineIfChanged(out, "color", getColor(), initial.colour.getVec4());
    lineIfChanged(out, "acceleration", s.acceleration, initial.acceleration);
    lineIfChanged(out, "fadeInValue", s.fadeInValue, initial.fadeInValue);
    lineIfChanged(out, "pointSpriteMinSize", s.pointSpriteMinSize, initial.pointSpriteMinSize);
    lineIfChanged(out, "pointSpriteMaxSize", s.pointSpriteMaxSize, initial.pointSpriteMaxSize);
    lineIfChanged(out, "centerAroundObject", s.centre, initial.centre);
    if (!mActive)
        out << "WPart.active 0\n";
}

}  // namespace quor::tal2::fx
