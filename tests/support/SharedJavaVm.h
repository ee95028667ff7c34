#pragma once
// The one Java VM a test process may make, with the given class path, made on first use and
// shared by every test of the process; a failure to start it fails the test that asked.

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "engine/platform/JniBridge.h"

namespace testsupport {

inline JavaVM* sharedJavaVm(const std::string& classPath) {
    static JavaVM* vm = [&classPath] {
        JavaVM* created = engine::JniBridge::createJavaVM(classPath);
        if (!created) ADD_FAILURE() << "the Java VM could not be started";
        return created;
    }();
    return vm;
}

}  // namespace testsupport
