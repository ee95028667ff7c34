#pragma once
// Puts an item into the running play scene's inventory bar as a player holds it after closing
// its close-up: got, in a slot, and no close-up left open over the layer under test.

namespace testsupport {

// False (and logged) when no play scene with a bar is running.
bool holdItem(int type);

}  // namespace testsupport
