// DesktopSession: one run of the game on the desktop: its devices over a window's renderer
// and a save file, and the game that plays on them.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "game.h"
#include "hosts/desktop/desktop_audio.h"
#include "hosts/desktop/desktop_clock.h"
#include "hosts/desktop/desktop_painter.h"
#include "hosts/desktop/desktop_screen_map.h"
#include "hosts/files/text_file.h"
#include "hosts/kit/advert_router.h"
#include "platform/ad_service.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/simple_ini_store.h"

namespace velmora {

class DesktopSession : public Host {
 public:
  // The renderer and the time stay the caller's and must outlive the session. No frame runs
  // and the save file is not read until Start.
  DesktopSession(SDL_Renderer* renderer, const std::filesystem::path& saveFile,
                 const DesktopTime& time);

  // Saves only into the folder open as `folderFd`, the one this copy locked.
  void KeepToFolder(int folderFd);

  // Game start: the save file is read and the main menu starts.
  void Start() { game_.Start(); }
  void Quit() override { quitAsked_ = true; }
  bool quitAsked() const { return quitAsked_; }

  Game& game() { return game_; }
  SdlPainter& painter() { return painter_; }
  SdlAudio& audio() { return audio_; }
  // The adverts, which the host draws and hands input to.
  AdvertRouter& adverts() { return adverts_; }

  // Lays the game and its adverts out for the window and paints them at its scale; the map
  // of the view the game shows, which its screen may choose (a table cut for a window held
  // upright).
  ScreenMap ShowIn(const ScreenMap& map);
  // The painter and adverts kept to the view the game shows now.
  ScreenMap Follow(const ScreenMap& map);

 private:
  SdlPainter painter_;
  SdlAudio audio_;
  SystemRandom random_;
  SimpleIniStore ini_;
  AdvertRouter adverts_;
  Platform platform_;
  Game game_;
  bool quitAsked_ = false;
};

}  // namespace velmora
