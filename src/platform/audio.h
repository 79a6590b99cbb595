// Audio: play a named sound once, stop it, ask whether it is playing.
#pragma once

namespace velmora {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void Play(int sound) = 0;
  virtual void Stop(int sound) = 0;
  virtual bool IsPlaying(int sound) const = 0;
};

}  // namespace velmora
