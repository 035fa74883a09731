// Drawing the sky: the sky box and then the cloud layers, newest first, with the caller's camera but the sky
// view's projection (far plane 40000 whatever the game's view distance), without depth, before the terrain.
#include "fx/sky/client/Sky.h"

#include "fx/sky/client/CloudLayer.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderView.h"
#include "rend/states/States.h"
#include "world/api/IObject.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::fx {

namespace {

using rend::States;

// Row 3 of the view's transformation holds its position. The view must not be null.
Vec3 cameraPosition(rend::IRenderView* view) { return view->getTransformation().at(3); }

// The geometry drawn apart from the frame's mesh passes, with the states its caller set.
void drawSeparately(geom::IGeometry* geometry, rend::IRenderView* view) {
    // Without a mesh renderer nothing is drawn; the callers still pop the states they pushed.
    if (!geom::standardMeshRenderer)
        return;
    geom::standardMeshRenderer->beginSeperateDraw(view, true);
    geometry->draw(view, nullptr);
    geom::standardMeshRenderer->endSeperateDraw();
}

void depthOff() {
    // The sky is drawn first and leaves no depth behind, so whatever is drawn later covers it
    // however near or far it is.
    States::setDepthBufferMode(rend::DBMOff);
    States::setDepthWriteEnable(false);
}

}  // namespace

Mat4 CloudLayer::worldMatrix(rend::IRenderView* view) const {
    const Vec3 eye = cameraPosition(view);
    // The zero row removes the mesh's own y, which flattens it. With the eye at (100, 50, 0) and a
    // height of 2500, the mesh point (3, 5, -2) lands at (160, 2550, -40).
    return Mat4(Mat4::Row(20, 0, 0, 0), Mat4::Row(0, 0, 0, 0), Mat4::Row(0, 0, 20, 0),
        Mat4::Row(eye.x, eye.y + mHeight, eye.z, 1));
}

void CloudLayer::draw(rend::IRenderView* view) {
    if (!mGeometry)
        return;
    // A named local rather than a temporary, because the geometry may read the matrix by address
    // and it has to last until the draw below.
    const Mat4 world = worldMatrix(view);
    mGeometry->setTransformation(world);
    States::push();
    States::setProjectionMatrix(view->getProjectionMatrix());
    depthOff();
    // The layer's own blend factors and texture matrix are set inside the push, so the pop gives
    // the next layer the shared states from Sky::draw again.
    States::setBlendMode(mSrcBlend, mDstBlend);
    States::setTextureMatrix(0, mTexMatrix);
    // Three components are passed through so that row 2, the scroll position, takes part in the
    // transform.
    States::setTextureTransform(0, rend::TTCount3);
    States::setWorldMatrix(world);
    drawSeparately(mGeometry, view);
    States::pop();
}

Mat4 Sky::skyBoxMatrix(rend::IRenderView* view) const {
    // Degrees to radians, held within 1000 radians either way. At 90 degrees s is 1 and c is 0, so
    // the box's point (1, 0, 0) turns to (0, 0, -1).
    const float a = std::clamp(mRotAngle * static_cast<float>(3.14159265358979323846 / 180.0), -1000.0f, 1000.0f);
    const float s = std::sin(a), c = std::cos(a);
    const Vec3 eye = cameraPosition(view);
    return Mat4(Mat4::Row(c, 0, -s, 0), Mat4::Row(0, 1, 0, 0), Mat4::Row(s, 0, c, 0),
        Mat4::Row(eye.x, eye.y + mOfsSkyHeight, eye.z, 1));
}

void Sky::updateSun(rend::IRenderView* view) {
    // The distance is 4096 for a direction of unit length and grows or shrinks with any other
    // length. Without a living sun nothing moves.
    if (world::IObject* bound = sun())
        bound->setAbsolutePosition(cameraPosition(view) + mSunLightDirection * 4096.0f);
}

void Sky::drawSky(rend::IRenderView* view) {
    if (!mSkyBox)
        return;
    // The mesh keeps the matrix by address and reads it when it is drawn.
    const Mat4 placed = skyBoxMatrix(view);
    mSkyBox->setTransformation(placed);
    States::push();
    States::setLightingEnable(false);
    States::setProjectionMatrix(mSkyView->getProjectionMatrix());
    depthOff();
    drawSeparately(mSkyBox, view);
    States::pop();
}

void Sky::draw(rend::IRenderView* view) {
    // initSky sets up the sky view whenever it makes a box, and closeSky drops both, so this test
    // also covers the uses of mSkyView below. Without a box neither the clouds nor the sun are
    // handled.
    if (!mSkyBox)
        return;
    rend::IRenderView* v = view ? view : rend::renderView;
    if (!v)
        return;
    // Has to precede the layers, which are drawn with mSkyView and take their position from it.
    mSkyView->setTransformation(v->getTransformation());
    if (mSkyView->getFieldOfView() != v->getFieldOfView() || mSkyView->getAspect() != v->getAspect()) {
        mSkyView->setFieldOfView(v->getFieldOfView());
        mSkyView->setAspect(v->getAspect());
    }
    updateSun(v);
    drawSky(v);
    // States common to the layers, set once around the loop. With the reference at 0 and the test
    // at greater, fully transparent pixels are dropped.
    States::push();
    States::setProjectionMatrix(mSkyView->getProjectionMatrix());
    depthOff();
    States::setAlphaBlendEnable(true);
    States::setAlphaTestEnable(true);
    States::setAlphaTestFunc(rend::DSFGreater);
    States::setAlphaTestRef(0);
    States::setFogEnable(true);
    States::setVertexFogMode(rend::FMLinear, true);
    States::setFogStart(500.0f);
    States::setFogEnd(1000.0f);
    States::setFogColor(rend::Color32::fromArgb(0xFFFFFFFFu));
    CloudLayer* layer = mFirstCloud;
    for (int i = 0; i < mNumClouds && layer; ++i, layer = layer->next())
        layer->draw(mSkyView);
    States::pop();
}

}  // namespace quor::tal2::fx
