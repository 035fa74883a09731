#pragma once
// Per-frame input records: one float value per input id, a mask of the ids the control map maps and a
// mask of the ids whose value is analogue. The ids are the c_GI and c_PI console constants. Each 64-bit
// mask is kept high word first: ids 32 to 63 in word 0, ids 0 to 31 in word 1.
#include <concepts>
#include <cstdint>

namespace quor::tal2::io {

enum GameInputMap : int {
    GIMenu = 0, GIToggleConsole, GIEscape, GIUp, GIDown, GILeft, GIRight,
    GIScript1, GIScript2, GIScript3, GIScript4, GIScript5,
    GIPageUp, GIPageDown, GIRightShift, GILeftShift, GILeftCtrl, GIRightCtrl, GILeftAlt, GIRightAlt,
    GIOk, GICancel, GIScreenShot,
    GIToolTip = 24, GITogglePause, GIMouseLookX, GIMouseLookY, GIInGameMenu, GISayAll, GISayTeam,
    GIMouseWheelUp, GIMouseWheelDown, GIQuit, GITab, GIShowScoreBoard, GIEnter, GIDelete, GIBack,
    GIScript6, GIScript7, GIScript8, GIScript9, GIScript10, GIScript11, GIScript12,
    GIShowMapVote, GINone
};

enum PlayerInputMap : int {
    PIYaw = 0, PIPitch, PIRoll, PIThrottle, PIMouseLookX, PIMouseLookY, PICameraX, PICameraY,
    PIFire, PIAction, PIUse, PIMouseLook, PIWalk, PIRun,
    PIMenuSelect1, PIMenuSelect2, PIMenuSelect3, PIMenuSelect4, PIMenuSelect5, PIMenuSelect6,
    PIMenuSelect7, PIMenuSelect8, PIMenuSelect9,
    PIAltFire, PIReload, PIDrop, PIToggleCameraMode, PIToggleCamera, PILie, PICrouch,
    PICameraMode1, PICameraMode2, PICameraMode3, PICameraMode4,
    PIRadio1, PIRadio2, PIRadio3, PIRadio4, PIRadio5, PIRadio6, PIRadio7, PIRadio8,
    PIScreenShot, PIToolTip, PISayAll, PISayTeam, PINextItem, PIPrevItem, PICommunication,
    PIShowScoreBoard, PIMap, PIZoomMap, PIShowMapVote, PIVoteYes, PIVoteNo,
    PINumInput, PINone = PINumInput
};

static_assert(GINone == 47 && GIShowMapVote == 46 && GIScript6 == 39 && PINumInput == 55);

// The error record of a setInput outside a record: form 1 for the float setter, 2 for the bool one.
void reportInputOutOfRange(int form, int id, int count);

template <class Map, int N>
class Input {
public:
    static constexpr int kCount = N;

    // The value of a mapped id, else 0.
    float getInput(int id) const { return isMapped(id) ? mValues[id] : 0.0f; }
    // Pressed: mapped and above 0.5. Ids outside the record are never pressed.
    bool testInput(int id) const { return isMapped(id) && mValues[id] > 0.5f; }
    // Stores the value of a mapped id; an unmapped id is left alone, one outside the record refused with
    // an error record.
    bool setInput(int id, float value) { return store(1, id, value); }
    // A trigger's state: 1 on, 0 off. Only a bool takes this form, so numbers keep the float one.
    template <class B>
    requires std::same_as<B, bool>
    bool setInput(int id, B on) { return store(2, id, on ? 1.0f : 0.0f); }
    bool isMapped(int id) const { return testBit(mMapped, id); }
    void setInputIsMapped(int id, bool mapped) { setBit(mMapped, id, mapped); }
    bool isAnalog(int id) const { return testBit(mAnalog, id); }
    void setInputIsAnalog(int id, bool analog) { setBit(mAnalog, id, analog); }
    // Zero values; the masks stay.
    void clearAllInput() {
        for (float& value : mValues)
            value = 0.0f;
    }

private:
    bool store(int form, int id, float value) {
        if (!inRange(id)) {
            reportInputOutOfRange(form, id, N);
            return false;
        }
        if (!isMapped(id))
            return false;
        mValues[id] = value;
        return true;
    }
    static bool inRange(int id) { return id >= 0 && id < N; }
    static bool testBit(const std::uint32_t* mask, int id) {
        return inRange(id) && (mask[id < 32 ? 1 : 0] >> (id & 31) & 1u) != 0;
    }
    static void setBit(std::uint32_t* mask, int id, bool on) {
        if (!inRange(id))
            return;
        std::uint32_t bit = 1u << (id & 31);
        std::uint32_t& word = mask[id < 32 ? 1 : 0];
        word = on ? word | bit : word & ~bit;
    }

    float mValues[N] = {};
    std::uint32_t mMapped[2] = {};  // high word first
    std::uint32_t mAnalog[2] = {};
};

using GameInput = Input<GameInputMap, GINone>;
using PlayerInput = Input<PlayerInputMap, PINumInput>;

}  // namespace quor::tal2::io
