/*
 * Holds the device settings and the recorded message boxes in one process-wide state that the
 * static methods reach through state(). Changes to it are made under its mutex, while log output
 * stays outside the lock.
 */
#include "engine/platform/Device.h"

#include <mutex>

#include "engine/base/Log.h"

namespace engine {

namespace {
struct DeviceState {
    std::mutex mutex;
    LanguageType language = LanguageType::ENGLISH;
    std::vector<Device::MessageBox> boxes;
    bool keepScreenOn = false;
};

DeviceState& state() {
    // A function-local static is built on the first call, so code that runs during static
    // initialisation elsewhere can already use it.
    static DeviceState s;
    return s;
}
}  // namespace

LanguageType Device::getLanguage() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().language;
}

void Device::setLanguage(LanguageType language) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().language = language;
}

void Device::messageBox(const std::string& message, const std::string& title) {
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().boxes.push_back({message, title});
    }
    // Logged after the block has released the mutex, so log code that calls back into Device does
    // not block on it.
    log("MessageBox: %s: %s", title.c_str(), message.c_str());
}

const std::vector<Device::MessageBox>& Device::getMessageBoxes() {
    return state().boxes;
}

void Device::clearMessageBoxes() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().boxes.clear();
}

void Device::setKeepScreenOn(bool keepOn) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().keepScreenOn = keepOn;
}

bool Device::isKeepScreenOn() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().keepScreenOn;
}

void Device::reset() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().language = LanguageType::ENGLISH;
    state().boxes.clear();
    state().keepScreenOn = false;
}

}  // namespace engine
