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
  PictureId compact;
};
// DEAL/DRAW is wider than a finger already; the balance panel is no control of its own size
// but takes taps, so it grows with the controls only where they show a size larger, and the
// two read-out panels beside it with it. At a tablet's scale the panels and the pages'
// buttons are finger-sized in their own forms.
constexpr Forms kForms[] = {
    {sDealSpin, sDealSpinLarge, sDealSpinLarge, sDealSpinCompact},
    {sDrawSpin, sDrawSpinLarge, sDrawSpinLarge, sDrawSpinCompact},
    {sSelectLines, sSelectLinesLarge, sSelectLinesLarger, sSelectLinesCompact},
    {sBetPerLine, sBetPerLineLarge, sBetPerLineLarger, sBetPerLineCompact},
    {sBetMax, sBetMaxLarge, sBetMaxLarger, sBetMaxCompact},
    {sSpeedPick, sSpeedPickLarge, sSpeedPickLarger, sSpeedPickCompact},
    {sPaytable, sPaytableLarge, sPaytableLarger, sPaytableCompact},
    {sHomeMenu, sHomeMenuLarge, sHomeMenuLarger, sHomeMenuCompact},
    {sHint, sHintLarge, sHintLarger, sHintCompact},
    {sDenomination1, sDenomination1Large, sDenomination1Larger, sDenomination1Compact},
    {sDenomination2, sDenomination2Large, sDenomination2Larger, sDenomination2Compact},
    {sDenomination5, sDenomination5Large, sDenomination5Larger, sDenomination5Compact},
    {sDenomination10, sDenomination10Large, sDenomination10Larger, sDenomination10Compact},
    {sDenomination25, sDenomination25Large, sDenomination25Larger, sDenomination25Compact},
    {sDenomination50, sDenomination50Large, sDenomination50Larger, sDenomination50Compact},
    {sDenomination100, sDenomination100Large, sDenomination100Larger, sDenomination100Compact},
    {sSoundSwitch, sSoundSwitchLarge, sSoundSwitchLarger, sSoundSwitchCompact},
    {sBlankCredit, sBlankCredit, sBlankCreditLarger, sBlankCredit},
    {sBlankBet, sBlankBet, sBlankBetLarger, sBlankBet},
    {sBlankWin, sBlankWin, sBlankWinLarger, sBlankWin},
    // The pages' buttons are finger-sized already, but for the narrowest phones.
    {sPageBack, sPageBack, sPageBackLarger, sPageBack},
    {sPageNext, sPageNext, sPageNextLarger, sPageNext},
    {sPagePrevious, sPagePrevious, sPagePreviousLarger, sPagePrevious},
    {sPageGame, sPageGame, sPageGameLarger, sPageGame},
};

}  // namespace

const PictureInfo& Pic(PictureId id) {
  // The id indexes the table directly, so it must be at least 0 and below kPictureCount.
  return kPictures[id];
}

const GameTypePictures& PicturesOf(int pokertype) {
  return kGameTypePictures[pokertype - 1];
}

PictureId FormOf(PictureId picture, Form form) {
  for (const Forms& f : kForms) {
    if (f.own != picture && f.finger != picture && f.larger != picture && f.compact != picture)
      continue;
    switch (form) {
      case Form::Own:
        return f.own;
      case Form::Finger:
        return f.finger;
      case Form::Larger:
        return f.larger;
      case Form::Compact:
        return f.compact;
    }
  }
  return picture;
}

Form FormOfPicture(PictureId picture) {
  for (const Forms& f : kForms) {
    if (f.compact == picture && f.compact != f.own) return Form::Compact;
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
