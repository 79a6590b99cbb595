// The sound switch: one control, on the menu and on the table, that turns every sound of the
// game off and on at once, kept in the settings; and the game's audio, which obeys it.
#pragma once

#include "art/pictures.h"
#include "platform/audio.h"

namespace velmora {

class Engine;
struct GlobalState;

// The stored setting: 2 is off, anything else (1 as written, or an older file's value) on.
bool SoundOn(const GlobalState& g);

// The game's audio: the host's own, passed nothing while the sound is off, so a host never
// starts a sound the player has turned off, from the very first frame.
class SwitchedAudio : public Audio {
 public:
  SwitchedAudio(const GlobalState& g, Audio& device) : g_(g), device_(device) {}
  void Play(int sound) override;
  void Stop(int sound) override;
  bool IsPlaying(int sound) const override;

 private:
  const GlobalState& g_;
  Audio& device_;
};

// The switch in the given picture (sSoundSwitch on the table, sMenuSound on the menu).
void CreateSoundSwitch(Engine& e, double x, double y, PictureId picture);

}  // namespace velmora
