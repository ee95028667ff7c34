#pragma once
// Puts the whole game back to a fresh process: the running scene dropped while the managers its
// layers reach still exist, then what a start of the app resets (StartState: every singleton and
// every class-level state at its start value), then the engine reset (engine::Driver::resetEngine)
// and std::rand seeded as the host seeds a run. Tests call it before and after each case so that
// none sees another's state, and for a restart of the app: the next start has only the disk.

namespace testsupport {

void resetGame();

}  // namespace testsupport
