// The keys the game answers to on every host, in one table: play at a keyboard (1 to 5 hold
// or free the cards of line 1, Enter and Space press DEAL/DRAW) and the back key. Each key
// is known by the name a browser gives it (KeyboardEvent.code) and by the name the
// desktop's library gives it, so that a host looks its own event up here and keeps no map
// of its own; the browser's script reads the table from the game (KeyTableJson).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

class Engine;
struct Point;

struct KeyBinding {
  std::string_view code;     // in a browser
  std::string_view keyName;  // on the desktop
  bool back = false;         // the back key, once per press
  std::string_view object;   // otherwise a tap at the centre of the first object so named
};

std::span<const KeyBinding> KeyTable();
// The row of a key by either name; nullptr for a key that means nothing to the game.
const KeyBinding* KeyByCode(std::string_view code);
const KeyBinding* KeyByName(std::string_view keyName);

// Where a key taps, in game-screen pixels: the centre of its object's box, so that the
// object's own guards decide; nothing for the back key or when no such object stands on the
// screen.
std::optional<Point> KeyTapPoint(const Engine& engine, const KeyBinding& key);
// That tap queued for the game; false (and nothing queued) when there is none.
bool QueueKeyTap(Engine& engine, const KeyBinding& key);

// The table for the browser's script: {"CODE": ROW, ...}, a row's number negative for the
// back key.
std::string KeyTableJson();

}  // namespace velmora
