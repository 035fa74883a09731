#pragma once
// The game application's render setup as the application object starts, drives and closes it: its managers,
// the renderer and its window, fonts, the load screen, full screen and the texture settings it chose. Only
// the game application has one; a program without it has no window and draws nothing.
namespace quor::gw {

class IRenderSetup {
public:
    // Start-up steps, in the order engine initialisation calls them; false when the step failed.
    virtual bool initTextureManager() = 0;
    virtual bool initShaderManager() = 0;
    // Opens the window and starts the renderer on it.
    virtual bool initRenderer() = 0;
    virtual bool initShadowManager() = 0;
    virtual bool initDecalManager() = 0;
    virtual bool initTerrain() = 0;
    virtual bool initObjectDrawer() = 0;
    virtual bool loadFonts() = 0;

    // Shut-down steps.
    virtual void closeResources() = 0;
    virtual void closeWindow() = 0;
    virtual void shutdownRenderer() = 0;

    // The window's native handle; null while there is no window.
    virtual void* getWindowHandle() = 0;
    virtual bool getFullScreen() = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isRenderingPaused() = 0;
    virtual void enableLoadScreen(bool on) = 0;
    // The video settings' texture mip-map bias and mip filter (a Direct3D 8 texture filter).
    virtual float getMipMapBias() = 0;
    virtual unsigned int getMipFilter() = 0;

protected:
    ~IRenderSetup() = default;
};

}  // namespace quor::gw
