/*
 * Declares the write side of path finding as a purely abstract interface, so it holds no state of
 * its own. Calls address either a search map or a vehicle by index, and the two index kinds are
 * both plain integers that the compiler cannot tell apart. Several operations, such as
 * getNVehicles, getSmoothing and reset, have the same signature in IAIPathfinding, so a class
 * deriving from both answers them with one override; changing a return type in only one interface
 * stops that class compiling.
 */
#pragma once
// Path finding as the console sets it up, in its slot order: the search maps and types, the per-vehicle
// smoothing and level costs, loading, creating and checking the maps, the obstacle limits, and the debug
// views. Implemented by the path-finding service with IAIPathfinding; its constructor fills
// aiPathfindingSetup and its destructor empties it.
#include "core/Vector.h"

#include <list>
#include <string>
#include <vector>

namespace quor::tal2::rend {
// A declaration is enough here because draw takes only a pointer; code that uses the view needs
// its full header.
class IRenderView;
}

namespace quor::gw::ai {

// Unlike IAISettingsModifier, no operation has a neutral body, so a fake must define every one
// before it can be instantiated.
class IAIPathfindingSetup {
public:
    // Being public and virtual, this lets a delete through this interface destroy the whole
    // service, which the AI main object already owns through IAIPathfinding.
    virtual ~IAIPathfindingSetup() = default;
    virtual unsigned int getNVehicles() = 0;
    virtual bool setNSearchMaps(unsigned int count) = 0;
    virtual bool setNSearchTypes(unsigned int count) = 0;
    virtual bool setNAStarResources(unsigned int count) = 0;
    // Five floats stand in a row, so swapped arguments still compile. The result is a flag, not
    // the index that later calls take as searchMap.
    virtual bool addSearchMap(const std::string& name, bool waterMap, float waterDepth, float maximumSlope,
        float brush, float firstSliceHeight, float secondSliceHeight, bool update, unsigned int minimumLevel,
        unsigned int maximumLevel) = 0;
    virtual bool addSearchType(const std::string& name, unsigned int searchMap, unsigned int minimumLevel) = 0;
    // The index is signed because IAIPathfinding shares this signature and counts -1 as used.
    virtual bool isVehicleUsed(int vehicle) = 0;
    virtual void clearMaps() = 0;
    virtual void setSearchMapMaxSlope(unsigned int searchMap, float slope) = 0;
    virtual float getSearchMapMaxSlope(unsigned int searchMap) = 0;
    virtual void setWaterDepth(unsigned int searchMap, float depth) = 0;
    virtual float getWaterDepth(unsigned int searchMap) = 0;
    virtual void setWaterCutOffDepth(unsigned int searchMap, float depth) = 0;
    virtual float getWaterCutOffDepth(unsigned int searchMap) = 0;
    virtual void setBrush(unsigned int searchMap, float brush) = 0;
    virtual float getBrush(unsigned int searchMap) = 0;
    virtual void setSmoothing(unsigned int vehicle, unsigned int smoothing) = 0;
    // After setSmoothing(2, 3), a read of vehicle 2 through aiPathfinding reaches the same
    // override as a read here.
    virtual unsigned int getSmoothing(unsigned int vehicle) = 0;
    virtual void setSmoothingLevel(unsigned int vehicle, unsigned int level) = 0;
    virtual unsigned int getSmoothingLevel(unsigned int vehicle) = 0;
    virtual void setLocalLevelCost(unsigned int vehicle, const std::vector<unsigned int>& costs) = 0;
    // The second component of a point is world z, not height.
    virtual void setMapSpawnPoints(unsigned int searchMap, const std::list<quor::tal2::Vec2>& points) = 0;
    // Loading answers with a bool, while creating and validating answer with text, so only loading
    // gives a caller a plain flag to branch on.
    virtual bool loadMaps() = 0;
    virtual bool loadSearchMaps() = 0;
    virtual bool loadSearchTypes() = 0;
    // Each returns its report.
    virtual std::string createMaps(unsigned int vehicle) = 0;
    virtual std::string createSearchMaps(unsigned int vehicle) = 0;
    virtual std::string createSearchTypes(unsigned int vehicle) = 0;
    virtual std::string createAllMaps() = 0;
    virtual std::string createAllSearchMaps() = 0;
    virtual std::string createAllSearchTypes() = 0;
    virtual std::string validateMaps() = 0;
    virtual void setPotentialObstacleMaxSpeed(float speed) = 0;
    virtual float getPotentialObstacleMaxSpeed() = 0;
    virtual void setPotentialObstacleMaxAge(float seconds) = 0;
    virtual float getPotentialObstacleMaxAge() = 0;
    virtual bool reset() = 0;
    virtual void setAIMeshRendering(bool on) = 0;
    virtual bool getAIMeshRendering() = 0;
    virtual void draw(quor::tal2::rend::IRenderView* view) = 0;
    virtual void setLandscapeRendering(bool on) = 0;
    virtual bool getLandscapeRendering() = 0;
    virtual void setFloodingRendering(bool on) = 0;
    virtual bool getFloodingRendering() = 0;
    virtual void setObjectsRendering(bool on) = 0;
    virtual bool getObjectsRendering() = 0;
    virtual void setTriRemovalRendering(bool on) = 0;
    virtual bool getTriRemovalRendering() = 0;
    virtual void setObjectLocalRendering(bool on) = 0;
    virtual bool getObjectLocalRendering() = 0;
    virtual void compileAIMeshes() = 0;
    virtual void setDebugLevel(unsigned int level) = 0;
    virtual unsigned int getDebugLevel() = 0;
};

// The path-finding service's set-up side (IAIPathfindingSetup::instance); null while there is none.
extern IAIPathfindingSetup* aiPathfindingSetup;

}  // namespace quor::gw::ai
