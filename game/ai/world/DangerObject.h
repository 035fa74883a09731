#pragma once
// What a cover behaviour rates cover against: incoming fire or a known enemy, alike through one small
// value interface: its kind, its position and the thing it stands for. Dangers own nothing.
#include "core/Vector.h"

namespace quor::gw::ai {

using quor::tal2::Pos3;

class FireObject;

class DangerObject {
public:
    virtual ~DangerObject() = default;
    virtual bool isFireObject() const = 0;
    virtual bool isInformation() const = 0;
    // False, leaving out alone, when the danger stands for nothing.
    virtual bool getPosition(Pos3& out) const = 0;
    virtual const void* getPointer() const = 0;
    // Same kind and the same thing; a danger that stands for nothing equals nothing, not even itself.
    virtual bool operator==(const DangerObject& other) const;

protected:
    DangerObject() = default;
    DangerObject(const DangerObject&) = default;
    DangerObject& operator=(const DangerObject&) = default;
};

class FireDanger final : public DangerObject {
public:
    bool isFireObject() const override { return true; }
    bool isInformation() const override { return false; }
    // The fire's start.
    bool getPosition(Pos3& out) const override;
    const void* getPointer() const override { return fireObject; }

    // Not owned.
    FireObject* fireObject = nullptr;
};

class InfoDanger final : public DangerObject {
public:
    bool isFireObject() const override { return false; }
    bool isInformation() const override { return true; }
    // The position of the information the handle resolves to.
    bool getPosition(Pos3& out) const override;
    // The information, or null for no handle or a stale one.
    const void* getPointer() const override;

    unsigned int information = 0xFFFFFFFFu;
};

}  // namespace quor::gw::ai
