#pragma once
// Tests of the game's bridge that need a Java VM. A process can create one VM only, so every test
// here shares the one made on first use, with the host stand-ins and the test callers on its
// class path and the game's native library loaded into it through Java. Each test starts with
// empty host records, default host answers and settings, a fresh writable folder, no pending
// main-thread tasks and a new director.

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "support/TempDir.h"

class BridgeVmTest : public ::testing::Test {
protected:
    using Calls = std::vector<std::u16string>;

    static constexpr const char* ACTIVITY = "tarnwick/host/HostActivity";
    static constexpr const char* ADS = "tarnwick/host/HostAds";

    void SetUp() override;
    void TearDown() override;

    JNIEnv* env() const;
    // The calls the host stand-ins received, read with plain JNI as UTF-16.
    Calls hostCalls() const;
    void clearHostCalls() const;
    // Applies a settings file with this JSON over the defaults.
    void useSettings(const std::string& json) const;
    // Calls an entry point from Java (BridgeCaller.call), on a Java thread of its own if asked.
    bool callEntry(const std::string& entry, const std::string& text = "", bool onOwnThread = false) const;
    // One frame of the engine's loop.
    void frame() const;
    // The repository's resources through the game's search paths, for scenes and dialogs.
    void useGameResources() const;
    // The dialogs that are children of the layer, in child order.
    static std::vector<class FrameLayer*> dialogs(engine::Node* layer);

    testsupport::TempDir _resources;
    testsupport::TempDir _writable;
};
