#pragma once
// The geometry template properties of standard and animated mesh templates, in registration order:
// GeometryTemplate.file, lods, setLodRange, setLodDistance, getLodDistance, reload, textureFadeMaxDist,
// alphaLodDistance, alphaTestValue, triangleSortLodDistance, hasDynamicShadow, shadowAmbient, cullFactor
// (active while the active template is a mesh template), then scale (while it can be scaled). The other
// template kinds' properties register before these.
#include "core/ConsoleBinding.h"

namespace quor::tal2::geom {

const console::ConsoleTable& meshTemplateCommands();

}  // namespace quor::tal2::geom
