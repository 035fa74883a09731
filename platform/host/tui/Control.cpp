/*
 * Holds the state of one dialog control of any kind and turns clicks and keys into changes of it.
 * The entry points clicked and key switch on the kind and pass the work to press, the step methods
 * or editKey. Where a user's action changes a value or selection, the state is updated first and
 * Session::hit is then told which part was used; the plain setters send no hit. Pop-ups, radio
 * groups and tabs share one rule: the value is a 1-based item number, 0 for none, and the maximum
 * follows the item count.
 */
#include "platform/host/tui/Control.h"

#include "platform/host/tui/Canvas.h"
#include "platform/host/tui/Session.h"
#include "platform/host/tui/Window.h"

#include <algorithm>

namespace tarvos::host::tui {

Control::Control(Window& window, ControlId id, ControlKind kind, CellRect rect, std::string title)
    : mWindow(window), mId(id), mKind(kind), mRect(rect), mTitle(std::move(title)) {
    if (menuLike()) {
        // A range of 1 to 0 is empty: there is nothing to choose until appendItem raises the
        // maximum.
        mMinimum = 1;
        mMaximum = 0;
    } else if (kind == ControlKind::CheckBox) {
        mMaximum = 2;  // 2: mixed
    }
}

bool Control::menuLike() const {
    return mKind == ControlKind::Popup || mKind == ControlKind::RadioGroup || mKind == ControlKind::Tabs;
}

void Control::setRect(const CellRect& rect) { mRect = rect; }

// Out-of-range values are clamped, not refused: 7 in a menu of three items becomes 3. For the
// other kinds an empty range gives the minimum.
void Control::setValue(int value) {
    // A pop-up, radio group or tab control with nothing chosen reads 0.
    if (menuLike())
        mValue = std::clamp(value, 0, std::max(mMaximum, 0));
    else
        mValue = mMaximum >= mMinimum ? std::clamp(value, mMinimum, mMaximum) : mMinimum;
}

// The value is clamped again at once, even if the maximum is still to be set. Going from 0..5 to
// 10..20 with value 3, the minimum makes it 10 and the maximum then leaves it there.
void Control::setMinimum(int minimum) {
    mMinimum = minimum;
    setValue(mValue);
}

void Control::setMaximum(int maximum) {
    mMaximum = maximum;
    setValue(mValue);
}

void Control::setTitle(std::string title) { mTitle = std::move(title); }

void Control::setText(std::string text) {
    mText = std::move(text);
    // The caret counts characters, not bytes, and goes to the end of the new text. The text limit
    // is not applied here, only to typing.
    mCaret = static_cast<int>(decodeUtf8(mText).size());
}

void Control::setVisible(bool visible) {
    mVisible = visible;
    mWindow.controlChanged(*this);
}

void Control::setEnabled(bool enabled) {
    mEnabled = enabled;
    mWindow.controlChanged(*this);
}

void Control::setPaneShown(bool shown) {
    mPaneShown = shown;
    mWindow.controlChanged(*this);
}

void Control::setMasked(bool masked) {
    mMasked = masked;
    mWindow.controlChanged(*this);
}

bool Control::focusable() const { return shown() && active() && mKind != ControlKind::StaticText; }

void Control::appendItem(MenuItem item) {
    mMenu.push_back(std::move(item));
    if (menuLike())
        setMaximum(static_cast<int>(mMenu.size()));
}

// Items count from 1. A negative count deletes to the end, and one that is too large is cut: with
// five items, first 4 and count 10 remove items 4 and 5. In a menu-like control, lowering the
// maximum also pulls the value down.
void Control::deleteItems(int first, int count) {
    if (first < 1 || first > static_cast<int>(mMenu.size()))
        return;
    const auto begin = mMenu.begin() + (first - 1);
    const auto end = count < 0 ? mMenu.end() : begin + std::min<std::ptrdiff_t>(count, mMenu.end() - begin);
    mMenu.erase(begin, end);
    if (menuLike())
        setMaximum(static_cast<int>(mMenu.size()));
}

void Control::setItemEnabled(int item, bool enabled) {
    if (item >= 1 && item <= static_cast<int>(mMenu.size()))
        mMenu[static_cast<std::size_t>(item - 1)].enabled = enabled;
}

void Control::addColumn(ListColumn column) { mColumns.push_back(std::move(column)); }

std::string Control::cell(std::uint32_t item, std::uint32_t property) {
    return mItemData ? mItemData(*this, item, property) : std::string();
}

// Items already in the list are skipped, as are repeats within the argument, so an item id stands
// for one row at most.
void Control::addItems(const std::vector<std::uint32_t>& items) {
    for (std::uint32_t item : items)
        if (std::find(mItems.begin(), mItems.end(), item) == mItems.end())
            mItems.push_back(item);
}

void Control::removeItems(const std::vector<std::uint32_t>& items) {
    // An empty argument means every item, not none. The current row then ends at -1, which stands
    // for no row.
    if (items.empty()) {
        mItems.clear();
        mSelection.clear();
    }
    for (std::uint32_t item : items) {
        mItems.erase(std::remove(mItems.begin(), mItems.end(), item), mItems.end());
        mSelection.erase(item);
    }
    if (mCurrentRow >= static_cast<int>(mItems.size()))
        mCurrentRow = static_cast<int>(mItems.size()) - 1;
}

// Unknown items are ignored, which keeps the selection a subset of the list. Without multiple
// selection a new choice replaces the old one.
void Control::setSelected(std::uint32_t item, bool selected) {
    if (std::find(mItems.begin(), mItems.end(), item) == mItems.end())
        return;
    if (!selected) {
        mSelection.erase(item);
        return;
    }
    if (!mMultiple)
        mSelection.clear();
    mSelection.insert(item);
}

// The result follows the order of the rows, not the order of selection.
std::vector<std::uint32_t> Control::selectedItems() const {
    std::vector<std::uint32_t> out;
    for (std::uint32_t item : mItems)
        if (mSelection.count(item))
            out.push_back(item);
    return out;
}

// A stored null pointer reads the same as a missing property.
void* Control::property(std::uint32_t creator, std::uint32_t tag) const {
    const auto found = mProperties.find({creator, tag});
    return found == mProperties.end() ? nullptr : found->second;
}

// The id returned is what removeHandler takes; ids count upward, so a removed one is not handed
// out again.
int Control::installHandler(std::vector<EventKind> kinds, Handler handler) {
    mHandlers.push_back({mNextHandler, std::move(kinds), std::move(handler)});
    return mNextHandler++;
}

void Control::removeHandler(int id) {
    std::erase_if(mHandlers, [id](const Installed& installed) { return installed.id == id; });
}

void Control::press() {
    int part = kPartButton;
    if (mKind == ControlKind::CheckBox) {
        // A mixed box (2) turns on, just as an empty one does; only 1 turns off.
        setValue(mValue == 1 ? 0 : 1);
        part = kPartCheckBox;
    } else if (mKind == ControlKind::RadioButton) {
        setValue(1);
        part = kPartCheckBox;
    }
    // Sent after the value has changed, so code run by the hit reads the new state.
    mWindow.session().hit(*this, part);
}

void Control::clicked(int row, int column, int part) {
    Session& session = mWindow.session();
    switch (mKind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        press();
        break;
    case ControlKind::RadioGroup:
        // Row 0 is item 1. Clicking a disabled item or the one already chosen sends no hit.
        if (row >= 0 && row < static_cast<int>(mMenu.size()) && mMenu[static_cast<std::size_t>(row)].enabled &&
            row + 1 != mValue) {
            mValue = row + 1;
            session.hit(*this, kPartIndicator);
        }
        break;
    case ControlKind::Popup:
        // A click chooses the next item, round the end.
        if (!stepMenu(1)) {
            // Value 0 lets the second search start at item 1: with the last of four chosen, the
            // first search fails and the second finds item 1. If no item can be chosen, the old
            // value comes back.
            const int was = mValue;
            mValue = 0;
            if (!stepMenu(1))
                mValue = was;
        }
        break;
    case ControlKind::LittleArrows:
        session.hit(*this, column == 0 ? kPartUpButton : kPartDownButton);
        break;
    case ControlKind::ListView: {
        // Row 0 holds the headings, so items start at row 1: with mFirstShown 10, row 3 is index
        // 12.
        const int index = mFirstShown + row - 1;
        if (row < 1 || index >= static_cast<int>(mItems.size()))
            break;
        mCurrentRow = index;
        const std::uint32_t item = mItems[static_cast<std::size_t>(index)];
        // With multiple selection a click toggles the item; otherwise it always selects it.
        setSelected(item, !mMultiple || !mSelection.count(item));
        session.hit(*this, kPartIndicator);
        break;
    }
    case ControlKind::UserPane:
        // Part 0 means that no part was hit. The tracking procedure runs before the hit is sent.
        if (part != 0) {
            if (mProcs.track)
                mProcs.track(*this, row, column);
            session.hit(*this, part);
        }
        break;
    default:
        break;
    }
}

bool Control::stepValue(int delta) {
    // Stepping cannot return a menu-like control to 0; from 0, a step either way lands on item 1.
    const int low = menuLike() ? 1 : mMinimum;
    const int next = std::clamp(mValue + delta, low, mMaximum);
    if (mMaximum < low || next == mValue)
        return false;
    mValue = next;
    mWindow.session().hit(*this, kPartIndicator);
    return true;
}

// Looks for the next item that can be chosen, passing over separators and disabled ones: from 1,
// with a separator at 2, a step of 1 gives 3. When none is found the value stays and no hit is
// sent. A delta of 0 must not be passed, as the search would not advance.
bool Control::stepMenu(int delta) {
    for (int item = mValue + delta; item >= 1 && item <= static_cast<int>(mMenu.size()); item += delta) {
        const MenuItem& entry = mMenu[static_cast<std::size_t>(item - 1)];
        if (entry.separator || !entry.enabled)
            continue;
        mValue = item;
        mWindow.session().hit(*this, kPartMenu);
        return true;
    }
    return false;
}

bool Control::stepRow(int delta) {
    if (mItems.empty())
        return false;
    const int next = std::clamp(mCurrentRow + delta, 0, static_cast<int>(mItems.size()) - 1);
    if (next == mCurrentRow)
        return false;
    mCurrentRow = next;
    // One row goes to the headings, and the list scrolls just enough to show the current row: a
    // height of 6 shows five items, so moving to index 5 from a top of 0 makes the top 1.
    const int shown = std::max(1, mRect.rows - 1);
    if (mCurrentRow < mFirstShown)
        mFirstShown = mCurrentRow;
    else if (mCurrentRow >= mFirstShown + shown)
        mFirstShown = mCurrentRow - shown + 1;
    // With multiple selection the arrows move only the current row, and the space bar toggles it
    // in key. The hit is sent in both cases.
    if (!mMultiple)
        setSelected(mItems[static_cast<std::size_t>(mCurrentRow)], true);
    mWindow.session().hit(*this, kPartIndicator);
    return true;
}

// Edits a decoded copy, so that the caret and the limit count characters, and encodes it back only
// after a change. True means the key was used up, even if it was refused or had nothing to delete.
// No hit is sent.
bool Control::editKey(int key) {
    std::u32string text = decodeUtf8(mText);
    const int length = static_cast<int>(text.size());
    char32_t typed = 0;
    // Printable ASCII arrives as itself; other characters arrive as their code point added to
    // kScreenKeyCharacter.
    if (key >= 0x20 && key < 0x7F)
        typed = static_cast<char32_t>(key);
    else if (key >= kScreenKeyCharacter)
        typed = static_cast<char32_t>(key - kScreenKeyCharacter);
    if ((key == kScreenKeyReturn || key == kScreenKeyEnter) && mMultiline) {
        // One line feed: a pair would show as two line ends and read back as an empty line.
        if (mTextLimit >= 0 && length + 1 > mTextLimit)
            return true;
        text.insert(static_cast<std::size_t>(mCaret), U"\n");
        mCaret += 1;
    } else if (typed) {
        // A character the text's character set cannot hold is refused.
        if (!mWindow.session().accepts(typed) || (mTextLimit >= 0 && length >= mTextLimit))
            return true;
        text.insert(text.begin() + mCaret, typed);
        ++mCaret;
    } else if (key == kScreenKeyBackspace || key == 127 || key == 8) {
        if (mCaret == 0)
            return true;
        text.erase(text.begin() + --mCaret);
    } else if (key == kScreenKeyDelete) {
        if (mCaret >= length)
            return true;
        text.erase(text.begin() + mCaret);
    } else if (key == kScreenKeyLeft || key == kScreenKeyRight || key == kScreenKeyHome || key == kScreenKeyEnd) {
        mCaret = key == kScreenKeyHome ? 0 : key == kScreenKeyEnd ? length
                 : std::clamp(mCaret + (key == kScreenKeyLeft ? -1 : 1), 0, length);
        return true;
    } else {
        return false;
    }
    mText = encodeUtf8(text);
    return true;
}

// Tells whether the control used the key, not whether anything changed: an arrow at the end of a
// slider's range still counts as used.
bool Control::key(int key) {
    const bool up = key == kScreenKeyUp || key == kScreenKeyLeft;
    const bool down = key == kScreenKeyDown || key == kScreenKeyRight;
    const bool activate = key == ' ' || key == kScreenKeyReturn || key == kScreenKeyEnter;
    switch (mKind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        if (activate)
            press();
        return activate;
    case ControlKind::RadioGroup:
    case ControlKind::Slider:
    case ControlKind::Tabs:
        if (up || down)
            stepValue(up ? -1 : 1);
        return up || down;
    case ControlKind::Popup:
        if (up || down)
            stepMenu(up ? -1 : 1);
        return up || down;
    case ControlKind::LittleArrows:
        if (key == kScreenKeyUp || key == kScreenKeyDown)
            mWindow.session().hit(*this, key == kScreenKeyUp ? kPartUpButton : kPartDownButton);
        return key == kScreenKeyUp || key == kScreenKeyDown;
    case ControlKind::ListView:
        // The result of stepRow is dropped on purpose, so the arrows stay with the list even at
        // its first or last row.
        if (key == kScreenKeyUp || key == kScreenKeyDown)
            return stepRow(key == kScreenKeyUp ? -1 : 1), true;
        // The current row can be -1, which must not be used as an index.
        if (key == ' ' && mMultiple && mCurrentRow >= 0) {
            const std::uint32_t item = mItems[static_cast<std::size_t>(mCurrentRow)];
            setSelected(item, !mSelection.count(item));
            mWindow.session().hit(*this, kPartIndicator);
            return true;
        }
        return false;
    case ControlKind::EditText:
        return editKey(key);
    case ControlKind::UserPane:
        return mProcs.key && mProcs.key(*this, key);
    case ControlKind::StaticText:
        return false;
    }
    return false;
}

}  // namespace tarvos::host::tui
