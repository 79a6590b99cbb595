// The save file on a real disk that fails: whichever system call fails, at game start or in
// any write group, once or from then on, the file holds figure for figure either what it held
// or what the game holds, never defaults over real figures and never half a text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <set>

#include "hosts/files/text_file.h"
#include "platform/numbers.h"
#include "platform/simple_ini_store.h"
#include "save/game_start.h"
#include "save/save_store.h"
#include "save_fakes.h"

namespace velmora {
namespace {

using namespace testing_save;

// The order matters: the values index kCallNames in the first test.
enum class Call { kOpen, kRead, kWrite, kFsync, kRename };

// The system's calls, but the n-th call of one kind fails (and, when `lasting`, every one
// after it too) as a failing or full disk would.
class FailingFiles : public FileSystem {
 public:
  FailingFiles(Call call, int nth, bool lasting) : call_(call), nth_(nth), lasting_(lasting) {}

  int Open(const char* path, int flags, int mode) override {
    return Fails(Call::kOpen, EIO) ? -1 : FileSystem::Open(path, flags, mode);
  }
  long Read(int fd, void* buffer, std::size_t size) override {
    return Fails(Call::kRead, EIO) ? -1 : FileSystem::Read(fd, buffer, size);
  }
  // A call made to fail never reaches the system, so a failed write leaves no bytes behind at all.
  // ENOSPC is what a full disk reports.
  long Write(int fd, const void* data, std::size_t size) override {
    return Fails(Call::kWrite, ENOSPC) ? -1 : FileSystem::Write(fd, data, size);
  }
  int Fsync(int fd) override { return Fails(Call::kFsync, EIO) ? -1 : FileSystem::Fsync(fd); }
  int Rename(const char* from, const char* to) override {
    return Fails(Call::kRename, EIO) ? -1 : FileSystem::Rename(from, to);
  }

  // Failures injected so far; 0 after a run means the n-th call was never reached.
  int failed = 0;

 private:
  // Counts from 1, and only calls of the chosen kind. With nth_ = 3, the third call fails and the
  // fourth works again; when lasting_ is set, the third and each later one fail.
  bool Fails(Call call, int err) {
    if (call != call_) return false;
    ++count_;
    if (lasting_ ? count_ < nth_ : count_ != nth_) return false;
    ++failed;
    errno = err;
    return true;
  }

