#include "hosts/kit/advert_router.h"

namespace velmora {

AdvertRouter::AdvertRouter(std::unique_ptr<HouseAdverts> house) : house_(std::move(house)) {}

void AdvertRouter::Follow(std::function<int()> gameType) {
  if (house_ != nullptr) house_->Follow(std::move(gameType));
}

void AdvertRouter::SetView(const View& view) {
  if (house_ != nullptr) house_->SetView(view);
}

bool AdvertRouter::Showing() const {
  return house_ != nullptr && house_->Showing();
}

Box AdvertRouter::CloseBox() const {
  return house_ != nullptr ? house_->CloseBox() : Box{};
}

bool AdvertRouter::Tap(double x, double y) {
  if (!Showing()) return false;
  house_->Tap(x, y);
  if (!Showing()) closed_ = true;
  return true;
}

bool AdvertRouter::Back() {
  if (house_ == nullptr || !house_->Back()) return false;
  closed_ = true;
  return true;
}

bool AdvertRouter::AfterFrame(Engine& engine, Painter& painter) {
  const bool advert = Showing();
  bool painted = engine.FrameChanged();
  // An advert that stood over the last picture and still does leaves the picture as it was,
  // unless the game's frame was painted whole under it or the advert was closed in between
  // (another may stand there now): nothing to paint or present.
  if ((advert || over_) && (painted || advert != over_ || closed_)) {
    // The advert's old picture lies over the game's frame, which may have been painted only
    // where it changed: the frame is painted whole under the advert.
    engine.Redraw();
    if (advert) Draw(painter);
    painted = true;
  }
  over_ = advert;
  closed_ = false;
  // The advert covers the whole view: what the game paints under it would not show, and its
  // frame is painted whole when the advert goes.
  engine.SetCovered(advert);
  return painted;
}

void AdvertRouter::Repaint(Engine& engine, Painter& painter) {
  engine.Redraw();
  if (Showing()) Draw(painter);
}

void AdvertRouter::Draw(Painter& painter) const {
  painter.BeginOverlay();
  house_->Draw(painter);
  painter.EndFrame();
}

}  // namespace velmora
