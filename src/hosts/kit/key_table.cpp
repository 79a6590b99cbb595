/*
 * Turns a host's key event into a tap on the game's screen: the key's row is found by either name,
 * the game's key taps give the object for that row, and the tap is queued at the object's centre.
 * A key without an object yields an empty name, which ends in false with nothing queued. The
 * browser's script gets row numbers that index this same table.
 */
#include "hosts/kit/key_table.h"

#include <iterator>

#include "platform/engine.h"

namespace velmora {

namespace {

// The digits of the keypad are the digits, its Enter the Enter.
constexpr KeyBinding kKeys[] = {
    {"Digit1", "1", false, "1"},
    {"Digit2", "2", false, "2"},
    {"Digit3", "3", false, "3"},
    {"Digit4", "4", false, "4"},
    {"Digit5", "5", false, "5"},
    {"Numpad1", "Keypad 1", false, "1"},
    {"Numpad2", "Keypad 2", false, "2"},
    {"Numpad3", "Keypad 3", false, "3"},
    {"Numpad4", "Keypad 4", false, "4"},
    {"Numpad5", "Keypad 5", false, "5"},
    {"Enter", "Return", false, "Enter"},
    {"NumpadEnter", "Keypad Enter", false, "Enter"},
    {"Space", "Space", false, "Space"},
    {"Backspace", "Backspace", true, {}},
    {"Escape", "Escape", true, {}},
    // A phone's back key, which has no name in a browser: the page hears it as the history
    // going back instead.
    {{}, "AC Back", true, {}},
};

}  // namespace

std::span<const KeyBinding> KeyTable() {
  return kKeys;
}

const KeyBinding* KeyByCode(std::string_view code) {
  // The phone's back key has an empty code, so without this check an event with no code would
  // match it.
  if (code.empty()) return nullptr;
  for (const KeyBinding& key : kKeys)
    if (key.code == code) return &key;
  return nullptr;
}

const KeyBinding* KeyByName(std::string_view keyName) {
  if (keyName.empty()) return nullptr;
  for (const KeyBinding& key : kKeys)
    if (key.keyName == keyName) return &key;
  return nullptr;
}

// When two taps name the same key, the first one wins.
std::string_view KeyObject(std::span<const KeyTap> taps, const KeyBinding& key) {
  if (key.back || key.key.empty()) return {};
  for (const KeyTap& tap : taps)
    if (tap.key == key.key) return tap.object;
  return {};
}

std::optional<Point> KeyTapPoint(const Engine& engine, std::string_view object) {
  if (object.empty()) return std::nullopt;
  const Object* o = engine.Find(object);
  if (o == nullptr) return std::nullopt;
  const Box box = o->GetBox();
  // A box from 10 to 30 across is tapped at 20.
  return Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

bool QueueKeyTap(Engine& engine, std::string_view object) {
  const std::optional<Point> at = KeyTapPoint(engine, object);
  if (!at) return false;
  engine.QueueTap(at->x, at->y);
  return true;
}

std::string KeyTableJson(std::span<const KeyTap> taps) {
  std::string out = "{";
  for (std::size_t row = 0; row < std::size(kKeys); ++row) {
    const KeyBinding& key = kKeys[row];
    // A key the game does not answer stays the browser's.
    if (key.code.empty() || (!key.back && KeyObject(taps, key).empty())) continue;
    // The opening brace is one character, so a longer string already holds an entry.
    if (out.size() > 1) out += ',';
    out += '"';
    out += key.code;
    out += "\":";
    // Row 0 is a real key, so back needs a negative number: Digit1 gives 0, Escape gives -1 and
    // not its row, 14.
    out += key.back ? "-1" : std::to_string(row);
  }
  return out + "}";
}

}  // namespace velmora
