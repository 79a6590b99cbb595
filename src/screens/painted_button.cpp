#include "screens/painted_button.h"

#include <utility>

#include "art/paint_kit.h"
#include "play/game_objects.h"

namespace velmora {

namespace {

class PaintedButton : public Object {
 public:
  explicit PaintedButton(PaintedButtonSpec spec)
      : Object(spec.name), spec_(std::move(spec)), box_{0,
                                                        static_cast<int>(spec_.style.width),
                                                        static_cast<int>(spec_.style.height),
                                                        0,
                                                        0,
                                                        1} {}

  void Place(double atX, double atY, double width, double height) {
    x = atX;
    y = atY;
    spec_.style.width = width;
    spec_.style.height = height;
    box_.width = static_cast<int>(width);
    box_.height = static_cast<int>(height);
  }

  void OnCreate(Engine& e) override { OnUpdate(e); }
  void OnUpdate(Engine& e) override {
    shown_ = !spec_.shown || spec_.shown(e);
    takesTaps = shown_;
    // The box alone takes taps: the button is painted here, not from a picture.
    picture = shown_ ? &box_ : nullptr;
  }
  void OnTap(Engine& e) override {
    if (!shown_) return;
    PlaySound(e, MenuSelect);
    spec_.tap(e);
  }
  void OnDraw(Engine& e, Painter& p) override {
    if (!shown_) return;
    const PaintedButtonStyle& s = spec_.style;
    MachineButton(p, x, y, s.width, s.height, {s.face, Darker(s.face, 0.6)});
    Lettering(p, s.font, kWhite, x + s.width / 2, y + (s.height - 3) / 2, spec_.label(e));
  }

 private:
  PaintedButtonSpec spec_;
  PictureInfo box_;
  bool shown_ = false;
};

}  // namespace

Object& CreatePaintedButton(Engine& e, double x, double y, PaintedButtonSpec spec) {
  return e.Create<PaintedButton>(x, y, std::move(spec));
}

void PlacePaintedButton(Object& button, double x, double y, double width, double height) {
  static_cast<PaintedButton&>(button).Place(x, y, width, height);
}

}  // namespace velmora
