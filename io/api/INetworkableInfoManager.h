#pragma once
// The networkable info manager: what the replication layer knows about each kind of networkable object,
// as named sets of replication settings that scripts make and templates name. Its class comes with object
// replication (world/replication/NetworkableInfoManager.h); the io module declares its singleton, and the
// world's templates look their settings up in it.
#include "core/IBase.h"

#include <string>
#include <vector>

namespace quor::tal2::io {

inline constexpr unsigned int IID_INetworkableInfo = 3139426812u;
inline constexpr unsigned int IID_INetworkableInfoManager = 0x8e29a2fd;
// "quor.tal2.world.NetworkableInfoManager.Standard", the singleton's default class.
inline constexpr unsigned int CID_NetworkableInfoManager = 0xcccce9fb;

// How a client moves a remote object between the updates it receives: to the newest snapshot, along a
// line or a cubic curve through the snapshots, or by its own physics (each update applied at once).
enum PredictionMode : int { PMNone = 0, PMLinear = 1, PMCubic = 2, PMUsePhysics = 3 };

// One named set of replication settings that templates share; the manager owns it.
class INetworkableInfo : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkableInfo;

    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() const = 0;
    virtual int getID() const = 0;
    virtual void setID(int id) = 0;
    virtual void setPredictionMode(PredictionMode mode) = 0;
    virtual PredictionMode getPredictionMode() const = 0;
    // Values above 255 are stored as 255. Negative: the objects go to every client; positive: to the
    // clients they matter to, scaled by it.
    virtual void setBasePriority(float priority) = 0;
    virtual float getBasePriority() const = 0;
    // Each networkable starts a group of its own instead of sharing one transmitted state.
    virtual void setIsUnique(bool unique) = 0;
    virtual bool getIsUnique() const = 0;
    // An object with a parent is registered on its own, outside its tree's descriptors.
    virtual void setForceNetworkableId(bool force) = 0;
    virtual bool getForceNetworkableId() const = 0;

protected:
    ~INetworkableInfo() = default;
};

class INetworkableInfoManager : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkableInfoManager;

    // The settings of that name (exactly, case counting) or id, marked used; null for an empty or unknown one.
    virtual INetworkableInfo* getInfo(const std::string& name) = 0;
    virtual INetworkableInfo* getInfo(int id) = 0;
    // Takes the settings out of the name and id indexes and the script record; the object stays (templates
    // and networkables point at it) and stays the active one if it was. Null or unknown: nothing.
    virtual void deleteInfo(const std::string& name) = 0;
    virtual void deleteInfo(int id) = 0;
    virtual void deleteInfo(const INetworkableInfo* info) = 0;
    // The settings the console's setters act on; null while none is.
    virtual INetworkableInfo* getActiveNetworkableInfo() = 0;
    virtual void setActiveNetworkableInfo(INetworkableInfo* info) = 0;
    // New settings of the name, with the next id, made the active ones; null (and none active) when the
    // name is taken.
    virtual INetworkableInfo* createNewInfo(const std::string& name) = 0;
    // The script the settings of that name were made by (the lookup marks them used); empty when none is
    // known.
    virtual std::string getWorkingFolderAndFile(const std::string& name) = 0;
    // The settings looked up since they were made, in id order; refilled by every call.
    virtual const std::vector<INetworkableInfo*>& getAllUsedTemplates() = 0;

protected:
    ~INetworkableInfoManager() = default;
};

// The "NetworkableInfoManager" singleton; null until a module offers its class.
extern INetworkableInfoManager* networkableInfoManager;

}  // namespace quor::tal2::io
