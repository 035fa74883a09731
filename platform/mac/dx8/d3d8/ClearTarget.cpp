/*
 * Clears colour, depth and stencil of the current target, either whole or by rectangles.
 * Rectangles are first joined where they touch, then turned into OpenGL rows. Colour may be filled
 * straight into a texture, and what remains goes through scissored clears. The depth write mask is
 * put back afterwards, while the scissor test ends up off after a scissored clear.
 */
#include "platform/mac/dx8/d3d8/ClearTarget.h"

#include <algorithm>

namespace dx8 {

namespace {

// Rectangles that continue the one before along a whole edge join it, for one clear in place of two.
std::vector<ClearRect> joined(const std::vector<ClearRect>& rects) {
    // Each rectangle is compared only with the last one kept, so the order matters. (0, 0)-(10,
    // 20) followed by (10, 0)-(30, 20) becomes (0, 0)-(30, 20).
    std::vector<ClearRect> out;
    for (const ClearRect& r : rects) {
        if (!out.empty()) {
            ClearRect& last = out.back();
            // Inverted rectangles are left out of joining, as merging one would enlarge its
            // neighbour by an area that should stay empty.
            const bool sameRows = r.y1 == last.y1 && r.y2 == last.y2 && r.x1 <= r.x2 && r.y1 <= r.y2;
            const bool sameColumns = r.x1 == last.x1 && r.x2 == last.x2 && r.x1 <= r.x2 && r.y1 <= r.y2;
            if (sameRows && (r.x1 == last.x2 || r.x2 == last.x1)) {
                last.x1 = std::min(last.x1, r.x1);
                last.x2 = std::max(last.x2, r.x2);
                continue;
            }
            if (sameColumns && (r.y1 == last.y2 || r.y2 == last.y1)) {
                last.y1 = std::min(last.y1, r.y1);
                last.y2 = std::max(last.y2, r.y2);
                continue;
            }
        }
        out.push_back(r);
    }
    return out;
}

// A rectangle in OpenGL's rows; an inverted one is empty rather than an OpenGL error.
struct GlRegion {
    GLint x, y;
    GLsizei width, height;
};

GlRegion glRegion(const ClearRect& r, const TargetSize& target) {
    // OpenGL counts rows from the bottom unless the target is stored top first. With height 480,
    // rows 10 to 30 start at 450 and are 20 high.
    const long bottom = target.rowsFromTop ? r.y1 : target.height - r.y2;
    return {static_cast<GLint>(r.x1), static_cast<GLint>(bottom), static_cast<GLsizei>(std::max(0L, r.x2 - r.x1)),
        static_cast<GLsizei>(std::max(0L, r.y2 - r.y1))};
}

// glClear obeys the colour mask but glClearTexSubImage ignores it, so the texture path is open
// only when all four channels are written.
bool allColourWritten(tarvos::host::gl::GlApi& gl) {
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    gl.GetBooleanv(GL_COLOR_WRITEMASK, mask);
    return mask[0] && mask[1] && mask[2] && mask[3];
}

// Each region clipped to the target, as the scissor would.
void clearTextureRegions(tarvos::host::gl::GlApi& gl, const std::vector<ClearRect>& regions,
    const ClearRequest& request, const TargetSize& target) {
    const ColourValue c = ColourValue::fromRgba(request.rgba);
    const float rgba[4] = {c.red, c.green, c.blue, c.alpha};
    for (const ClearRect& r : regions) {
        const GlRegion region = glRegion(r, target);
        // glClearTexSubImage raises an error for a region outside the texture, where a scissor
        // would just cut it off.
        const GLint x0 = std::clamp(region.x, 0, target.width);
        const GLint y0 = std::clamp(region.y, 0, target.height);
        const GLint x1 = std::clamp(region.x + region.width, 0, target.width);
        const GLint y1 = std::clamp(region.y + region.height, 0, target.height);
        if (x1 > x0 && y1 > y0)
            gl.ClearTexSubImage(request.colourTexture, 0, x0, y0, 0, x1 - x0, y1 - y0, 1, GL_RGBA, GL_FLOAT, rgba);
    }
}

}  // namespace

void clearTarget(tarvos::host::gl::GlApi& gl, const std::vector<ClearRect>& rects, const ClearRequest& request,
    const TargetSize& target) {
    // An empty list means the whole target. Otherwise only the first rectangle is tested, since
    // one that covers everything makes the others needless.
    const bool whole = rects.empty() || (rects[0].x1 == 0 && rects[0].y1 == 0 && rects[0].x2 == target.width &&
                                            rects[0].y2 == target.height);
    GLbitfield bits = 0;
    if (request.colour) {
        ColourValue c = ColourValue::fromRgba(request.rgba);
        gl.ClearColor(c.red, c.green, c.blue, c.alpha);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (request.stencil) {
        gl.ClearStencil(static_cast<GLint>(request.stencilValue));
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    bool raisedDepthMask = false;
    if (request.depth) {
        // glClear leaves depth alone while depth writes are off, so they are turned on for the
        // clear and off again at the end.
        GLboolean writes = GL_TRUE;
        gl.GetBooleanv(GL_DEPTH_WRITEMASK, &writes);
        if (!writes) {
            gl.DepthMask(GL_TRUE);
            raisedDepthMask = true;
        }
        gl.ClearDepth(request.z);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) {
        if (whole) {
            gl.Clear(bits);
        } else {
            const std::vector<ClearRect> regions = joined(rects);
            // A scissored clear is drawn as a quad by some OpenGLs; a texture's region is filled in place.
            if (request.colour && request.colourTexture && allColourWritten(gl)) {
                clearTextureRegions(gl, regions, request, target);
                // Colour is done, so only depth and stencil are left for the scissored pass; a
                // request for colour alone skips it.
                bits &= ~static_cast<GLbitfield>(GL_COLOR_BUFFER_BIT);
            }
            if (bits) {
                gl.Enable(GL_SCISSOR_TEST);
                for (const ClearRect& r : regions) {
                    const GlRegion region = glRegion(r, target);
                    gl.Scissor(region.x, region.y, region.width, region.height);
                    gl.Clear(bits);
                }
                gl.Disable(GL_SCISSOR_TEST);
            }
        }
    }
    if (raisedDepthMask)
        gl.DepthMask(GL_FALSE);
}

}  // namespace dx8
