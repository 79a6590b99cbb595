// velmora-shot: the screen a script ends on, drawn at the asked scale; nothing written when
// the script fails.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own for the script and the pictures, made before the test and
// removed with everything in it afterwards.
class ShotTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string, and
    // dir_ is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "velmora-shot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Returns the raw status from std::system, which the tests only compare with zero. The temporary
  // stream closes at the end of its statement, so the script is on disk before the tool reads it.
  int Shoot(const std::string& script, const std::string& args, const fs::path& png) {
    const fs::path file = dir_ / "script.txt";
    std::ofstream(file) << script;
    const std::string command = std::string(VELMORA_SHOT_PATH) + " " + args + " -o " +
                                png.string() + " " + file.string() + " >/dev/null 2>&1";
    return std::system(command.c_str());
  }
  fs::path dir_;
};

TEST_F(ShotTest, DrawsTheTableAtTheAskedScale) {
  const struct {
    const char* args;
    int width, height;
  } cases[] = {{"", 960, 640}, {"--scale 0.5", 480, 320}};
  for (const auto& c : cases) {
    const fs::path png = dir_ / "table.png";
    ASSERT_EQ(Shoot("start\nframes 2\ntap PokerJOB\nframes 2\n", c.args, png), 0) << c.args;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << c.args << ": " << IMG_GetError();
    // Four bytes a pixel, whatever format the PNG loaded as, is what lets the loop below read
    // 32-bit values and divide the pitch, counted in bytes, by 4.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, c.width) << c.args;
    EXPECT_EQ(shot->h, c.height) << c.args;
    // A drawn table has felt, cards, buttons and lettering, not a blank or a single colour.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot->h; y += 4)
      for (int x = 0; x < shot->w; x += 4)
        colours.insert(static_cast<const std::uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x]);
    EXPECT_GT(colours.size(), 50u) << c.args;
    SDL_FreeSurface(shot);
    // Both cases use the same path, so a picture left here could stand in for one the second run
    // failed to write.
    fs::remove(png);
  }
}

TEST_F(ShotTest, AFailingScriptWritesNoPicture) {
  for (const char* script : {"start\nbogus\n", "frames 3\n", "# never started\n"}) {
    const fs::path png = dir_ / "none.png";
    EXPECT_NE(Shoot(script, "", png), 0) << script;
    EXPECT_FALSE(fs::exists(png)) << script;
  }
}

}  // namespace
