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
};
constexpr Forms kForms[] = {
    {sDealSpin, sDealSpinLarge},
    {sDrawSpin, sDrawSpinLarge},
    {sSelectLines, sSelectLinesLarge},
    {sBetPerLine, sBetPerLineLarge},
    {sBetMax, sBetMaxLarge},
    {sSpeedPick, sSpeedPickLarge},
    {sPaytable, sPaytableLarge},
    {sHomeMenu, sHomeMenuLarge},
    {sHint, sHintLarge},
    {sDenomination1, sDenomination1Large},
    {sDenomination2, sDenomination2Large},
    {sDenomination5, sDenomination5Large},
    {sDenomination10, sDenomination10Large},
    {sDenomination25, sDenomination25Large},
    {sDenomination50, sDenomination50Large},
    {sDenomination100, sDenomination100Large},
    {sSoundSwitch, sSoundSwitchLarge},
};

}  // namespace

const PictureInfo& Pic(PictureId id) {
  return kPictures[id];
}

const GameTypePictures& PicturesOf(int pokertype) {
  return kGameTypePictures[pokertype - 1];
}

PictureId FormOf(PictureId picture, bool fingerSized) {
  for (const Forms& f : kForms)
    if (f.own == picture || f.finger == picture) return fingerSized ? f.finger : f.own;
  return picture;
}

bool IsFingerSized(PictureId picture) {
  for (const Forms& f : kForms)
    if (f.finger == picture) return true;
  return false;
}

const PictureInfo& SameSizeAs(PictureId picture, const PictureInfo* now) {
  const bool finger = now != nullptr && IsFingerSized(static_cast<PictureId>(now->id));
  return Pic(FormOf(picture, finger));
}

}  // namespace velmora
