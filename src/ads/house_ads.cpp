#include "ads/house_ads.h"

#include <array>

#include "art/fonts.h"
#include "art/pictures.h"

namespace velmora {

namespace {

struct HouseAdvert {
  const char* heading;
  const char* line1;
  const char* line2;
  Colour top;
  Colour bottom;
  // What the advert shows in its middle: five card codes, or badge pictures.
  std::array<int, 5> cards;
  std::array<int, 4> badges;
};

// Colours are blue-green-red.
const HouseAdvert kAdverts[HouseAdService::kAdvertCount] = {
    {"TRY DOUBLE DOUBLE BONUS",
     "FOUR ACES WITH A 2, 3 OR 4 PAY 400 A COIN",
     "CHOOSE IT ON THE MAIN MENU",
     0x2a1070,
     0x0a0420,
     {13, 26, 39, 52, 2},
     {}},
    {"KNOW YOUR PAY TABLE",
     "TAP PAY TABLE BETWEEN HANDS",
     "TO SEE WHAT EVERY HAND PAYS AT YOUR BET",
     0x2a5a10,
     0x0a1804,
     {48, 49, 50, 51, 52},
     {}},
    {"PLAY 10 PER LINE",
     "EVERY PAYING LINE EARNS A MULTIPLIER",
     "OF UP TO 12X ON ITS NEXT HAND",
     0x5a2a10,
     0x200c06,
     {},
     {sTimes2, sTimes4, sTimes8, sTimes12}},
};

}  // namespace

void HouseAdService::LoadInterstitial() {
  if (!initialised_ || showing_) return;
  if (!loading_) {
    loading_ = true;
    readyAt_ = clock_() + kFetchTime;
  }
}

bool HouseAdService::IsInterstitialLoaded() {
  return loading_ && clock_() >= readyAt_;
}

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
  painter.Text(kFontTitle, kYellow, 480, 140, ad.heading);
  painter.Text(kFontReadout, kWhite, 480, 200, ad.line1);
  painter.Text(kFontReadout, kWhite, 480, 232, ad.line2);
  if (ad.cards[0] != 0) {
    const PictureInfo& card = Pic(sCard);
    for (int i = 0; i < 5; ++i)
      painter.Picture(sCard, ad.cards[i], 480 - 2.5 * card.width - 24 + i * (card.width + 12), 290);
  } else {
    const PictureInfo& badge = Pic(sTimes2);
    for (int i = 0; i < 4; ++i)
      painter.Picture(ad.badges[i], 3, 480 - 2 * badge.width - 60 + i * (badge.width + 40), 330);
  }
  painter.Text(kFontGameName, kAzure, 480, 480, "VELMORA VIDEO POKER");
  // The close button.
  painter.FillCircle(kCloseX + kCloseSize / 2, kCloseY + kCloseSize / 2, kCloseSize / 2 - 4,
                     0x303030);
  painter.StrokeRoundRect(kCloseX + 4, kCloseY + 4, kCloseSize - 8, kCloseSize - 8,
                          kCloseSize / 2 - 4, 2, kWhite);
  painter.Text(kFontTitle, kWhite, kCloseX + kCloseSize / 2, kCloseY + 10, "×");
}

}  // namespace velmora
