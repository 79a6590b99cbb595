// The hosts' one key table: a browser's key codes and the desktop's key names reach the same
// meaning through the game's key taps, and the table the browser's script reads names the
// same rows.
#include "hosts/kit/key_table.h"

#include <gtest/gtest.h>

#include <string>

#include "game.h"

namespace velmora {
namespace {

// One key under both its names, with the meaning expected of it; a back key has an empty object.
struct Case {
  const char* code;
  const char* keyName;
  bool back;
  const char* object;
};

TEST(KeyTable, BrowserCodesAndDesktopNamesMeanTheSame) {
  const Case cases[] = {
      {"Digit1", "1", false, "AllCards6"},
      {"Digit5", "5", false, "AllCards10"},
      {"Numpad3", "Keypad 3", false, "AllCards8"},
      {"Enter", "Return", false, "DealSpin"},
      {"NumpadEnter", "Keypad Enter", false, "DealSpin"},
      {"Space", "Space", false, "DealSpin"},
      {"Backspace", "Backspace", true, ""},
      {"Escape", "Escape", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const KeyBinding* byCode = KeyByCode(c.code);
    ASSERT_NE(byCode, nullptr);
    EXPECT_EQ(byCode, KeyByName(c.keyName));
    EXPECT_EQ(byCode->back, c.back);
    EXPECT_EQ(KeyObject(Game::KeyTaps(), *byCode), c.object);
  }
  for (const char* nothing : {"Digit6", "KeyA", "Tab", ""}) EXPECT_EQ(KeyByCode(nothing), nullptr);
  EXPECT_TRUE(KeyByName("AC Back")->back) << "a phone's back key";
}

// A key name spelt one way in the hosts' table and another in the game's would leave that key
// dead on every host.
TEST(KeyTable, EveryKeyTheHostsKnowMeansSomethingToTheGameAndEveryKeyTapHasAKey) {
  for (const KeyBinding& key : KeyTable())
    EXPECT_TRUE(key.back || !KeyObject(Game::KeyTaps(), key).empty()) << key.keyName;
  for (const KeyTap& tap : Game::KeyTaps()) {
    bool found = false;
    for (const KeyBinding& key : KeyTable()) found = found || key.key == tap.key;
    EXPECT_TRUE(found) << tap.key;
  }
}

TEST(KeyTable, TheBrowsersTableNamesEveryCodedKeyByItsRow) {
  const std::string json = KeyTableJson(Game::KeyTaps());
  const auto keys = KeyTable();
  for (std::size_t row = 0; row < keys.size(); ++row) {
    if (keys[row].code.empty()) continue;
    const std::string entry =
        "\"" + std::string(keys[row].code) + "\":" + (keys[row].back ? "-1" : std::to_string(row));
    EXPECT_NE(json.find(entry), std::string::npos) << entry << " in " << json;
  }
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.back(), '}');
}

}  // namespace
}  // namespace velmora
