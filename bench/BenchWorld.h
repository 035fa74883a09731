#pragma once
// What every benchmark of world objects starts from: the engine's core and object modules in the class
// registry, with the standard memory pools.
#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "rend/api/RendModules.h"
#include "world/api/WorldModules.h"

inline void registerWorldModules() {
    using namespace quor::tal2;
    SmartPtr<IModule> core(newCoreModule());
    classManager->registerServer(core);
    classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    SmartPtr<IModule> objects(world::newObjectModule());
    classManager->registerServer(objects);
    objects->init();
}

// The world modules and the renderer's view classes (a shadow's slot is made of them), registered once a process.
inline void startWorldWithViews() {
    static const bool started = [] {
        registerWorldModules();
        quor::tal2::SmartPtr<quor::tal2::IModule> views(quor::tal2::rend::newMiscModule());
        quor::tal2::classManager->registerServer(views);
        return true;
    }();
    (void)started;
}
