#pragma once
// The data of a list box of the game's menus, as far as the chat window's settings reach it: the rows' text
// cache, the outline the rows are drawn with and the blend factors of their drawing (the menu framework's
// factors: 1 ZERO, 2 ONE, 3 SRC_COLOR, 4 ONE_MINUS_SRC_COLOR, 5 DST_COLOR, 6 ONE_MINUS_DST_COLOR,
// 7 SRC_ALPHA, 8 ONE_MINUS_SRC_ALPHA, 9 DST_ALPHA, 10 ONE_MINUS_DST_ALPHA, 11 SRC_ALPHA_SATURATE; 0 none).

namespace quor::vyne {

class IGwListBoxData {
public:
    // Room in the text cache for that many rows.
    virtual void enableCache(int lines) = 0;
    // False when the data is made.
    virtual void setChatOutline(bool on) = 0;
    virtual bool getChatOutline() = 0;
    // 7 and 8 when the data is made.
    virtual void setSourceFunc(int factor) = 0;
    virtual int getSourceFunc() = 0;
    virtual void setDestFunc(int factor) = 0;
    virtual int getDestFunc() = 0;

protected:
    ~IGwListBoxData() = default;
};

}  // namespace quor::vyne
