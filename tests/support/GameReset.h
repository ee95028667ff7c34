#pragma once
// Puts the whole game back to a fresh process: every game singleton dropped, the class-level
// states at their start values, then the engine reset (engine::Driver::resetEngine) and std::rand
// seeded as the host seeds a run. Tests call it before and after each case so that none sees
// another's state.

namespace testsupport {

void resetGame();

}  // namespace testsupport
