#pragma once
// The device's calendar clock, which LocalDateTime::Now reads: the system clock, unless the
// program stands another in. The terminal's --fast hands it the fast clock's calendar time
// (the wall time at the start plus the game time stepped), so the countdowns that compare
// server end times with the device's clock run on game time, as the engine's timers do.
// Safe from any thread.
#include <chrono>
#include <functional>

namespace engine {

using DeviceTimePoint = std::chrono::system_clock::time_point;

// The device's now.
DeviceTimePoint DeviceNow();
// Stands `source` in for the system clock; an empty one puts the system clock back.
void SetDeviceClock(std::function<DeviceTimePoint()> source);

}  // namespace engine
