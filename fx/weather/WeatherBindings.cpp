/*
 * Builds the console rows that let scripts push, remove, save and cross-fade weather layers and
 * edit the top one. Stack commands go through gWeatherDB, while layer commands and properties go
 * through topLayer, so a script edits whichever layer was pushed last. The rows are plain values
 * made afresh on request, and weatherCommands keeps one table of them.
 */
#include "fx/weather/WeatherBindings.h"

#include "core/VectorConsole.h"
#include "fx/weather/WeatherDB.h"
#include "io/api/GamePath.h"

namespace quor::tal2::fx {

namespace {

// Handed to the bindings as a function, not as a pointer, because the top layer changes with each
// push and removal. Null stands for no stack or an empty one.
WeatherParticleSystem* topLayer() { return gWeatherDB ? gWeatherDB->top() : nullptr; }

// A path outside the game's folders is refused where it comes in (reported there): false, no file.
bool saveWeather(const std::string& path) {
    // The path is confined before the stack is touched, and a refused one ends the call there.
    // gWeatherDB is used without a test of its own: the saveAll row is active only while it is
    // set.
    const std::optional<io::GamePath> confined = io::GamePath::confine(path);
    return confined && gWeatherDB->saveAll(*confined);
}

// Pairs a getter and a setter on the same target, so that reading and writing a property both
// reach the top layer.
template <class G, class S>
console::ConsoleRow layerProperty(const char* name, G getter, S setter) {
    return console::property(name, console::on(topLayer, getter), console::on(topLayer, setter)).dynamic();
}

}  // namespace

std::vector<console::ConsoleRow> weatherBindingRows() {
    using namespace console;
    using Layer = WeatherParticleSystem;
    // Each SetConsoleClassDefaults row stands ahead of its object's rows, so a new row belongs in
    // the group of the object it is for.
    return {
        SetConsoleClassDefaults("Weather", 2),
        method("initWeather", on(&gWeatherDB, &WeatherDB::initWeather)).dynamic(),
        method("removeLastWeather", on(&gWeatherDB, &WeatherDB::removeLastWeather)).dynamic(),
        method("removeAllWeather", on(&gWeatherDB, &WeatherDB::removeAllWeather)).dynamic(),
        method("saveAll", &saveWeather).activeWhen([] { return gWeatherDB != nullptr; }).dynamic(),
        method("crossFade", on(&gWeatherDB, &WeatherDB::crossFade)).dynamic(),
        SetConsoleClassDefaults("WPart", 2),
        method("close", on(topLayer, &Layer::close)).dynamic(),
        method("removeAll", on(topLayer, &Layer::removeAll)).dynamic(),
        method("setTexture", on(topLayer, &Layer::setTexture)).dynamic(),
        method("getTexture", on(topLayer, &Layer::getTexture)).dynamic(),
        layerProperty("type", &Layer::getType, &Layer::setType),
        layerProperty("radius", &Layer::getRadius, &Layer::setRadius),
        layerProperty("partSize", &Layer::getPartSize, &Layer::setPartSize),
        layerProperty("speed", &Layer::getSpeed, &Layer::setSpeed),
        layerProperty("scale", &Layer::getScale, &Layer::setScale),
        layerProperty("fadeZ", &Layer::getFadeZ, &Layer::setFadeZ),
        layerProperty("color", &Layer::getColor, &Layer::setColor),
        layerProperty("numParticles", &Layer::getNumParticles, &Layer::setNumParticles),
        layerProperty("active", &Layer::getActive, &Layer::setActive),
        layerProperty("random", &Layer::getRandom, &Layer::setRandom),
        layerProperty("displacement", &Layer::getDisplacement, &Layer::setDisplacement),
        layerProperty("acceleration", &Layer::getAcceleration, &Layer::setAcceleration),
        layerProperty("fadeInValue", &Layer::getFadeInValue, &Layer::setFadeInValue),
        layerProperty("pointSpriteMinSize", &Layer::getPointSpriteMinSize, &Layer::setPointSpriteMinSize),
        layerProperty("pointSpriteMaxSize", &Layer::getPointSpriteMaxSize, &Layer::setPointSpriteMaxSize),
        layerProperty("centerAroundObject", &Layer::getCenterAroundObject, &Layer::setCenterAroundObject),
    };
}

// The table is built on the first call and lives until the program ends; later calls return the
// same one.
const console::ConsoleTable& weatherCommands() {
    static const console::ConsoleTable table(weatherBindingRows());
    return table;
}

}  // namespace quor::tal2::fx
