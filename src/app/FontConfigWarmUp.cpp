#include "app/FontConfigWarmUp.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace {

using FcInitFunction = int (*)();

// fontconfig's FcInit, when the process has fontconfig loaded (Qt's GUI library links it where
// it uses it); nothing links fontconfig for this.
FcInitFunction LoadedFcInit() {
#if defined(Q_OS_UNIX)
    return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
#else
    return nullptr;
#endif
}

}  // namespace

FontConfigWarmUp::FontConfigWarmUp() {
    if (const FcInitFunction init = LoadedFcInit()) thread_ = std::thread([init] { init(); });
}

FontConfigWarmUp::~FontConfigWarmUp() { Wait(); }

void FontConfigWarmUp::Wait() {
    if (thread_.joinable()) thread_.join();
}
