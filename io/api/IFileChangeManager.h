#pragma once
// Telling objects that a file they loaded has changed, so they can load it again while the game runs.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::io {

inline constexpr unsigned int IID_IFileChangeManager = 0xb1eec3fc;
inline constexpr unsigned int IID_IFileChangeListener = 0x3c7b54ff;

class IFileChangeListener : public IBase {
public:
    static constexpr unsigned int IID = IID_IFileChangeListener;

    // The registered file at path changed; userValue is what the listener registered it with.
    virtual void onFileChange(const std::string& path, unsigned long userValue) = 0;

protected:
    ~IFileChangeListener() = default;
};

class IFileChangeManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IFileChangeManager;

    // Registers one file (the listener gets a reference); false while disabled or when its directory
    // cannot be watched.
    virtual bool addListener(IFileChangeListener* listener, const std::string& path, unsigned long userValue) = 0;
    // Removes the listener's registrations of the file (of every file of the directory for an empty
    // name); true when one was removed.
    virtual bool removeListener(IFileChangeListener* listener, const std::string& path) = 0;
    // The listener's registrations of files given without a directory.
    virtual bool removeListener(IFileChangeListener* listener) = 0;
    virtual void setEnable(bool enable) = 0;
    virtual bool getEnable() = 0;
    // Seconds a directory must stay quiet before its files are compared.
    virtual void setDelayTime(float seconds) = 0;
    virtual float getDelayTime() = 0;
    // Once per frame, after the file manager's update.
    virtual void update() = 0;

protected:
    ~IFileChangeManager() = default;
};

// The singleton "FileChangeManager"; null until the io module creates it.
extern IFileChangeManager* fileChangeManager;

}  // namespace quor::tal2::io
