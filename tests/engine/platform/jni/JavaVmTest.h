#pragma once
// Tests that need a Java VM. A process can create one VM only, so every test of this executable
// shares the one made on first use, with the host stand-ins and the probe class on its class
// path. Each test starts with empty host records and default host answers.

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

class JavaVmTest : public ::testing::Test {
protected:
    static JavaVM* sharedVm();

    void SetUp() override;
    void TearDown() override;

    JNIEnv* env() const;
    // The calls the host stand-ins received, read with plain JNI as UTF-16 (independent of the
    // bridge's own text conversion).
    std::vector<std::u16string> hostCalls() const;
    // Calls a static ()V method with plain JNI.
    void callHost(const char* classPath, const char* method) const;
};
