// Copies between surfaces with pixel data, and of the frame into one. Every rectangle is checked against both
// surfaces before anything is copied.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Copy {
    RECT from;
    RECT to;
};

// A texture level's surface takes its size from the level.
D3DSURFACE_DESC sizeOf(IDirect3DSurface8_Mac& surface) {
    D3DSURFACE_DESC desc{};
    surface.GetDesc(&desc);
    if (surface.type() != D3DRTYPE_TEXTURE || !surface.containerStore()) {
        desc.Width = surface.width();
        desc.Height = surface.height();
    }
    return desc;
}

RECT wholeOf(IDirect3DSurface8_Mac& surface) {
    const D3DSURFACE_DESC size = sizeOf(surface);
    return RECT{0, 0, static_cast<LONG>(size.Width), static_cast<LONG>(size.Height)};
}

bool inside(IDirect3DSurface8_Mac& surface, const RECT& rect) {
    const D3DSURFACE_DESC size = sizeOf(surface);
    return rect.left >= 0 && rect.top >= 0 && rect.left <= rect.right && rect.top <= rect.bottom &&
           static_cast<UINT>(rect.right) <= size.Width && static_cast<UINT>(rect.bottom) <= size.Height;
}

// Pixel data of its own, or a texture level it locks.
bool lockable(const IDirect3DSurface8_Mac& surface) {
    return surface.hasPixels() || (surface.type() == D3DRTYPE_TEXTURE && surface.containerStore());
}

// The rectangle of the source's size at the point, or false when it cannot be written as one.
bool placed(const RECT& from, POINT at, RECT& to) {
    const long long right = static_cast<long long>(at.x) + from.right - from.left;
    const long long bottom = static_cast<long long>(at.y) + from.bottom - from.top;
    if (right > 0x7FFFFFFF || bottom > 0x7FFFFFFF)
        return false;
    to = RECT{at.x, at.y, static_cast<LONG>(right), static_cast<LONG>(bottom)};
    return true;
}

void copyRect(IDirect3DSurface8_Mac& source, IDirect3DSurface8_Mac& destination, const Copy& copy) {
    D3DLOCKED_RECT from{};
    D3DLOCKED_RECT to{};
    source.LockRect(&from, &copy.from, D3DLOCK_READONLY);
    destination.LockRect(&to, &copy.to, 0);
    const std::size_t rowBytes = static_cast<std::size_t>(copy.from.right - copy.from.left) * 4;
    for (LONG row = 0; row < copy.from.bottom - copy.from.top; ++row)
        std::memcpy(static_cast<unsigned char*>(to.pBits) + static_cast<std::ptrdiff_t>(row) * to.Pitch,
            static_cast<const unsigned char*>(from.pBits) + static_cast<std::ptrdiff_t>(row) * from.Pitch, rowBytes);
    source.UnlockRect();
    destination.UnlockRect();
}

}  // namespace

HRESULT IDirect3DDevice8_Mac::CopyRects(IDirect3DSurface8* source, const RECT* rects, UINT count,
    IDirect3DSurface8* destination, const POINT* points) {
    auto* from = dynamic_cast<IDirect3DSurface8_Mac*>(source);
    auto* to = dynamic_cast<IDirect3DSurface8_Mac*>(destination);
    // A render target's pixels (the back buffer's or a target texture's) are in OpenGL: they are read back into a
    // surface that has pixel data.
    const bool fromTarget = from && !from->hasPixels() && (from->usage() & D3DUSAGE_RENDERTARGET) &&
                            (from->containerStore() || from->buffer() == IDirect3DSurface8_Mac::kBufferBack) &&
                            mGL.exists();
    if (!from || !to || from->format() != to->format() || !(lockable(*from) || fromTarget) || !lockable(*to))
        return D3DERR_INVALIDCALL;
    std::vector<Copy> copies;
    if (count || rects || points) {
        // Without rectangles the whole source goes to the first point.
        const UINT n = rects ? count : 1;
        for (UINT i = 0; i < n; ++i) {
            Copy copy{rects ? rects[i] : wholeOf(*from), {}};
            const POINT at = points ? points[i] : POINT{copy.from.left, copy.from.top};
            if (!inside(*from, copy.from) || !placed(copy.from, at, copy.to) || !inside(*to, copy.to))
                return D3DERR_INVALIDCALL;
            copies.push_back(copy);
        }
    } else {
        const RECT whole = wholeOf(*from);
        if (whole.right != wholeOf(*to).right || whole.bottom != wholeOf(*to).bottom)
            return D3DERR_INVALIDCALL;
        copies.push_back(Copy{whole, whole});
    }
    for (const Copy& copy : copies) {
        if (!fromTarget) {
            copyRect(*from, *to, copy);
            continue;
        }
        D3DLOCKED_RECT locked{};
        to->LockRect(&locked, &copy.to, 0);
        // A texture level holds host-order 0xAARRGGBB words; a surface of its own red, green, blue, alpha bytes.
        const bool level = to->type() == D3DRTYPE_TEXTURE;
        mTargets.readTarget(*from, copy.from, static_cast<unsigned char*>(locked.pBits), locked.Pitch,
            level ? GL_BGRA : GL_RGBA, level ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_BYTE);
        to->UnlockRect();
    }
    return D3D_OK;
}

HRESULT IDirect3DDevice8_Mac::GetFrontBuffer(IDirect3DSurface8* destination) {
    auto* to = dynamic_cast<IDirect3DSurface8_Mac*>(destination);
    if (!to || !to->hasPixels() || !mGL.exists())
        return D3DERR_INVALIDCALL;
    // Only what the screen has is read, into the surface's top left: OpenGL leaves rows outside the screen
    // unclipped from the packed rows' place, which for a surface taller than the screen lay before its memory.
    const auto width = static_cast<GLsizei>(std::min(to->width(), mParameters.BackBufferWidth));
    const auto height = static_cast<GLsizei>(std::min(to->height(), mParameters.BackBufferHeight));
    // A surface the screen fills is not zeroed first; one larger keeps zeros where the screen ends.
    D3DLOCKED_RECT locked{};
    if (static_cast<UINT>(width) == to->width() && static_cast<UINT>(height) == to->height())
        to->lockToOverwrite(&locked);
    else
        to->LockRect(&locked, nullptr, 0);
    mTargets.bindForReading(IDirect3DSurface8_Mac::kBufferBack);
    gl().PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl().PixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(to->width()));
    // OpenGL reads the bottom row first; the top row goes first, turned by the read itself where it can.
    const bool inverted = mFeatures.packInvert;
    if (inverted)
        gl().PixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    gl().ReadPixels(0, static_cast<GLint>(mParameters.BackBufferHeight) - height, width, height, GL_RGBA,
        GL_UNSIGNED_BYTE, locked.pBits);
    if (inverted)
        gl().PixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
    gl().PixelStorei(GL_PACK_ROW_LENGTH, 0);
    mTargets.bindCurrent();
    auto* rows = static_cast<unsigned char*>(locked.pBits);
    const std::size_t pitch = static_cast<std::size_t>(locked.Pitch);
    for (GLsizei top = 0, bottom = height - 1; !inverted && top < bottom; ++top, --bottom)
        std::swap_ranges(rows + top * pitch, rows + (top + 1) * pitch, rows + bottom * pitch);
    to->UnlockRect();
    return D3D_OK;
}