  Call call_;
  int nth_;
  bool lasting_;
  int count_ = 0;
};

// Every name opened, with its flags.
class RecordingFiles : public FileSystem {
 public:
  int Open(const char* path, int flags, int mode) override {
    opened.emplace_back(path, flags);
    if (taken-- > 0 && (flags & O_CREAT)) {
      errno = EEXIST;
      return -1;
    }
    return FileSystem::Open(path, flags, mode);
  }
  std::vector<std::pair<std::string, int>> opened;
  int taken = 0;  // temporary names to answer as taken already
};

// No figure here is 0, so one lost or reset to zero cannot pass for the old one. The note at the
// end is no key and must survive each rewrite.
const std::string kPlayedFile =
    "[prefs]\ndenom = 5\nmusic = 1\ntheme = 1\nspeedpick = 3\npokertype = 2\nfirstlaunch = 6\n"
    "[fakemoney]\ncredit = 1234.56\noverall = -265.44\nwins = 70\nspins = 300\nroyals = 1\n"
    "fourofakinds = 4\ngooseeggs = 230\nbestwin = 400\n[stats]\njacksorbetter = -200.5\n"
    "doubledoublebonus = -70.94\ntripledoublebonus = 6\n; my own note\n";

using Figures = std::map<std::string, std::string>;  // "section key" -> value text

Figures GameFigures(const std::string& text) {
  const IniContents ini = ParseIni(text);
  Figures out;
  // A key the text lacks stays out of the map rather than counting as 0, so a lost key makes two
  // maps differ.
  for (const SaveKey& k : SavedKeys()) {
    const auto s = ini.find(std::string(k.section));
    if (s == ini.end()) continue;
    const auto v = s->second.find(std::string(k.key));
    if (v != s->second.end()) out[std::string(k.section) + " " + std::string(k.key)] = v->second;
  }
  return out;
}

std::string Describe(const Figures& f) {
  std::string out;
  for (const auto& [key, value] : f) out += key + "=" + value + " ";
  return out;
}

// One step of play and the group it writes.
struct Step {
  const char* name;
  void (*play)(GlobalState&);
  WriteGroup group;
};

// Each step alters figures that its group writes, so a write gone missing shows in the file. The
// groups overlap only in part: a deal writes spins and a paid line does not, which shows whether a
// later write makes up for a failed one.
const Step kSteps[] = {
    {"deal",
     [](GlobalState& g) {
       g.credit -= 1.25, g.overall -= 1.25, g.spins += 1, g.doubledoublebonus -= 1.25;
     },
     WriteGroup::kNewHand},
    {"line paid",
     [](GlobalState& g) {
       g.credit += 10, g.overall += 10, g.wins += 1, g.fourofakinds += 1, g.doubledoublebonus += 10;
     },
     WriteGroup::kLinePaid},
    {"deal",
     [](GlobalState& g) {
       g.credit -= 1.25, g.overall -= 1.25, g.spins += 1, g.doubledoublebonus -= 1.25;
     },
     WriteGroup::kNewHand},
    {"no line paid", [](GlobalState& g) { g.gooseeggs += 1; }, WriteGroup::kNoLinePaid},
    {"denomination", [](GlobalState& g) { g.denom = 25; }, WriteGroup::kDenomination},
    {"speed", [](GlobalState& g) { g.speedpick = 4; }, WriteGroup::kSpeed},
};

// Plays the game start and six groups for 5 kinds of call, 2 lasting settings and 14 positions,
// 140 runs in all. After each step, check compares the file with two maps: what it held before the
// step, and that same map overlaid with memory's values for the keys in written.
TEST(SaveFile, AFailureOfAnyCallAtStartOrInAnyGroupLeavesTheOldFiguresOrMemorysNeverDefaults) {
  const char* kCallNames[] = {"open", "read", "write", "fsync", "rename"};
  const bool report = std::getenv("VELMORA_INJECTION_REPORT") != nullptr;
  int runs = 0;
  for (Call call : {Call::kOpen, Call::kRead, Call::kWrite, Call::kFsync, Call::kRename}) {
    for (bool lasting : {false, true}) {
      // Positions past the last call a run makes inject nothing; the run is then an ordinary one
      // under the same checks.
      for (int nth = 1; nth <= 14; ++nth) {
        const std::string name = std::string(kCallNames[static_cast<int>(call)]) + " #" +
                                 std::to_string(nth) + (lasting ? " on" : " once");
        SCOPED_TRACE(name);
        TempFolder folder;
        const auto path = folder / "savedata.ini";
        WriteFile(path, kPlayedFile);
        // Declared before the store, so it outlives the storage that calls it.
        FailingFiles files(call, nth, lasting);
        SimpleIniStore store(std::make_unique<FileTextStorage>(path, files));
        NullPainter painter;
        NullAudio audio;
        NullHost host;
        Log log;
        LoggingRandom random(log);
        LoggingAds ads(log);
        Platform platform{painter, audio, random, store, ads, host};

        ::testing::internal::CaptureStderr();
        GlobalState g;
        LoadAtGameStart(g, platform);
        // Game start writes these keys back, so memory counts for them from the first check. Other
        // keys join once a group has tried to write them, whether or not it succeeded.
        std::set<std::string> written = {"prefs denom",     "prefs music",     "prefs theme",
                                         "prefs speedpick", "prefs pokertype", "prefs firstlaunch"};
        Figures on_disk = GameFigures(kPlayedFile);
        std::string shown;
        const auto check = [&](const char* step) {
          Figures memory = on_disk;
          for (const SaveKey& k : SavedKeys()) {
            const std::string key = std::string(k.section) + " " + std::string(k.key);
            if (written.count(key)) memory[key] = ExactText(g.*k.field);
          }
          const std::string text = ReadFile(path);
          const Figures now = GameFigures(text);
          // The whole map must match one side: a file with some changed figures new and others old
          // equals neither.
          EXPECT_TRUE(now == on_disk || now == memory)
              << step << "\nfile:   " << Describe(now) << "\nbefore: " << Describe(on_disk)
              << "\nmemory: " << Describe(memory);
          // A store that reports itself as saving while the file still holds old figures would
          // mislead the player, so here only memory's figures will do.
          if (store.Saving()) {
            EXPECT_EQ(now, memory) << step;
          }
          EXPECT_NE(text.find("; my own note"), std::string::npos) << step;
          // The next step starts from what the file really holds. Say the first deal's write
          // fails: spins stays 300 on disk and is 301 in memory. It remains in written, so when
          // the paid line's write succeeds the file must hold 301, though that group does not
          // itself write spins.
          on_disk = now;
          shown += std::string(step) + (store.Saving() ? ":saved " : ":NOT SAVED ");
        };
        check("start");
        for (const Step& step : kSteps) {
          step.play(g);
          SaveGroup(store, g, step.group);
          for (const SaveKey& k : GroupKeys(step.group))
            written.insert(std::string(k.section) + " " + std::string(k.key));
          check(step.name);
        }
        ::testing::internal::GetCapturedStderr();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
          // Holds for runs whose write or rename failed too: the temporary file must be gone by
          // the end, not left for a later sweep.
          EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
        }
        ++runs;
        if (report && files.failed > 0)
          std::cout << name << " (" << files.failed << " failed): " << shown << "\n";
      }
    }
  }
  if (report) std::cout << runs << " runs\n";
}

TEST(SaveFile, AReadThatFailsTwiceAtStartKeepsTheFileForTheWholeRunAndPlayGoesOnFromMemory) {
  TempFolder folder;
  const auto path = folder / "savedata.ini";
  WriteFile(path, kPlayedFile);
  FailingFiles files(Call::kRead, 1, true);
  SimpleIniStore store(std::make_unique<FileTextStorage>(path, files));
  NullPainter painter;
  NullAudio audio;
  NullHost host;
  Log log;
  LoggingRandom random(log);
  LoggingAds ads(log);
  Platform platform{painter, audio, random, store, ads, host};
  ::testing::internal::CaptureStderr();
  GlobalState g;
  LoadAtGameStart(g, platform);
  for (const Step& step : kSteps) {
    step.play(g);
    SaveGroup(store, g, step.group);
  }
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(path), kPlayedFile);
  EXPECT_FALSE(store.Saving());
  // Each read fails from the first one on, so two failures in all mean that the start tried twice
  // and no group tried to read again.
  EXPECT_EQ(files.failed, 2);
  // Memory began at 500, not at the file's 1234.56: two deals take 2.50 and the paid line adds 10,
  // giving 507.5.
  EXPECT_EQ(g.credit, 500 - 2.5 + 10);  // the run plays on what memory holds
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
}

