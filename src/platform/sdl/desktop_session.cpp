/*
 * Joins the painter, sound, save file and adverts into one platform for the game, and gives the
 * engine and house adverts the same view when the screen moves.
 */
#include "platform/sdl/desktop_session.h"

#include "platform/sdl/desktop_ads.h"

namespace velmora {

DesktopSession::DesktopSession(SDL_Renderer* renderer, const std::filesystem::path& saveFile,
                               const DesktopTime& time)
    : painter_(renderer),
      ini_(std::make_unique<FileTextStorage>(saveFile)),
      ads_(MakeDesktopAdService(time)),
      platform_{painter_, audio_, random_, ini_, *ads_, *this},
      game_(platform_) {
  // Runs once game_ exists, because the adverts keep a pointer into its state.
  if (HouseAdService* ads = house()) ads->Follow(&game_.state.pokertype);
}

void DesktopSession::ShowIn(const ScreenMap& map) {
  painter_.SetView(map.scale, map.left, map.top);
  game_.engine.SetView(map.view);
  if (HouseAdService* ads = house()) ads->SetView(map.view);
}

}  // namespace velmora
