// The game's native library as Java loads it: the VM is kept for every later call into Java, and
// the entry points are bound to the host classes the settings name.
#include <jni.h>

#include "app/NativeEntryPoints.h"
#include "engine/platform/JniBridge.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniBridge::setJavaVM(vm);
    // A host without some of the classes or methods still loads the library; the gaps are logged.
    NativeEntryPoints::registerNatives(engine::JniBridge::getEnv());
    return JNI_VERSION_1_6;
}
