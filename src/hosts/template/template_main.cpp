// A new host starts here: copy this folder to src/hosts/<host>/, rename its files after the
// host, give it a target of its own in the build (a new folder joins no build by itself), and
// fill in each stub with the device library of the new platform. A host is thin: everything
// the game decides stays in the game, and what every host does alike is in the host kit.
//
// Its parts, one file each, as in every host folder:
//   _main     the platform's entry point and loop (this file)
//   _session  one run: the devices, the adverts, the game, a turn of the loop, the input
//   _painter  the few shapes, text in one of the game's fonts, and picture frames, on the
//             platform's screen; a host that can keep pictures paints each frame once with
//             the game art's paint and copies it from then on
//   _audio    play, stop and ask about a sound; the samples come from the game art's
//             synthesise at its sampleRate
//   _storage  where the save file's text lives between runs
//   _testing  what only the tests use (none here)
// What a host lends the game (src/platform/platform.h): the painter, the audio, a Random
// (SystemRandom does for every host), an IniStore (SimpleIniStore over the storage), an
// AdService (the advert router's: the house adverts, or none) and a Host (quitting).
// What it takes from the platform layer, the kit and the game, and nothing else:
//   platform/game_art.h        each picture's size and frames, each font's height, each
//                              sound's name and length, and the routines that make them
//   hosts/kit/frame_clock.h    sixty game frames a second out of the platform's clock
//   hosts/kit/key_table.h      each key by the platform's name for it, and what it taps
//   hosts/kit/advert_router.h  the adverts: their input, their painting over the game
//   game.h                     the game itself: Start once, then Frame sixty times a second;
//                              its art, its house adverts and what its keys tap
#include <cstdint>

#include "hosts/template/template_session.h"

// The platform's entry point. Here: ten seconds of the menu on a clock that the loop moves
// itself, so that the template builds and runs as it stands.
int main() {
  velmora::TemplateSession session;
  session.Start();
  for (std::uint64_t now = 0; now < 10'000'000 && !session.quit(); now += 16'667) session.Turn(now);
  return 0;
}
