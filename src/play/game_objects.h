// What the game's objects share: their sounds, and the plain object that only shows a picture.
#pragma once

#include "art/pictures.h"
#include "art/sounds.h"
#include "platform/engine.h"
#include "platform/platform.h"
#include "state/global_state.h"

namespace velmora {

inline void PlaySound(Engine& e, Sound s) {
  e.platform().audio.Play(s);
}
inline void StopSound(Engine& e, Sound s) {
  e.platform().audio.Stop(s);
}
inline bool SoundPlaying(Engine& e, Sound s) {
  return e.platform().audio.IsPlaying(s);
}

// An object of a layout with a picture and no behaviour of its own.
class PlainObject : public Object {
 public:
  PlainObject(std::string_view name, PictureId picture, int depth = 0)
      : Object(name, &Pic(picture)) {
    this->depth = depth;
  }
};

}  // namespace velmora
