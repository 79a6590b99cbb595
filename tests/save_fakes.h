// Doubles for the save and game-start tests: devices that log what the game asks of them,
// an IniStore wrapper that logs every call, a temporary folder, an INI reader for checks, and
// a set of figures to save.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "null_devices.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "state/global_state.h"

#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#ifndef SI_IMPLEMENTATION
#define SI_IMPLEMENTATION
#endif
#include <SimpleIni.h>

namespace velmora::testing_save {

using Log = std::vector<std::string>;

class RecordingIniStore : public IniStore {
 public:
  RecordingIniStore(IniStore& inner, Log& log) : inner_(inner), log_(log) {}
  void Open() override {
    log_.push_back("Open");
    inner_.Open();
  }
  double Read(std::string_view section, std::string_view key) override {
    log_.push_back("Read " + std::string(section) + " " + std::string(key));
    return inner_.Read(section, key);
  }
  void Write(std::string_view section, std::string_view key, double value) override {
    log_.push_back("Write " + std::string(section) + " " + std::string(key) + " " +
                   ExactText(value));
    inner_.Write(section, key, value);
  }
  void Close() override {
    log_.push_back("Close");
    inner_.Close();
  }

 private:
  IniStore& inner_;
  Log& log_;
};

class LoggingRandom : public Random {
 public:
  explicit LoggingRandom(Log& log) : log_(log) {}
  void SeedForRun() override { log_.push_back("SeedForRun"); }
  int Uniform(int lo, int) override { return lo; }

 private:
  Log& log_;
};

class LoggingAds : public AdService {
 public:
  explicit LoggingAds(Log& log) : log_(log) {}
  void Initialise() override { log_.push_back("Initialise"); }
  void LoadInterstitial() override { log_.push_back("LoadInterstitial"); }
  bool IsInterstitialLoaded() override { return false; }
  void ShowInterstitial() override { log_.push_back("ShowInterstitial"); }

 private:
  Log& log_;
};

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    static int count = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("velmora-" + std::string(test ? test->name() : "test") + "-" +
             std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using IniContents = std::map<std::string, std::map<std::string, std::string>>;

// Every section and key of an INI text with the value exactly as written.
inline IniContents ParseIni(const std::string& text) {
  CSimpleIniCaseA ini;
  ini.LoadData(text);
  IniContents out;
  CSimpleIniCaseA::TNamesDepend sections;
  ini.GetAllSections(sections);
  for (const auto& section : sections) {
    CSimpleIniCaseA::TNamesDepend keys;
    ini.GetAllKeys(section.pItem, keys);
    auto& into = out[section.pItem];
    for (const auto& key : keys) into[key.pItem] = ini.GetValue(section.pItem, key.pItem, "");
  }
  return out;
}

inline std::string IniFileText(const IniContents& contents) {
  std::string text;
  for (const auto& [section, keys] : contents) {
    text += "[" + section + "]\n";
    for (const auto& [key, value] : keys) text += key + " = " + value + "\n";
  }
  return text;
}

// Every stored field with a value of its own, so a key written from the wrong field shows.
inline GlobalState Figures() {
  GlobalState g;
  g.denom = 25;
  g.music = 3;
  g.theme = 4;
  g.speedpick = 1;
  g.pokertype = 2;
  g.firstlaunch = 7;
  g.credit = 549.98;
  g.overall = -12.5;
  g.wins = 11;
  g.spins = 40;
  g.royals = 1;
  g.fourofakinds = 2;
  g.gooseeggs = 29;
  g.bestwin = 100;
  g.jacksorbetter = -3.25;
  g.doubledoublebonus = 4.5;
  g.tripledoublebonus = -6;
  // The record's figures of game type 2 and a hand on two lines at 10 a line, settled as two
  // pair and nothing, whose hold was weighed at the DRAW press.
  g.lines = 2;
  g.bpl = 10;
  g.drawwin1 = 8;
  g.drawwin2 = 0;
  GameRecord& ddbp = g.record.games[2];
  ddbp.hands = 38;
  ddbp.wagered = 120.5;
  ddbp.won = 99.25;
  ddbp.finals[8] = 5;
  ddbp.finals[0] = 7;
  ddbp.betlines[5] = 12;
  ddbp.toplines[1] = 6;
  g.record.pending.judged = true;
  g.record.judged = 30;
  g.record.besthold = 21;
  g.record.givenup = 4.75;
  g.record.givenupshare = 0.625;
  g.record.sharedholds = 8;
  g.record.toldtenaline = 1;
  return g;
}

}  // namespace velmora::testing_save
