#pragma once
// A count of the changes that can make another camera the main one: a camera becoming enabled
// and active, an object's tag set. Camera::main() keeps its answer while the count stands and
// that camera still qualifies. One count per thread, as each engine runs on a thread of its own.
#include <cstdint>

namespace engine::detail {

std::uint64_t& CameraEpoch() noexcept;
inline void NoteCameraCandidateChange() noexcept { ++CameraEpoch(); }

}  // namespace engine::detail
