/*
 * Plays the part of an advert service with adverts the game draws itself. A load request only sets
 * a time on the clock, and the advert counts as loaded once that time has come. Showing it uses up
 * the load, so each showing needs a new request, and picks the next advert in turn. While one
 * shows, Draw covers the view and Tap and Back take the player's input until the advert is closed.
 */
#include "ads/house_ads.h"

#include <array>

#include "art/fonts.h"
#include "art/pictures.h"

namespace velmora {

namespace {

// Draw chooses the middle row by cards[0]: anything but 0 draws all five cards, and 0 draws the
// four badges instead, so an advert with cards must not begin them with 0.
struct HouseAdvert {
  const char* heading;
  const char* line1;
  const char* line2;
  Colour top;
  Colour bottom;
  // What the advert shows in its middle: five card codes, or badge pictures.
  std::array<int, 5> cards;
  std::array<int, 4> badges;
  // The game type the advert asks the player to try; 0 for none.
  int promotes;
};

// Colours are blue-green-red.
const HouseAdvert kAdverts[HouseAdService::kAdvertCount] = {
    {"TRY DOUBLE DOUBLE BONUS",
     "FOUR ACES WITH A 2, 3 OR 4 PAY 400 A COIN",
     "CHOOSE IT ON THE MAIN MENU",
     0x2a1070,
     0x0a0420,
     {13, 26, 39, 52, 2},
     {},
     2},
    {"KNOW YOUR PAY TABLE",
     "TAP PAY TABLE BETWEEN HANDS",
     "TO SEE WHAT EVERY HAND PAYS AT YOUR BET",
     0x2a5a10,
     0x0a1804,
     {48, 49, 50, 51, 52},
     {},
     0},
    {"PLAY 10 PER LINE",
     "EVERY PAYING LINE EARNS A MULTIPLIER",
     "OF UP TO 12X ON ITS NEXT HAND",
     0x5a2a10,
     0x200c06,
     {},
     {sTimes2, sTimes4, sTimes8, sTimes12},
     0},
};

}  // namespace

// Asking again while a load is pending or ready changes nothing, so repeated requests can't push
// the ready time back.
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
  // The next advert in turn that does not ask the player to try the game already played.
  const int playing = gameType_ ? gameType_() : 0;
  // Passed-over adverts use up their turn too. With next_ at 0 and game type 2 being played, the
  // first advert is skipped, the second is shown and next_ becomes 2. The limit on tries ends the
  // search even if no advert fits.
  for (int tries = 0; tries < kAdvertCount; ++tries) {
    shown_ = next_;
    next_ = (next_ + 1) % kAdvertCount;
    if (kAdverts[shown_].promotes == 0 || kAdverts[shown_].promotes != playing) break;
  }
}

// Dividing by the scale keeps the button one size on the display: at scale 2 it spans half as many
// units. Tap and Draw both take the box from here, so the button is pressed where it is drawn.
Box HouseAdService::CloseBox() const {
  const double size = kCloseSize / view_.scale, inset = kCloseInset / view_.scale;
  return {view_.area.right - inset - size, view_.area.top + inset, view_.area.right - inset,
          view_.area.top + inset + size};
}

// A tap outside the button is still reported as taken, so the caller can keep it from the game
// beneath.
bool HouseAdService::Tap(double x, double y) {
  if (!showing_) return false;
  if (CloseBox().Contains(x, y)) showing_ = false;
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
  // The advert fills the whole viewport; its contents keep to the screen in the middle.
  const Box& a = view_.area;
  painter.VerticalGradient(a.left, a.top, a.right - a.left, a.bottom - a.top, ad.top, ad.bottom);
  painter.StrokeRoundRect(40, 110, 880, 420, 24, 4, kYellow);
  painter.Text(kFontSmall, 0xc0c0c0, 480, 80, "ADVERTISEMENT");
  painter.Text(kFontTitle, kYellow, 480, 140, ad.heading);
  painter.Text(kFontReadout, kWhite, 480, 200, ad.line1);
  painter.Text(kFontReadout, kWhite, 480, 232, ad.line2);
  if (ad.cards[0] != 0) {
    const PictureInfo& card = Pic(sCard);
    // Five cards with gaps of 12 span 5 widths + 48, so the row starts half of that, 2.5 widths +
    // 24, left of the centre at 480.
    for (int i = 0; i < 5; ++i)
      painter.Picture(sCard, ad.cards[i], 480 - 2.5 * card.width - 24 + i * (card.width + 12), 290);
  } else {
    const PictureInfo& badge = Pic(sTimes2);
    // Likewise four badges with gaps of 40 span 4 widths + 120, half of which is 2 widths + 60.
    for (int i = 0; i < 4; ++i)
      painter.Picture(ad.badges[i], 3, 480 - 2 * badge.width - 60 + i * (badge.width + 40), 330);
  }
  painter.Text(kFontGameName, kAzure, 480, 480, "VELMORA VIDEO POKER");
  // The close button.
  const Box close = CloseBox();
  const double size = close.right - close.left, cx = close.left + size / 2,
               cy = close.top + size / 2;
  // The outline's corner radius is half its side, which makes it a circle around this disc.
  painter.FillCircle(cx, cy, size / 2 - 2, 0x303030);
  painter.StrokeRoundRect(close.left + 2, close.top + 2, size - 4, size - 4, size / 2 - 2, 2,
                          kWhite);
  painter.Text(kFontTitle, kWhite, cx, TextTopFor(kFontTitle, cy), "×");
}

}  // namespace velmora
