// Java loads the native library and calls this first: the VM is kept for every later call into
// Java (JniBridge).
#include <jni.h>

#include "engine/platform/JniBridge.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniBridge::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
