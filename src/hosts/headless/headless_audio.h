// HeadlessAudio: the headless host's sound, which plays nothing and keeps a log of what the
// game played and stopped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_art.h"

namespace velmora {

// Sounds play for their length in frames of the engine's clock.
class HeadlessAudio : public Audio {
 public:
  explicit HeadlessAudio(const GameArt& art) : art_(art), until_(art.soundCount, 0) {}

  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

  const Engine* clock = nullptr;
  std::vector<std::string> events;  // "play NAME" / "stop NAME"

 private:
  std::int64_t Now() const { return clock == nullptr ? 0 : clock->now(); }
  const GameArt& art_;
  std::vector<std::int64_t> until_;
};

}  // namespace velmora
