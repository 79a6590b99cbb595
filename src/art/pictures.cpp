#include "art/pictures.h"

#include <iterator>

#include "state/game_type_count.h"

namespace velmora {

namespace {

#define VELMORA_PICTURE_INFO(name, w, h, ox, oy, frames) PictureInfo{name, w, h, ox, oy, frames},
const PictureInfo kPictures[] = {VELMORA_PICTURES(VELMORA_PICTURE_INFO)};
#undef VELMORA_PICTURE_INFO

// In the order of the game types' numbers.
constexpr GameTypePictures kGameTypePictures[] = {
    {sPokerJOB, sJOBPayouts},
    {sPokerDDBP, sDDBPPayouts},
    {sPokerTDBP, sTDBPPayouts},
};
static_assert(std::size(kGameTypePictures) == kGameTypeCount, "every game type has its pictures");

struct Forms {
  PictureId own;
  PictureId finger;
  PictureId larger;
};
// DEAL/DRAW is wider than a finger already; the balance panel is no control of its own size
// but takes taps, so it grows with the controls only where they show a size larger, and the
// two read-out panels beside it with it.
constexpr Forms kForms[] = {
    {sDealSpin, sDealSpinLarge, sDealSpinLarge},
    {sDrawSpin, sDrawSpinLarge, sDrawSpinLarge},
    {sSelectLines, sSelectLinesLarge, sSelectLinesLarger},
    {sBetPerLine, sBetPerLineLarge, sBetPerLineLarger},
    {sBetMax, sBetMaxLarge, sBetMaxLarger},
    {sSpeedPick, sSpeedPickLarge, sSpeedPickLarger},
    {sPaytable, sPaytableLarge, sPaytableLarger},
    {sHomeMenu, sHomeMenuLarge, sHomeMenuLarger},
    {sHint, sHintLarge, sHintLarger},
    {sDenomination1, sDenomination1Large, sDenomination1Larger},
    {sDenomination2, sDenomination2Large, sDenomination2Larger},
    {sDenomination5, sDenomination5Large, sDenomination5Larger},
    {sDenomination10, sDenomination10Large, sDenomination10Larger},
    {sDenomination25, sDenomination25Large, sDenomination25Larger},
    {sDenomination50, sDenomination50Large, sDenomination50Larger},
    {sDenomination100, sDenomination100Large, sDenomination100Larger},
    {sSoundSwitch, sSoundSwitchLarge, sSoundSwitchLarger},
    {sBlankCredit, sBlankCredit, sBlankCreditLarger},
    {sBlankBet, sBlankBet, sBlankBetLarger},
    {sBlankWin, sBlankWin, sBlankWinLarger},
    // The pages' buttons are finger-sized already, but for the narrowest phones.
    {sPageBack, sPageBack, sPageBackLarger},
    {sPageNext, sPageNext, sPageNextLarger},
    {sPagePrevious, sPagePrevious, sPagePreviousLarger},
    {sPageGame, sPageGame, sPageGameLarger},
};

}  // namespace

const PictureInfo& Pic(PictureId id) {
  return kPictures[id];
}

const GameTypePictures& PicturesOf(int pokertype) {
  return kGameTypePictures[pokertype - 1];
}

PictureId FormOf(PictureId picture, Form form) {
  for (const Forms& f : kForms)
    if (f.own == picture || f.finger == picture || f.larger == picture)
      return form == Form::Own ? f.own : form == Form::Finger ? f.finger : f.larger;
  return picture;
}

Form FormOfPicture(PictureId picture) {
  for (const Forms& f : kForms) {
    if (f.larger == picture && f.larger != f.finger) return Form::Larger;
    if (f.finger == picture && f.finger != f.own) return Form::Finger;
  }
  return Form::Own;
}

const PictureInfo& SameSizeAs(PictureId picture, const PictureInfo* now) {
  const Form form = now == nullptr ? Form::Own : FormOfPicture(static_cast<PictureId>(now->id));
  return Pic(FormOf(picture, form));
}

}  // namespace velmora
