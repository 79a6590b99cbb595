/*
 * Play stores the frame a sound ends on: 60 frames started at 100 give 160, so it still plays at
 * 159.
 */
#include "hosts/headless/headless_audio.h"

namespace velmora {

void HeadlessAudio::Play(int sound) {
  until_[sound] = Now() + Frames(art_.sound(sound).seconds);
  events.push_back("play " + std::string(art_.sound(sound).name));
}

void HeadlessAudio::Stop(int sound) {
  until_[sound] = 0;
  events.push_back("stop " + std::string(art_.sound(sound).name));
}

bool HeadlessAudio::IsPlaying(int sound) const {
  return Now() < until_[sound];
}

}  // namespace velmora
