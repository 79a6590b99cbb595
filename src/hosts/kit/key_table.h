// The keys of every host in one table: the back key, and the keys the game may answer as taps
// (its key taps, Game::KeyTaps, say which object each one taps). Each key is known by the
// name a browser gives it (KeyboardEvent.code) and by the name the desktop's library gives
// it, so that a host looks its own event up here and keeps no map of its own; the browser's
// script reads the table from the game (KeyTableJson).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/key_tap.h"

namespace velmora {

class Engine;
struct Point;

struct KeyBinding {
  std::string_view code;     // in a browser
  std::string_view keyName;  // on the desktop
  bool back = false;         // the back key, once per press
  std::string_view key;      // otherwise its name in the game's key taps
};

std::span<const KeyBinding> KeyTable();
// The row of a key by either name; nullptr for a key that is not in the table.
const KeyBinding* KeyByCode(std::string_view code);
const KeyBinding* KeyByName(std::string_view keyName);

// The object a key taps by the game's key taps; empty for the back key and for a key the
// game does not answer.
std::string_view KeyObject(std::span<const KeyTap> taps, const KeyBinding& key);

// Where a key's tap lands, in game-screen pixels: the centre of its object's box, so that
// the object's own guards decide; nothing when no such object stands on the screen.
std::optional<Point> KeyTapPoint(const Engine& engine, std::string_view object);
// That tap queued for the game; false (and nothing queued) when there is none.
bool QueueKeyTap(Engine& engine, std::string_view object);

// The table for the browser's script: {"CODE": ROW, ...} for every key the game answers, a
// row's number negative for the back key.
std::string KeyTableJson(std::span<const KeyTap> taps);

}  // namespace velmora