TEST(SaveFile, TemporaryFilesAreNewEachTimeCreatedExclusivelyAndNeverThroughALink) {
  TempFolder folder;
  const auto path = folder / "savedata.ini";
  const auto target = folder / "elsewhere.txt";
  WriteFile(target, "not the game's");
  // What a crash or someone else may have left at the names an older game used.
  std::filesystem::create_symlink(target, folder / "savedata.ini.tmp");
  std::filesystem::create_directory(folder / "savedata.ini.tmp.d");
  RecordingFiles files;
  files.taken = 1;  // the first name tried is taken already
  std::string error;
  ASSERT_TRUE(WriteTextFileAtomically(path, "[prefs]\ndenom = 5\n", error, files)) << error;
  ASSERT_TRUE(WriteTextFileAtomically(path, "[prefs]\ndenom = 10\n", error, files)) << error;
  EXPECT_EQ(ReadFile(path), "[prefs]\ndenom = 10\n");
  // Opening the fixed name savedata.ini.tmp for writing would have followed the link and
  // overwritten this file.
  EXPECT_EQ(ReadFile(target), "not the game's");

  std::set<std::string> names;
  for (const auto& [name, flags] : files.opened) {
    if (!(flags & O_CREAT)) continue;
    EXPECT_EQ(flags & (O_EXCL | O_NOFOLLOW), O_EXCL | O_NOFOLLOW) << name;
    // Temporary names stand in the save's own folder, as a rename cannot cross file systems.
    EXPECT_TRUE(name.starts_with(path.string() + ".")) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 3u);  // the taken one, then one for each write
  const auto left = std::distance(std::filesystem::directory_iterator(folder.path()),
                                  std::filesystem::directory_iterator());
  EXPECT_EQ(left, 4);  // the save, the link, the folder, the link's target
}

