/*
 * Moves, scales and saves one cloud layer's texture. Row 2 of the texture matrix carries the
 * scroll position, because two-part texture coordinates reach the transform as (u, v, 1). The
 * update adds speed to that row, while a change of scale rebuilds the whole matrix and so drops
 * the position. The saved lines therefore give the scale first and the position after it. The
 * layer owns one reference to its geometry and gives it up when it is replaced or destroyed.
 */
#include "fx/sky/client/CloudLayer.h"

#include "core/ScriptArg.h"
#include "geom/api/IGeometry.h"
#include "rend/api/BlendModeText.h"

namespace quor::tal2::fx {

CloudLayer::CloudLayer() { mTexMatrix.setIdentity(); }

CloudLayer::~CloudLayer() { setGeometry(nullptr); }

void CloudLayer::resetTexMatrix() {
    const float s = mTexScale;
    mTexMatrix.set(Mat4::Row(s, 0, 0, 0), Mat4::Row(0, s, 0, 0), Mat4::Row(0, 0, s, 0), Mat4::Row(0, 0, 0, 1));
}

void CloudLayer::initCloud() {
    resetTexMatrix();
    mSpeed = Vec3(0.0f, 0.0f, 0.0f);
}

CloudLayer* CloudLayer::addCloud(CloudLayer* next) {
    mNext = next;
    return this;
}

void CloudLayer::updateSpeed(float dt) {
    // Speed is in texture units per second: 0.02 over a dt of 0.5 moves the texture by 0.01. The
    // sum is not wrapped.
    mTexMatrix(2, 0) += dt * mSpeed.x;
    mTexMatrix(2, 1) += dt * mSpeed.y;
    mTexMatrix(2, 2) += dt * mSpeed.z;
}

void CloudLayer::setTexPos(float u, float v) {
    mTexMatrix(2, 0) = u;
    mTexMatrix(2, 1) = v;
}

void CloudLayer::setTexScale(float scale) {
    mTexScale = scale;
    resetTexMatrix();
}

rend::BlendMode CloudLayer::checkBlendMode(rend::BlendMode mode) {
    // Both ends are accepted; 12, for example, lies past the last mode and gives BMZero.
    return mode >= rend::BMZero && mode <= rend::BMSourceAlphaSaturate ? mode : rend::BMZero;
}

void CloudLayer::setGeometry(geom::IGeometry* geometry) {
    if (mGeometry)
        mGeometry->release();
    mGeometry = geometry;
}

void CloudLayer::save(std::ostringstream& out) const {
    out << "Cloud.setName ";
    writeScriptArg(out, mName);
    out << "\nCloud.setSrcBlend " << rend::blendModeName(mSrcBlend) << "\nCloud.setDstBlend "
        << rend::blendModeName(mDstBlend) << "\nCloud.setTexScale\t";
    writeFloat(out, mTexScale);
    // After the scale, which puts the position back at (0, 0).
    if (mTexMatrix(2, 0) != 0.0f || mTexMatrix(2, 1) != 0.0f) {
        out << "\nCloud.setTexPos ";
        writeFloat(out, mTexMatrix(2, 0));
        out << ' ';
        writeFloat(out, mTexMatrix(2, 1));
    }
    out << "\nCloud.setSpeed ";
    writeFloat(out, mSpeed.x);
    out << ' ';
    writeFloat(out, mSpeed.y);
    out << "\nCloud.setHeight ";
    writeFloat(out, mHeight);
    out << '\n';
    // An empty name writes no line, so the script never holds a setTexture without an argument.
    if (!mTexture.empty()) {
        out << "Cloud.setTexture ";
        writeScriptArg(out, mTexture);
        out << '\n';
    }
}

}  // namespace quor::tal2::fx
