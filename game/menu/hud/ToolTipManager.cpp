/*
 * Keeps one record per tool tip number and shows at most one tip at a time by copying its record's
 * texts into the published menu data. A request goes through enableToolTip, which finds or makes
 * the record, tests whether it may be shown and then fills heading, text, key lines and footer.
 * addToolTip only makes the record and queues it for a later offer. Key names are stored apart
 * from the records and should be given before the tip is shown, as they are read at that moment.
 * registerMenuData supplies the data pointers that setText passes on.
 */
#include "game/menu/hud/ToolTipManager.h"

#include <algorithm>
#include <string>

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IMenuPages.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

namespace quor::gw::menu {

namespace {

std::wstring localised(const std::string& key) { return tal2::locale.getWideLocale(key); }

// Without the pages the option counts as off, so no tip is shown.
bool toolTipsOn(const HudReach& reach) { return reach.pages && reach.pages->getToolTip(); }

std::wstring toolTipKeyName(const HudReach& reach) {
    return reach.pages ? reach.pages->getToolTipKey() : std::wstring();
}

}  // namespace

bool ToolTipManager::registerMenuData() {
    using vyne::BoolRefData;
    using vyne::FloatRefData;
    using vyne::WstringData;
    // Flags, numbers and times are registered by address, so assigning the member is enough to
    // change them. Texts are handed over as characters, and their data pointers are kept for
    // setText.
    MenuPublisher publish(*mSystem);
    publish.data<BoolRefData>("ToolTip", "ShowToolTip", &mShowToolTip);
    publish.data<BoolRefData>("Radio", "ShowRadioToolTip", &mShowRadioToolTip);
    publish.data<vyne::IntRefData>("ToolTip", "ToolTipIndex", &mToolTipIndex);
    publish.data<FloatRefData>("ToolTip", "ToolTipTime", &mToolTipTime);
    publish.data<FloatRefData>("ToolTip", "MaxToolTipTime", &mMaxToolTipTime);
    publish.data<BoolRefData>("ToolTip", "SmallToolTip", &mSmallToolTip);
    mText.data = publish.data<WstringData>("ToolTip", "ToolTipKeyString", mText.text.c_str());
    mHeading.data = publish.data<WstringData>("ToolTip", "ToolTipHeading", mHeading.text.c_str());
    mFooter.data = publish.data<WstringData>("ToolTip", "ToolTipFooter", mFooter.text.c_str());
    // The published names count from 0, ToolTipKey0 to ToolTipKey9, whereas the lexicon keys of
    // the lines count from 1.
    for (int n = 0; n < kKeyLines; ++n) {
        const std::string key = "ToolTipKey" + std::to_string(n);
        const std::string keyText = "ToolTipKeyText" + std::to_string(n);
        mKeys[n].data = publish.data<WstringData>("ToolTip/Key", key.c_str(), mKeys[n].text.c_str());
        mKeyTexts[n].data = publish.data<WstringData>("ToolTip/Key", keyText.c_str(), mKeyTexts[n].text.c_str());
    }
    publish.data<BoolRefData>("ToolTip/Text", "ShowToolTipText", &mShowToolTipText);
    publish.data<BoolRefData>("ToolTip/Text", "FadeToolTipText", &mFadeToolTipText);
    mState.data = publish.data<WstringData>("ToolTip/Text", "ToolTipState", mState.text.c_str());
    mStateChange.data = publish.data<WstringData>("ToolTip/Text", "ToolTipStateChange", mStateChange.text.c_str());
    return true;
}

void ToolTipManager::setText(Text& member, const std::wstring& text) {
    member.text = menu::set(*mSystem, member.data, text);
}

// The pointer stays good while the list grows, because the vector holds owning pointers and not
// the records themselves. mCurrent and the queue rely on this.
ToolTip* ToolTipManager::findToolTip(ToolTipIndex index) const {
    for (const std::unique_ptr<ToolTip>& record : mToolTips)
        if (record->m_index == index)
            return record.get();
    return nullptr;
}

std::wstring ToolTipManager::keyLine(const char* key) const { return toolTipKeyName(mReach) + L": " + localised(key); }

void ToolTipManager::enableToolTip(ToolTipIndex index, const std::string& key, float time, bool small, int keyCount,
    ToolTipPrio prio, bool once) {
    // The record is made before the tests below, so a tip refused now still keeps the values of
    // this first call.
    ToolTip* record = findToolTip(index);
    if (!record) {
        mToolTips.push_back(std::make_unique<ToolTip>(index, prio, once, key, small, time, keyCount));
        record = mToolTips.back().get();
    }
    if (record->m_once && !record->m_unseen)
        return;
    if (!toolTipsOn(mReach))
        return;
    // While a tip is on show, only a different one of equal or greater priority number replaces
    // it: over a tip of priority 2, a 1 is refused, a 2 or 3 gets in.
    if (mShowToolTip && !(record->m_index != mToolTipIndex && mCurrent && record->m_prio >= mCurrent->m_prio))
        return;
    // Counted after all the tests, so refused requests do not add to it.
    if (mReach.root)
        mReach.root->addToolTipCount();
    mCurrent = record;
    record->m_unseen = false;
    mToolTipIndex = index;
    mShowToolTip = true;
    mToolTipTime = 0.0f;
    mMaxToolTipTime = record->m_time;
    setText(mText, localised(record->m_key));
    setText(mHeading, localised(record->m_key + "_HEADING"));
    mSmallToolTip = record->m_small;
    setText(mFooter, keyLine("TOOLTIP_CLOSE"));
    // All ten lines are emptied first, or a tip with two lines would still show the later lines of
    // the one before it.
    for (int i = 0; i < kKeyLines; ++i) {
        setText(mKeys[i], std::wstring());
        setText(mKeyTexts[i], std::wstring());
    }
    // Keeps a larger key count within the arrays; zero or less gives no lines.
    const int lines = std::min(record->m_keyCount, kKeyLines);
    for (int i = 0; i < lines; ++i) {
        setText(mKeys[i], getToolTipKeyString(index, i) + L": ");
        setText(mKeyTexts[i], localised(record->m_key + "_" + std::to_string(i + 1)));
    }
    enableToolTipText(localised("TOOLTIP_ON"), keyLine("TOOLTIP_CLOSE"));
}

void ToolTipManager::addToolTip(ToolTipIndex index, const std::string& key, float time, bool small, int keyCount,
    ToolTipPrio prio, bool once) {
    // A tip that has a record, whether queued or shown before, is not queued again.
    if (findToolTip(index))
        return;
    mToolTips.push_back(std::make_unique<ToolTip>(index, prio, once, key, small, time, keyCount));
    // The queue only points to the record; mToolTips owns it.
    mQueue.push_back(mToolTips.back().get());
}

void ToolTipManager::disableToolTip(ToolTipIndex index) {
    if (!toolTipsOn(mReach) || !mShowToolTip || mToolTipIndex != index)
        return;
    // mCurrent and mToolTipIndex keep the closed tip. That does not block the next one, since
    // enableToolTip compares with them only while mShowToolTip is set.
    mShowToolTip = false;
    mToolTipTime = 0.0f;
    enableToolTipText(localised("TOOLTIP_ON"), keyLine("TOOLTIP_TURN_OFF"));
}

void ToolTipManager::enableToolTipText(const std::wstring& state, const std::wstring& stateChange) {
    mShowToolTipText = true;
    setText(mState, state);
    setText(mStateChange, stateChange);
}

// The name is looked up now and stored as text, so a key bound differently later shows only after
// another call.
void ToolTipManager::addToolTipKeyString(ToolTipIndex index, int position, int controlsEntry) {
    addToolTipKeyString(index, position,
        mReach.pages ? mReach.pages->getKeyStringFromIndex(controlsEntry) : std::wstring());
}

// Each pair of tip and position has one entry; giving it again replaces the text.
void ToolTipManager::addToolTipKeyString(ToolTipIndex index, int position, const std::wstring& text) {
    for (ToolTipKeyString& keyString : mKeyStrings)
        if (keyString.m_index == index && keyString.m_position == position) {
            keyString.m_text = text;
            return;
        }
    mKeyStrings.emplace_back(index, position, text);
}

std::wstring ToolTipManager::getToolTipKeyString(ToolTipIndex index, int position) const {
    for (const ToolTipKeyString& keyString : mKeyStrings)
        if (keyString.m_index == index && keyString.m_position == position)
            return keyString.m_text;
    return std::wstring();
}

}  // namespace quor::gw::menu
