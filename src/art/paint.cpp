/*
 * Turns a picture number and a frame into a call of the function that draws that picture. The
 * kPainted table pairs pictures with painters, and small templates bring painters that need a
 * fixed number or a size to the one signature the table holds. At compile time the pairs are laid
 * out again as kPaintings, an array indexed by picture number. PaintPicture checks both numbers
 * and then calls straight through that array, so nothing is searched while drawing.
 */
#include "art/paint.h"

#include <array>

#include "art/paint_parts.h"
#include "art/pictures.h"

namespace velmora {

namespace {

using Painting = void (*)(Painter&, int frame, double x, double y);

// A row names its picture outright, so rows may stand in any order and need not follow the
// PictureId numbering.
struct Painted {
  PictureId picture;
  Painting paint;
};

// A Painting has no room for an extra argument and a plain function pointer can carry no data, so
// the number becomes a template argument: Badge<10> is a function of its own that passes 10 on.
template <int kMultiplier>
void Badge(Painter& p, int f, double x, double y) {
  PaintBadge(p, kMultiplier, f, x, y);
}
// The first argument is the chip's index, not its worth: 0 to 6 stand for 1, 2, 5, 10, 25 and 50
// cents and one dollar, so sDenomination25 takes 4. PaintDenomination uses it as an array index
// unchecked. The picture gives the width and height, from which the chip's radius is worked out,
// so one painter serves the four sizes of a chip.
template <int kDenomination, PictureId kPicture>
void Denomination(Painter& p, int f, double x, double y) {
  PaintDenomination(p, kDenomination, f, x, y, Pic(kPicture).width, Pic(kPicture).height);
}
// A control painted at its picture's size.
template <void (*kPaint)(Painter&, int, double, double, double, double), PictureId kPicture>
void Sized(Painter& p, int f, double x, double y) {
  // The size comes from kPicture, not from the row the function is used in, so both must name the
  // same picture. A row for sBetMaxLarge holding Sized<PaintBetMax, sBetMax> would compile and
  // paint the button at the smaller picture's measurements.
  kPaint(p, f, x, y, Pic(kPicture).width, Pic(kPicture).height);
}
template <int kLine>
void WinLabel(Painter& p, int f, double x, double y) {
  PaintWinLabel(p, kLine, f, x, y);
}
// The table uses the same numbers here as for GameButton: 1 for JOB, 2 for DDBP and 3 for TDBP, so
// a game's payouts and its menu button must agree.
template <int kPokertype>
void Payouts(Painter& p, int f, double x, double y) {
  PaintPayouts(p, kPokertype, f, x, y);
}
template <int kPokertype>
void GameButton(Painter& p, int f, double x, double y) {
  PaintGameButton(p, kPokertype, f, x, y);
}
template <bool kSecond>
void Sign(Painter& p, int f, double x, double y) {
  PaintSign(p, kSecond, f, x, y);
}

// A new picture needs a row here, with a wrapper when its painter takes more than the frame and
// the corner. A picture listed twice is not reported: the later row replaces the earlier one.
constexpr Painted kPainted[] = {
    {sTableFelt, PaintTableFelt},
    {sCard, PaintCard},
    {sDealSpin, Sized<PaintDealSpin, sDealSpin>},
    {sDealSpinLarge, Sized<PaintDealSpin, sDealSpinLarge>},
    {sDealSpinCompact, Sized<PaintDealSpin, sDealSpinCompact>},
    {sDrawSpin, Sized<PaintDrawSpin, sDrawSpin>},
    {sDrawSpinLarge, Sized<PaintDrawSpin, sDrawSpinLarge>},
    {sDrawSpinCompact, Sized<PaintDrawSpin, sDrawSpinCompact>},
    {sHeldButton, PaintHeld},
    {sWinRed, WinLabel<1>},
    {sWinBlue, WinLabel<2>},
    {sWinSky, WinLabel<3>},
    {sTimes2, Badge<2>},
    {sTimes3, Badge<3>},
    {sTimes4, Badge<4>},
    {sTimes7, Badge<7>},
    {sTimes8, Badge<8>},
    {sTimes10, Badge<10>},
    {sTimes11, Badge<11>},
    {sTimes12, Badge<12>},
    {sStopper, PaintStopper},
    {sCardSuperTimesPay1, Sign<false>},
    {sCardSuperTimesPay2, Sign<true>},
    {sBlankBet, Sized<PaintBlankBet, sBlankBet>},
    {sBlankBetLarger, Sized<PaintBlankBet, sBlankBetLarger>},
    {sBlankCredit, Sized<PaintBlankCredit, sBlankCredit>},
    {sBlankCreditLarger, Sized<PaintBlankCredit, sBlankCreditLarger>},
    {sBlankWin, Sized<PaintBlankWin, sBlankWin>},
    {sBlankWinLarger, Sized<PaintBlankWin, sBlankWinLarger>},
    {sSelectLines, Sized<PaintSelectLines, sSelectLines>},
    {sSelectLinesLarge, Sized<PaintSelectLines, sSelectLinesLarge>},
    {sSelectLinesCompact, Sized<PaintSelectLines, sSelectLinesCompact>},
    {sSelectLinesLarger, Sized<PaintSelectLines, sSelectLinesLarger>},
    {sBetPerLine, Sized<PaintBetPerLine, sBetPerLine>},
    {sBetPerLineLarge, Sized<PaintBetPerLine, sBetPerLineLarge>},
    {sBetPerLineCompact, Sized<PaintBetPerLine, sBetPerLineCompact>},
    {sBetPerLineLarger, Sized<PaintBetPerLine, sBetPerLineLarger>},
    {sBetMax, Sized<PaintBetMax, sBetMax>},
    {sBetMaxLarge, Sized<PaintBetMax, sBetMaxLarge>},
    {sBetMaxCompact, Sized<PaintBetMax, sBetMaxCompact>},
    {sBetMaxLarger, Sized<PaintBetMax, sBetMaxLarger>},
    {sSpeedPick, Sized<PaintSpeedPick, sSpeedPick>},
    {sSpeedPickLarge, Sized<PaintSpeedPick, sSpeedPickLarge>},
    {sSpeedPickCompact, Sized<PaintSpeedPick, sSpeedPickCompact>},
    {sSpeedPickLarger, Sized<PaintSpeedPick, sSpeedPickLarger>},
    {sPaytable, Sized<PaintPaytableButton, sPaytable>},
    {sPaytableLarge, Sized<PaintPaytableButton, sPaytableLarge>},
    {sPaytableCompact, Sized<PaintPaytableButton, sPaytableCompact>},
    {sPaytableLarger, Sized<PaintPaytableButton, sPaytableLarger>},
    {sHomeMenu, Sized<PaintHomeMenu, sHomeMenu>},
    {sHomeMenuLarge, Sized<PaintHomeMenu, sHomeMenuLarge>},
    {sHomeMenuCompact, Sized<PaintHomeMenu, sHomeMenuCompact>},
    {sHomeMenuLarger, Sized<PaintHomeMenu, sHomeMenuLarger>},
    {sHint, Sized<PaintHint, sHint>},
    {sHintLarge, Sized<PaintHint, sHintLarge>},
    {sHintCompact, Sized<PaintHint, sHintCompact>},
    {sHintLarger, Sized<PaintHint, sHintLarger>},
    {sHintMark, PaintHintMark},
    {sDenomination1, Denomination<0, sDenomination1>},
    {sDenomination1Large, Denomination<0, sDenomination1Large>},
    {sDenomination1Compact, Denomination<0, sDenomination1Compact>},
    {sDenomination1Larger, Denomination<0, sDenomination1Larger>},
    {sDenomination2, Denomination<1, sDenomination2>},
    {sDenomination2Large, Denomination<1, sDenomination2Large>},
    {sDenomination2Compact, Denomination<1, sDenomination2Compact>},
    {sDenomination2Larger, Denomination<1, sDenomination2Larger>},
    {sDenomination5, Denomination<2, sDenomination5>},
    {sDenomination5Large, Denomination<2, sDenomination5Large>},
    {sDenomination5Compact, Denomination<2, sDenomination5Compact>},
    {sDenomination5Larger, Denomination<2, sDenomination5Larger>},
    {sDenomination10, Denomination<3, sDenomination10>},
    {sDenomination10Large, Denomination<3, sDenomination10Large>},
    {sDenomination10Compact, Denomination<3, sDenomination10Compact>},
    {sDenomination10Larger, Denomination<3, sDenomination10Larger>},
    {sDenomination25, Denomination<4, sDenomination25>},
    {sDenomination25Large, Denomination<4, sDenomination25Large>},
    {sDenomination25Compact, Denomination<4, sDenomination25Compact>},
    {sDenomination25Larger, Denomination<4, sDenomination25Larger>},
    {sDenomination50, Denomination<5, sDenomination50>},
    {sDenomination50Large, Denomination<5, sDenomination50Large>},
    {sDenomination50Compact, Denomination<5, sDenomination50Compact>},
    {sDenomination50Larger, Denomination<5, sDenomination50Larger>},
    {sDenomination100, Denomination<6, sDenomination100>},
    {sDenomination100Large, Denomination<6, sDenomination100Large>},
    {sDenomination100Compact, Denomination<6, sDenomination100Compact>},
    {sDenomination100Larger, Denomination<6, sDenomination100Larger>},
    {sJOBPayouts, Payouts<1>},
    {sDDBPPayouts, Payouts<2>},
    {sTDBPPayouts, Payouts<3>},
    {sMenuBackground, PaintMenuBackground},
    {sPokerJOB, GameButton<1>},
    {sPokerDDBP, GameButton<2>},
    {sPokerTDBP, GameButton<3>},
    {sVelmoraExit, PaintExit},
    {sAdTransparent, PaintAdVeil},
    {sAdContinue, PaintAdContinue},
    {sAdSpinner, PaintAdSpinner},
    {sSoundSwitch, Sized<PaintSoundSwitch, sSoundSwitch>},
    {sSoundSwitchLarge, Sized<PaintSoundSwitch, sSoundSwitchLarge>},
    {sSoundSwitchCompact, Sized<PaintSoundSwitch, sSoundSwitchCompact>},
    {sSoundSwitchLarger, Sized<PaintSoundSwitch, sSoundSwitchLarger>},
    {sMenuSound, PaintMenuSound},
    {sMenuTrainer, PaintMenuTrainer},
    {sMenuRecord, PaintMenuRecord},
    {sMenuHelp, PaintMenuHelp},
    {sPageBackground, PaintPageBackground},
    {sPageBack, Sized<PaintPageBack, sPageBack>},
    {sPageBackLarger, Sized<PaintPageBack, sPageBackLarger>},
    {sPageNext, Sized<PaintPageNext, sPageNext>},
    {sPageNextLarger, Sized<PaintPageNext, sPageNextLarger>},
    {sPagePrevious, Sized<PaintPagePrevious, sPagePrevious>},
    {sPagePreviousLarger, Sized<PaintPagePrevious, sPagePreviousLarger>},
    {sPageGame, Sized<PaintPageGame, sPageGame>},
    {sPageGameLarger, Sized<PaintPageGame, sPageGameLarger>},
};

// The painters by picture number; building it fails to compile if a picture has none.
constexpr auto kPaintings = [] {
  // The empty braces set every entry to null, which is how the check below recognises a picture
  // that no row has filled.
  std::array<Painting, kPictureCount> out{};
  for (const Painted& p : kPainted) out[p.picture] = p.paint;
  // A throw reached while a constexpr value is being computed is a compile error, so this never
  // happens in a running game. The text is there to be seen in the source beside the error. One
  // forgotten row leaves one null entry, and that is enough to stop the build.
  for (Painting paint : out)
    if (paint == nullptr) throw "every picture has a painter";
  return out;
}();

}  // namespace

// A picture or frame out of range paints nothing and reports nothing, so a blank place on the
// screen can mean a wrong number from the caller.
void PaintPicture(Painter& painter, int picture, int frame, double x, double y) {
  // This must come before the frame check, which looks the picture up by this number.
  // kPictureCount is itself refused, being one past the last entry.
  if (picture < 0 || picture >= kPictureCount) return;
  // Frames count from 0, so a picture of eight frames takes 0 to 7 and refuses 8. The painters
  // lean on this: PaintCard draws the card back for numbers it does not know, so frame -1 would
  // otherwise show a back instead of nothing.
  if (frame < 0 || frame >= Pic(static_cast<PictureId>(picture)).frames) return;
  // No null test is needed, since the build has already proved that each entry holds a painter.
  kPaintings[picture](painter, frame, x, y);
}

}  // namespace velmora