TEST(SaveFile, ReadingTakesAnyPlainFileWholeAndTellsMissingFromUnreadable) {
  TempFolder folder;
  // 200 << 10 is 204,800 bytes of filler, so a reader that stopped after one small buffer would
  // return too little.
  const std::string big = "[prefs]\ndenom = 5\n" + std::string(200 << 10, ';') + "\n";
  WriteFile(folder / "big.ini", big);
  const TextFileRead read = ReadTextFile(folder / "big.ini");
  EXPECT_EQ(read.status, ReadStatus::kRead);
  EXPECT_EQ(read.text, big);

  EXPECT_EQ(ReadTextFile(folder / "none.ini").status, ReadStatus::kMissing);
  std::filesystem::create_directory(folder / "dir.ini");
  EXPECT_EQ(ReadTextFile(folder / "dir.ini").status, ReadStatus::kFailed);
  // Opening a pipe for reading normally blocks until a writer comes, so a reader that opened it in
  // the plain way would hang this test rather than fail it.
  ASSERT_EQ(::mkfifo((folder / "pipe.ini").c_str(), 0600), 0);
  const TextFileRead pipe = ReadTextFile(folder / "pipe.ini");  // must not wait for a writer
  EXPECT_EQ(pipe.status, ReadStatus::kFailed);
  EXPECT_FALSE(pipe.error.empty());
}

TEST(SaveFile, AFileSetAsideKeepsItsBytesUnderANameThatSaysWhenAndReplacesNothing) {
  TempFolder folder;
  const auto path = folder / "savedata.ini";
  std::string first_where;
  // The space after \x02 ends the escape; without it, the f of first would be read as another hex
  // digit. Both passes are likely to fall within the same second, so the time alone may not tell
  // the two names apart.
  for (const char* bytes : {"\x01\x02 first", "\x03\x04 second"}) {
    WriteFile(path, bytes);
    std::string where, error;
    ASSERT_TRUE(SetFileAside(path, where, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadFile(where), bytes);
    EXPECT_TRUE(where.starts_with(path.string() + ".unreadable-20")) << where;
    EXPECT_NE(where, first_where);
    first_where = where;
  }
}

TEST(SaveFile, AWriteIntoAFolderThatCannotExistFailsAndCreatesNothing) {
  TempFolder folder;
  WriteFile(folder / "plain", "a file, not a folder");
  const auto path = folder / "plain" / "savedata.ini";
  std::string error;
  EXPECT_FALSE(WriteTextFileAtomically(path, "[prefs]\n", error));
  EXPECT_NE(error.find("temporary"), std::string::npos) << error;
  // The system reports a path that runs through a plain file as ENOTDIR rather than ENOENT; the
  // reader must count that as missing as well.
  EXPECT_EQ(ReadTextFile(path).status, ReadStatus::kMissing);
}

}  // namespace
}  // namespace velmora
