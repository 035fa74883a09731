#include "fx/weather/WeatherDB.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "io/api/IFileManager.h"

#include <sstream>

namespace quor::tal2::fx {

namespace {

// Never destroyed: layers hold renderer blocks, which must not be released after the renderer went.
WeatherDB* madeWeatherDB() {
    static WeatherDB* const made = new WeatherDB();
    return made;
}

}  // namespace

WeatherDB* gWeatherDB = madeWeatherDB();

void WeatherDB::initWeather() {
    mInitialised = true;
    mSystems.push_back(std::make_unique<WeatherParticleSystem>());
}

void WeatherDB::removeLastWeather() {
    if (!mSystems.empty())
        mSystems.pop_back();
}

void WeatherDB::removeAllWeather() {
    while (!mSystems.empty())
        removeLastWeather();
}

void WeatherDB::crossFade(int from, int to, float time) {
    if (mFadeTime != 0.0f)
        return;
    mFadeFrom = from;
    mFadeTo = to;
    mFadeTime = time;
    mFadeTimeLeft = time;
}

std::string WeatherDB::script() const {
    std::ostringstream out;
    out << "rem\nrem *** Weather Data Base  ***\nrem\n";
    if (mFadeTime != 0.0f) {
        out << "Weather.crossFade " << mFadeFrom << ' ' << mFadeTo << ' ';
        writeFloat(out, mFadeTime);
        out << '\n';
    }
    // Each layer after a push of its own; an empty stack still names the one push it started with.
    if (mSystems.empty())
        out << "Weather.initWeather\n";
    for (const auto& system : mSystems) {
        out << "Weather.initWeather\n";
        system->save(out);
    }
    return out.str();
}

bool WeatherDB::saveAll(const io::GamePath& path) const {
    if (!mInitialised)
        return false;
    const std::string text = script();
    if (!io::fileManager ||
        !io::fileManager->writeFile(path, text.data(), static_cast<unsigned int>(text.size()), true)) {
        debugError() << "Weather.saveAll: cannot write \"" << path.str() << "\"";
        return false;
    }
    return true;
}

}  // namespace quor::tal2::fx
