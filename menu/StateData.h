#pragma once
// Data that read the menu system's own state (the pointer's coordinates, the focus lock) or stand for one
// of two data by a third.
#include "menu/Data.h"
#include "menu/NumberText.h"

namespace quor::vyne {

// One coordinate of the System's pointer position; a set stores into it and calls nothing else.
class PointerCoordinateData : public Data {
public:
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override { return coordinate(system); }
    int character(System& system, int position) override;

protected:
    PointerCoordinateData(const char* name, bool y) : Data(name), mY(y) {}

private:
    float& coordinate(System& system);

    bool mY;
    NumberText<float> mText;
};

class PointerXData : public PointerCoordinateData {
    VYNE_CLASS(PointerXData)

public:
    explicit PointerXData(const char* name = nullptr) : PointerCoordinateData(name, false) {}
};

class PointerYData : public PointerCoordinateData {
    VYNE_CLASS(PointerYData)

public:
    explicit PointerYData(const char* name = nullptr) : PointerCoordinateData(name, true) {}
};

// The focus lock count; its text is "true" for any count but 0.
class FocusLockedData : public Data {
    VYNE_CLASS(FocusLockedData)

public:
    explicit FocusLockedData(const char* name = nullptr) : Data(name) {}
    using Data::character;
    using Data::value;
    float value(System& system) override;
    int character(System& system, int position) override;
};

// mData1 when the toggle reads exactly 0.0, else mData2; a missing chosen data refuses sets and reads 0.
class ToggleData : public Data {
    VYNE_CLASS(ToggleData)

public:
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;

    Data* mToggle = nullptr;
    Data* mData1 = nullptr;
    Data* mData2 = nullptr;

private:
    Data* chosen(System& system);
};

void registerStateDataClasses();

}  // namespace quor::vyne
