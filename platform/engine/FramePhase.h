#pragma once

namespace platform {

// The points of a frame where modules outside the engine plug in. A frame runs:
//   Input        platform events, pointer and key routing
//   Network      HTTP completions
//   (engine)     Start of new components, Update in creation order
//   Tweens       tweens and sequences
//   (engine)     resumable routines in start order, LateUpdate
//   AfterLate    after every LateUpdate: drawing, end-of-frame flushes of the game
//   (engine)     end-of-frame waits, scene loads, deferred destroys
//   FrameEnd     after the frame is complete: presenting, screenshots
enum class FramePhase { Input, Network, Tweens, AfterLate, FrameEnd };

inline constexpr int kFramePhaseCount = 5;

}  // namespace platform
