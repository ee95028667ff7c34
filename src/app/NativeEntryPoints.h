#pragma once
// The functions the host calls through JNI. Each is exported under JNI naming for the stand-in
// host classes (Java_tarnwick_host_HostActivity_provideIncentive, ...) and registered with
// RegisterNatives on the class paths of AppSettings when the library loads, so that a host whose
// classes live elsewhere reaches them too.
//
// The host may call from any thread: every entry point copies its arguments and posts its work
// to the engine's main-thread TaskQueue, which runs at the start of the next frame. Only isJapan
// answers at once.

#include <jni.h>

class NativeEntryPoints {
public:
    // Binds the entry points to the configured host classes, one method at a time, so that a
    // host lacking one still gets the others. False (logged) when any could not be bound.
    static bool registerNatives(JNIEnv* env);
};
