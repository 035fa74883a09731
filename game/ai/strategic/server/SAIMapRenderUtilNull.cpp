// The dedicated server draws nothing: no overlay is ever made.
#include "game/ai/strategic/SAIMapRenderUtil.h"

namespace quor::gw::ai::strategic::SAIMapRenderUtil {

SAIMapRendInfo* createRenderInfo(const SAIMap*, int) { return nullptr; }
void update(SAIMapRendInfo*) {}
void render(SAIMapRendInfo*) {}
void releaseRenderInfo(SAIMapRendInfo* info) { delete info; }

}  // namespace quor::gw::ai::strategic::SAIMapRenderUtil
