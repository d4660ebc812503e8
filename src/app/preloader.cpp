/*
 * Sets the frame rate and initialises the sounds on the first start in a run; later copies see the
 * shared per-run flag and return.
 */
#include "app/preloader.h"

#include "app/kept_instance.h"
#include "app/sound_controller.h"

namespace {

struct Preloading {
    bool isDone = false;
};

}  // namespace

// One after SoundController's start order, so the kept controller is settled before Start looks
// for it.
Preloader::Preloader() { startOrder = kManagerStartOrder + 1; }

void Preloader::Start() {
    engine::Runtime& runtime = GetRuntime();
    bool& isDone = runtime.PerRun<Preloading>().isDone;
    if (isDone) return;
    runtime.targetFrameRate = 60;
    runtime.vSyncCount = 0;
    const engine::Handle<SoundController> sounds = runtime.FindObjectOfType<SoundController>();
    sounds->Init();
    isDone = true;
}
