// d3d8-selftest: draws the Direct3D self-test frame on the emulated device, checks every element's colour,
// writes the frame as a TGA file and reads it back. Headless (software OpenGL, no display) unless --window
// asks for an SDL window.
#include "platform/mac/client/Window.h"
#include "platform/mac/dx8/d3d8/Direct3DMac.h"
#include "tools/d3d8-selftest/SelfTestScene.h"
#include "tools/d3d8-selftest/Tga.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace tarvos::selftest;

struct Options {
    bool window = false;
    int size = 64;
    std::string out = "d3d8-selftest.tga";
};

int usage() {
    std::fprintf(stderr, "usage: d3d8-selftest [--window] [--size N] [--out FILE.tga]\n");
    return 2;
}

// Reads the options in any order; a repeated one overrides the earlier value. An unknown word, or
// --size or --out as the last word with no value after it, ends in the last branch and gives
// false.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window") {
            options.window = true;
        } else if (arg == "--size" && i + 1 < argc) {
            options.size = std::atoi(argv[++i]);
            // atoi gives 0 for text that is not a number, so the lower bound turns that away too.
            // 64 passes; 66 fails because it is not a multiple of 4.
            if (options.size < 16 || options.size > 4096 || options.size % 4 != 0)
                return false;
        } else if (arg == "--out" && i + 1 < argc) {
            options.out = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

// The back buffer is square, as the scene takes a single size, and it must be the same size that
// run hands to the scene and to check.
D3DPRESENT_PARAMETERS parameters(int size) {
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = p.BackBufferHeight = static_cast<UINT>(size);
    p.BackBufferFormat = D3DFMT_A8R8G8B8;
    p.BackBufferCount = 1;
    p.Windowed = TRUE;
    p.EnableAutoDepthStencil = TRUE;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    return p;
}

// The frame drawn, checked, written and read back; 0 when all of it holds.
int run(IDirect3DDevice8& device, const Options& options) {
    // The scene keeps a reference to the device and is local to run, so it is destroyed before
    // main releases the device.
    SelfTestScene scene(device, options.size);
    if (!scene.error().empty()) {
        std::fprintf(stderr, "d3d8-selftest: %s\n", scene.error().c_str());
        return 1;
    }
    scene.draw();
    Frame frame;
    if (!scene.read(frame)) {
        std::fprintf(stderr, "d3d8-selftest: the front buffer cannot be read\n");
        return 1;
    }
    // Wrong colours are counted rather than ending the run, so the frame is still written to the
    // file and can be looked at.
    int failed = 0;
    for (const std::string& failure : check(frame, options.size)) {
        std::fprintf(stderr, "d3d8-selftest: %s\n", failure.c_str());
        ++failed;
    }
    if (!writeTga(options.out, frame)) {
        std::fprintf(stderr, "d3d8-selftest: %s cannot be written\n", options.out.c_str());
        return 1;
    }
    std::string why;
    const std::optional<Frame> back = readTga(options.out, why);
    if (!back) {
        std::fprintf(stderr, "d3d8-selftest: %s\n", why.c_str());
        return 1;
    }
    // The comparison is exact, unlike the colour check with its tolerance: the file stores all
    // four channels in full, so any difference comes from writing or reading.
    if (back->width != frame.width || back->height != frame.height || back->rgba != frame.rgba) {
        std::fprintf(stderr, "d3d8-selftest: %s does not read back as the frame\n", options.out.c_str());
        return 1;
    }
    // Only now do the wrong colours counted above decide the result.
    if (failed)
        return 1;
    std::printf("d3d8-selftest: %zu elements read their colours; the frame is in %s\n", elements(options.size).size(),
        options.out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options))
        return usage();
    // This comes before the window and the device are created, and it replaces a value already in
    // the environment. With --window the environment is left as it is.
    if (!options.window)
        setenv("TARVOS_HEADLESS", "1", 1);
    HWND window = CreateWindowExA(0, nullptr, "d3d8-selftest", 0, 0, 0, options.size, options.size, nullptr, nullptr,
        nullptr, nullptr);
    IDirect3D8* d3d = Direct3DCreate8_Mac(D3D_SDK_VERSION);
    if (!window || !d3d) {
        std::fprintf(stderr, "d3d8-selftest: no window or no Direct3D object\n");
        return 1;
    }
    D3DPRESENT_PARAMETERS p = parameters(options.size);
    IDirect3DDevice8* device = nullptr;
    const HRESULT made = d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, 0, &p, &device);
    // Stays 1 when no device could be made; otherwise run decides it. A bad command line exits
    // with 2 instead, so a caller can tell the two apart.
    int result = 1;
    if (made != D3D_OK) {
        std::fprintf(stderr, "d3d8-selftest: no %s device (0x%08X)\n", options.window ? "windowed" : "headless",
            static_cast<unsigned>(made));
    } else {
        result = run(*device, options);
        device->Release();
    }
    // Taken down in reverse order: run has destroyed the scene, the device is released above, then
    // the Direct3D object, and the window it was created on goes last.
    d3d->Release();
    DestroyWindow(window);
    return result;
}
