// A native entry point in the style of the game's: it reads its text argument, calls back into
// the host through JniBridge (which works only if JNI_OnLoad stored the VM) and answers a text.
#include <jni.h>

#include <string>

#include "engine/platform/JniBridge.h"

extern "C" JNIEXPORT jstring JNICALL Java_tarnwick_probe_NativeProbe_echo(JNIEnv* env, jclass,
                                                                          jstring text) {
    std::string copy = engine::JniBridge::jstringToString(env, text);
    engine::JniBridge::callStaticVoidMethod("tarnwick/host/HostActivity", "jumpUrl",
                                            "(Ljava/lang/String;)V", copy);
    return engine::JniBridge::newStringUTF8(env, "native:" + copy);
}
