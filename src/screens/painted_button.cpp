/*
 * Paints a button in code and turns a tap on it into a callback. Each update asks the `shown`
 * callback once and keeps the answer, and taps and drawing go by that stored answer until the next
 * update. Callers hold the button as a plain Object and move it through PlacePaintedButton.
 */
#include "screens/painted_button.h"

#include <utility>

#include "art/paint_kit.h"
#include "play/game_objects.h"

namespace velmora {

namespace {

class PaintedButton : public Object {
 public:
  explicit PaintedButton(PaintedButtonParts parts)
      : Object(parts.name), parts_(std::move(parts)), box_{0,
                                                           static_cast<int>(parts_.style.width),
                                                           static_cast<int>(parts_.style.height),
                                                           0,
                                                           0,
                                                           1} {}

  // The style's size is what gets painted and the box's is what takes taps, so both change
  // together; the box drops fractions, 200.6 becoming 200.
  void Place(double atX, double atY, double width, double height) {
    x = atX;
    y = atY;
    parts_.style.width = width;
    parts_.style.height = height;
    box_.width = static_cast<int>(width);
    box_.height = static_cast<int>(height);
  }

  // Settles shown_, which starts false, without waiting for the first update.
  void OnCreate(Engine& e) override { OnUpdate(e); }
  void OnUpdate(Engine& e) override {
    // With no `shown` callback the button always stands.
    shown_ = !parts_.shown || parts_.shown(e);
    takesTaps = shown_;
    // The box alone takes taps: the button is painted here, not from a picture.
    picture = shown_ ? &box_ : nullptr;
  }
  void OnTap(Engine& e) override {
    if (!shown_) return;
    PlaySound(e, MenuSelect);
    parts_.tap(e);
  }
  void OnDraw(Engine& e, Painter& p) override {
    if (!shown_) return;
    const PaintedButtonStyle& s = parts_.style;
    MachineButton(p, x, y, s.width, s.height, {s.face, Darker(s.face, 0.6)});
    Lettering(p, s.font, kWhite, x + s.width / 2, y + (s.height - 3) / 2, parts_.label(e));
  }

 private:
  // Must stay declared before box_, whose initialiser reads the style from here once `parts` has
  // been moved from.
  PaintedButtonParts parts_;
  PictureInfo box_;
  bool shown_ = false;
};

}  // namespace

Object& CreatePaintedButton(Engine& e, double x, double y, PaintedButtonParts parts) {
  return e.Create<PaintedButton>(x, y, std::move(parts));
}

void PlacePaintedButton(Object& button, double x, double y, double width, double height) {
  // The cast is unchecked: `button` must come from CreatePaintedButton.
  static_cast<PaintedButton&>(button).Place(x, y, width, height);
}

}  // namespace velmora
