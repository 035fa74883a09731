#pragma once
// The tool tips that explain the game to a new player, one at a time on the HUD: a heading, a main text, up
// to ten lines pairing a key name with its explanation, and a footer naming the key that closes it. Each tool
// tip has a number, a text key whose lexicon entries give its texts, a display time, a priority and a
// show-once flag; its record is made on first use and kept. The menu file draws the tip and ends it after
// its time.
#include "game/api/IHudManager.h"
#include "game/menu/hud/HudVariables.h"
#include "game/menu/hud/HudReach.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace quor::vyne {
class WstringData;
}

namespace quor::gw::menu {

using ToolTipIndex = int;
using ToolTipPrio = int;

struct ToolTip {
    ToolTip(ToolTipIndex index, ToolTipPrio prio, bool once, const std::string& key, bool small, float time,
        int keyCount)
        : m_index(index), m_once(once), m_prio(prio), m_time(time), m_small(small), m_key(key), m_keyCount(keyCount) {}

    ToolTipIndex m_index;
    bool m_once;
    // False once it has been shown.
    bool m_unseen = true;
    ToolTipPrio m_prio;
    float m_time;
    bool m_small;
    std::string m_key;
    int m_keyCount;
};

// The key name of one line of a tool tip, as it was when given.
struct ToolTipKeyString {
    ToolTipKeyString(ToolTipIndex index, int position, const std::wstring& text)
        : m_index(index), m_position(position), m_text(text) {}

    ToolTipIndex m_index;
    int m_position;
    std::wstring m_text;
};

class ToolTipManager : public HudVariables, public IToolTipManager {
public:
    static constexpr int kKeyLines = 10;

    // What it reaches of the front end: the pages' tool-tip switch and key names, the root's tip count.
    explicit ToolTipManager(const HudReach& reach) : mReach(reach) {}

    bool registerMenuData() override;

    // Shows the tool tip unless it was shown once already, the "ToolTip" option is off, or one of higher
    // priority (or this one) is on show. Its record is made on first use from these values; later calls
    // use the record.
    void enableToolTip(ToolTipIndex index, const std::string& key, float time, bool small, int keyCount,
        ToolTipPrio prio, bool once);
    // Queues a tool tip not known yet; the per-frame HUD update offers the queue's first when none is on show.
    void addToolTip(ToolTipIndex index, const std::string& key, float time, bool small, int keyCount, ToolTipPrio prio,
        bool once);
    // Closes the tool tip when it is the one on show (and the option is on).
    void disableToolTip(ToolTipIndex index);
    void addToolTipKeyString(ToolTipIndex index, int position, int controlsEntry);
    void addToolTipKeyString(ToolTipIndex index, int position, const std::wstring& text);
    std::wstring getToolTipKeyString(ToolTipIndex index, int position) const;
    // The tool tip of a vehicle's tool-tip type (0 to 46), or -1; and its text key (out unchanged otherwise).
    static ToolTipIndex getToolTipIndex(int toolTipType);
    static void getToolTipString(int toolTipType, std::string& out);
    // The queue itself: the caller takes the first record off it.
    std::deque<ToolTip*>& getActiveToolTipList() { return mQueue; }
    void setShowRadioToolTip(bool shown) { mShowRadioToolTip = shown; }

    bool isShown() override { return mShowToolTip; }
    // The tool tip on show (-1: none) and the seconds it stays.
    ToolTipIndex getShownIndex() const { return mShowToolTip ? mToolTipIndex : -1; }
    float getMaxToolTipTime() const { return mMaxToolTipTime; }
    void disableToolTip() override { disableToolTip(mToolTipIndex); }
    void enableToolTipText(const std::wstring& state, const std::wstring& stateChange) override;
    void setTextShown() override { mFadeToolTipText = true; }

private:
    // The text given to its data, kept in the member.
    struct Text {
        std::wstring text;
        vyne::WstringData* data = nullptr;
    };
    void setText(Text& member, const std::wstring& text);
    ToolTip* findToolTip(ToolTipIndex index) const;
    // The tool-tip key's name, ": " and the localised key.
    std::wstring keyLine(const char* key) const;

    const HudReach& mReach;
    bool mShowToolTip = false;
    bool mShowRadioToolTip = false;
    ToolTipIndex mToolTipIndex = -1;
    float mToolTipTime = 0.0f;
    float mMaxToolTipTime = 45.0f;
    bool mSmallToolTip = false;
    Text mText;
    Text mKeyTexts[kKeyLines];
    Text mKeys[kKeyLines];
    Text mHeading;
    Text mFooter;
    bool mShowToolTipText = false;
    bool mFadeToolTipText = false;
    Text mState;
    Text mStateChange;
    std::vector<std::unique_ptr<ToolTip>> mToolTips;
    std::deque<ToolTip*> mQueue;
    std::vector<ToolTipKeyString> mKeyStrings;
    ToolTip* mCurrent = nullptr;
};

}  // namespace quor::gw::menu
