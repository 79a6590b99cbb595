/*
 * Builds the devices and the game that plays on them, then keeps painter and adverts on the
 * engine's layout. ShowIn gives the engine the window's view and ends in Follow, which reads back
 * the view the engine now holds, so the two may differ.
 */
#include "hosts/desktop/desktop_session.h"

#include "hosts/desktop/desktop_ads.h"
#include "hosts/desktop/desktop_clock.h"

namespace velmora {

DesktopSession::DesktopSession(SDL_Renderer* renderer, const std::filesystem::path& saveFile,
                               const DesktopTime& time)
    : painter_(renderer, Game::Art()),
      audio_(Game::Art()),
      ini_(std::make_unique<FileTextStorage>(saveFile)),
      adverts_(DesktopShowsAdverts() ? Game::MakeHouseAdverts([&time] { return time.TimePoint(); })
                                     : nullptr),
      platform_{painter_, audio_, random_, ini_, adverts_.service(), *this},
      game_(platform_) {
  // The callback reads game_, which is built after adverts_, so it is handed over only in the
  // body.
  adverts_.Follow([this] { return game_.CurrentGameType(); });
}

void DesktopSession::KeepToFolder(int folderFd) {
  // The store was made over a FileTextStorage just above, in the constructor.
  static_cast<FileTextStorage&>(ini_.storage()).KeepToFolder(folderFd);
}

ScreenMap DesktopSession::ShowIn(const ScreenMap& map) {
  game_.engine.SetView(map.view);
  return Follow(map);
}

ScreenMap DesktopSession::Follow(const ScreenMap& map) {
  const ScreenMap shown = ShowingView(map, game_.engine.view());
  painter_.SetView(shown.scale, shown.left, shown.top, shown.view.textScale);
  adverts_.SetView(shown.view);
  return shown;
}

}  // namespace velmora
