#pragma once
// The standard control map manager ("quor.tal2.io.ControlMapManager.Standard"). Names are exact (case
// matters); ids count up from 0 and are never reused.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/api/IControlMap.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::io {

inline constexpr unsigned int CID_ControlMapManager = 0xc90479fb;

class ControlMapManager final : public RefCounted<IControlMapManager> {
public:
    void update(float seconds) override;
    IControlMap* create(const std::string& name) override;
    IControlMap* getControlMap(const std::string& name) override;
    IControlMap* getControlMap(int id) override;
    void deleteControlMap(const std::string& name) override;
    void deleteControlMap(int id) override;
    void deleteControlMap(IControlMap* map) override;
    void setActive(IControlMap* map) override { mActive = map; }
    IControlMap* getActive() override { return mActive; }

private:
    // Releases every map it made, the deleted ones too: they stay alive (and may stay active) until then.
    ~ControlMapManager() override;

    std::map<int, IControlMap*> mById;
    std::map<std::string, IControlMap*> mByName;
    std::vector<SmartPtr<IControlMap>> mMade;
    int mNextId = 0;
    IControlMap* mActive = nullptr;
};

}  // namespace quor::tal2::io
