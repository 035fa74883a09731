#pragma once
// The renderer's window and screen overlays as the render setup meets them. The window writes each call to
// its log ("window.open Tarvos 800 600 full screen hide cursor 101", "window.addMessageHandler",
// "window.close") and opens unless the test refuses it; an overlay holds the texture it was made with and
// notes its sizes, draws and end ("overlay.setSize 1 0.5", "overlay.draw", "overlay.delete").
#include "core/RefCounted.h"
#include "rend/api/IOverlayTexture.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/IWin32Window.h"
#include "tests/fakes/CallLog.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeWindow : public quor::tal2::RefCounted<quor::tal2::rend::IWin32Window> {
public:
    ~FakeWindow() override;
    bool open(const std::string& title, unsigned int width, unsigned int height, bool fullScreen, bool hideCursor,
        int icon) override {
        note("window.open " + title + " " + std::to_string(width) + " " + std::to_string(height) +
             (fullScreen ? " full screen" : " windowed") + (hideCursor ? " hide cursor " : " ") + std::to_string(icon));
        opened = !refuseOpen;
        this->title = title;
        this->width = int(width);
        this->height = int(height);
        hideCursorFlag = hideCursor;
        return opened;
    }
    bool isOpen() override { return opened; }
    bool hasFocus() override { return focus; }
    const std::string& getTitle() override { return title; }
    int getWidth() override { return width; }
    int getHeight() override { return height; }
    bool update() override { return true; }
    bool getVisible() override { return visibleFlag; }
    void setHideCursor(bool hide) override { hideCursorFlag = hide; }
    bool getHideCursor() override { return hideCursorFlag; }
    void addMessageHandler(MessageHandler handler) override {
        note("window.addMessageHandler");
        handlers.push_back(handler);
    }
    void removeMessageHandler(MessageHandler handler) override {
        note("window.removeMessageHandler");
        std::erase(handlers, handler);
    }
    void* getHandle() override { return opened ? this : nullptr; }
    void setVisible(bool visible) override {
        note(std::string("window.setVisible ") + (visible ? "1" : "0"));
        visibleFlag = visible;
    }
    void close() override {
        note("window.close");
        opened = false;
    }

    // Where the calls go; none: nowhere.
    static inline CallLog* log = nullptr;
    // Of the windows made from now on.
    static inline bool refuseOpen = false;
    bool opened = false;
    bool focus = true;
    bool visibleFlag = true;
    bool hideCursorFlag = false;
    std::string title;
    int width = 0, height = 0;
    std::vector<MessageHandler> handlers;

private:
    static void note(const std::string& line) {
        if (log)
            log->push_back(line);
    }
};

class FakeOverlayTexture : public quor::tal2::rend::IOverlayTexture {
public:
    explicit FakeOverlayTexture(quor::tal2::rend::ITexture2D* texture);
    ~FakeOverlayTexture() override;
    quor::tal2::rend::ITexture2D* getTexture() override { return texture; }
    void setSize(const quor::tal2::Vec2& size) override {
        std::ostringstream line;
        line << "overlay.setSize " << size.x << " " << size.y;
        note(line.str());
    }
    void draw() override { note("overlay.draw"); }

    // Made as rend::makeOverlayTexture makes them, noting the blending ("overlay.make 1 0.8").
    static std::unique_ptr<quor::tal2::rend::IOverlayTexture> make(quor::tal2::rend::ITexture2D* texture,
        const quor::tal2::Vec2&, const quor::tal2::Vec2&, int mode, float alpha) {
        if (FakeWindow::log)
            FakeWindow::log->push_back("overlay.make " + std::to_string(mode) + " " + std::to_string(alpha));
        return std::make_unique<FakeOverlayTexture>(texture);
    }

    quor::tal2::rend::ITexture2D* texture;

private:
    static void note(const std::string& line) {
        if (FakeWindow::log)
            FakeWindow::log->push_back(line);
    }
};

}  // namespace tarvos::test
