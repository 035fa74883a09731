#pragma once
// The weather stack: every weather layer of the game, oldest first, the WPart commands editing the top one,
// and a cross-fade request that is recorded once. It is a description for the console and the saved weather
// script; nothing updates or draws it.
#include "fx/weather/WeatherParticleSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::io {
class GamePath;
}

namespace quor::tal2::fx {

class WeatherDB {
public:
    // Pushes a new snow layer without particles.
    void initWeather();
    // Destroys the top layer; nothing on an empty stack.
    void removeLastWeather();
    void removeAllWeather();
    // Recorded while no fade with a time is; the indexes are not checked.
    void crossFade(int from, int to, float time);
    // The weather script; false before the first initWeather (no file) and when the file cannot be written.
    bool saveAll(const io::GamePath& path) const;
    // The script saveAll writes.
    std::string script() const;

    // The layer the WPart commands edit; null for an empty stack.
    WeatherParticleSystem* top() const { return mSystems.empty() ? nullptr : mSystems.back().get(); }
    const std::vector<std::unique_ptr<WeatherParticleSystem>>& systems() const { return mSystems; }
    int getSystemCount() const { return static_cast<int>(mSystems.size()); }
    bool isInitialised() const { return mInitialised; }

    int getFadeFrom() const { return mFadeFrom; }
    int getFadeTo() const { return mFadeTo; }
    float getFadeTime() const { return mFadeTime; }
    float getFadeTimeLeft() const { return mFadeTimeLeft; }

private:
    bool mInitialised = false;
    std::vector<std::unique_ptr<WeatherParticleSystem>> mSystems;
    int mFadeFrom = 0;
    int mFadeTo = 0;
    float mFadeTime = 0.0f;
    float mFadeTimeLeft = 0.0f;
};

// The game's one weather stack, made before the entry point and kept to the end.
extern WeatherDB* gWeatherDB;

}  // namespace quor::tal2::fx
