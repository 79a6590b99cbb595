#include "ads/house_ads.h"

#include "art/fonts.h"

namespace velmora {

namespace {

struct HouseAdvert {
  const char* heading;
  const char* line1;
  const char* line2;
  Colour top;
  Colour bottom;
};

// Colours are blue-green-red.
constexpr HouseAdvert kAdverts[HouseAdService::kAdvertCount] = {
    {"TRY DOUBLE DOUBLE BONUS", "FOUR ACES WITH A 2, 3 OR 4 PAY 400 A COIN",
     "CHOOSE IT ON THE MAIN MENU", 0x5a1a10, 0x200806},
    {"KNOW YOUR PAY TABLE", "TAP PAY TABLE BETWEEN HANDS", "TO SEE WHAT EVERY HAND PAYS AT YOUR BET",
     0x10402a, 0x06180e},
    {"PLAY 10 PER LINE", "EVERY PAYING LINE EARNS A MULTIPLIER", "OF UP TO 12X ON ITS NEXT HAND",
     0x102a5a, 0x060c20},
};

}  // namespace

void HouseAdService::LoadInterstitial() {
  if (!initialised_ || showing_) return;
  if (!loading_) {
    loading_ = true;
    readyAt_ = clock_() + kFetchTime;
  }
}

bool HouseAdService::IsInterstitialLoaded() { return loading_ && clock_() >= readyAt_; }

void HouseAdService::ShowInterstitial() {
  if (!IsInterstitialLoaded()) return;
  loading_ = false;
  showing_ = true;
  shown_ = next_;
  next_ = (next_ + 1) % kAdvertCount;
}

bool HouseAdService::Tap(double x, double y) {
  if (!showing_) return false;
  if (x >= kCloseX && x < kCloseX + kCloseSize && y >= kCloseY && y < kCloseY + kCloseSize)
    showing_ = false;
  return true;
}

bool HouseAdService::Back() {
  if (!showing_) return false;
  showing_ = false;
  return true;
}

void HouseAdService::Draw(Painter& painter) const {
  if (!showing_) return;
  const HouseAdvert& ad = kAdverts[shown_];
  painter.VerticalGradient(0, 0, 960, 640, ad.top, ad.bottom);
  painter.StrokeRoundRect(40, 110, 880, 420, 24, 4, kYellow);
  painter.Text(kFontSmall, 0xc0c0c0, 480, 80, "ADVERTISEMENT");
  painter.Text(kFontTitle, kYellow, 480, 200, ad.heading);
  painter.Text(kFontReadout, kWhite, 480, 300, ad.line1);
  painter.Text(kFontReadout, kWhite, 480, 340, ad.line2);
  painter.Text(kFontGameName, kAzure, 480, 440, "VELMORA VIDEO POKER");
  // The close button.
  painter.FillCircle(kCloseX + kCloseSize / 2, kCloseY + kCloseSize / 2, kCloseSize / 2 - 4, 0x303030);
  painter.StrokeRoundRect(kCloseX + 4, kCloseY + 4, kCloseSize - 8, kCloseSize - 8, kCloseSize / 2 - 4,
                          2, kWhite);
  painter.Text(kFontTitle, kWhite, kCloseX + kCloseSize / 2, kCloseY + 10, "×");
}

}  // namespace velmora
