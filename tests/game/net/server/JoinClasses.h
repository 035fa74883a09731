#pragma once
// The classes the join needs of a class registry: the game player, the plain object template, a view.
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakeRenderView.h"
#include "world/template/SimpleObjectTemplate.h"

#include <vector>

namespace tarvos::test {

// The game player class, the plain template class and a render view.
class JoinClasses final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.emplace_back(quor::gw::CID_GWPlayer, "quor.gw.GWPlayer", &quor::gw::GWPlayer::create);
        classes.emplace_back(quor::tal2::world::CID_SimpleObjectTemplate, "quor.tal2.world.ObjectTemplate.SimpleObject",
            &quor::tal2::world::SimpleObjectTemplate::create);
        classes.emplace_back(quor::tal2::rend::CID_RenderView, "quor.tal2.rend.RenderView",
            &quor::tal2::standardFactory<FakeRenderView>);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
};

}  // namespace tarvos::test
