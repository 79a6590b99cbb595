#include "hosts/kit/key_table.h"

#include <iterator>

#include "platform/engine.h"

namespace velmora {

namespace {

constexpr KeyBinding kKeys[] = {
    {"Digit1", "1", false, "AllCards6"},
    {"Digit2", "2", false, "AllCards7"},
    {"Digit3", "3", false, "AllCards8"},
    {"Digit4", "4", false, "AllCards9"},
    {"Digit5", "5", false, "AllCards10"},
    {"Numpad1", "Keypad 1", false, "AllCards6"},
    {"Numpad2", "Keypad 2", false, "AllCards7"},
    {"Numpad3", "Keypad 3", false, "AllCards8"},
    {"Numpad4", "Keypad 4", false, "AllCards9"},
    {"Numpad5", "Keypad 5", false, "AllCards10"},
    {"Enter", "Return", false, "DealSpin"},
    {"NumpadEnter", "Keypad Enter", false, "DealSpin"},
    {"Space", "Space", false, "DealSpin"},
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

std::optional<Point> KeyTapPoint(const Engine& engine, const KeyBinding& key) {
  if (key.back || key.object.empty()) return std::nullopt;
  const Object* o = engine.Find(key.object);
  if (o == nullptr) return std::nullopt;
  const Box box = o->GetBox();
  return Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

bool QueueKeyTap(Engine& engine, const KeyBinding& key) {
  const std::optional<Point> at = KeyTapPoint(engine, key);
  if (!at) return false;
  engine.QueueTap(at->x, at->y);
  return true;
}

std::string KeyTableJson() {
  std::string out = "{";
  for (std::size_t row = 0; row < std::size(kKeys); ++row) {
    if (kKeys[row].code.empty()) continue;
    if (out.size() > 1) out += ',';
    out += '"';
    out += kKeys[row].code;
    out += "\":";
    out += kKeys[row].back ? "-1" : std::to_string(row);
  }
  return out + "}";
}

}  // namespace velmora
