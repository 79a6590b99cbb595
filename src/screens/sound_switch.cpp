#include "screens/sound_switch.h"

#include "play/game_objects.h"
#include "save/record_store.h"

namespace velmora {

namespace {

constexpr double kOn = 1;
constexpr double kOff = 2;

class SoundSwitch : public Object {
 public:
  explicit SoundSwitch(PictureId picture) : Object("SoundSwitch", &Pic(picture)) {
    takesTaps = true;
  }

  void OnUpdate(Engine& e) override { frame = SoundOn(e.state()) ? 0 : 1; }

  void OnTap(Engine& e) override {
    GlobalState& g = e.state();
    if (SoundOn(g)) {
      // Whatever is sounding stops with the switch, not at the end of its length.
      for (int s = 0; s < kSoundCount; ++s)
        if (SoundPlaying(e, static_cast<Sound>(s))) StopSound(e, static_cast<Sound>(s));
      g.music = kOff;
    } else {
      g.music = kOn;
      PlaySound(e, MenuSelect);
    }
    SaveMusic(e.platform().ini, g);
    frame = SoundOn(g) ? 0 : 1;
  }
};

}  // namespace

bool SoundOn(const GlobalState& g) {
  return g.music != kOff;
}

void SwitchedAudio::Play(int sound) {
  if (SoundOn(g_)) device_.Play(sound);
}

void SwitchedAudio::Stop(int sound) {
  // Nothing can be sounding while the switch is off: it stopped everything when turned off.
  if (SoundOn(g_)) device_.Stop(sound);
}

bool SwitchedAudio::IsPlaying(int sound) const {
  return device_.IsPlaying(sound);
}

void CreateSoundSwitch(Engine& e, double x, double y, PictureId picture) {
  e.Create<SoundSwitch>(x, y, picture);
}

}  // namespace velmora
