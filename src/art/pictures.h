// The game's pictures: each one's size, origin and number of frames. The pictures themselves
// are painted by the game's own code (paint.h); boxes for taps and touches come from here.
#pragma once

#include "platform/engine.h"

namespace velmora {

// A multiplier badge stands 19 pixels above its place, level with its line's "NEXT" "HAND"
// mark, and is low enough that the fall to its Stopper leaves it clear of the next line's place
// (see the game screen's layout).
#define VELMORA_PICTURES(X)                             \
  /* name, width, height, origin x, origin y, frames */ \
  X(sTableFelt, 960, 640, 0, 0, 1)                      \
  X(sCard, 120, 150, 0, 0, 54)                          \
  X(sDealSpin, 140, 50, 0, 0, 8)                        \
  X(sDrawSpin, 140, 50, 0, 0, 2)                        \
  X(sHeldButton, 96, 24, 48, 0, 1)                      \
  X(sWinRed, 236, 56, 118, 28, 15)                      \
  X(sWinBlue, 236, 56, 118, 28, 15)                     \
  X(sWinSky, 236, 56, 118, 28, 15)                      \
  X(sTimes2, 80, 36, 0, 19, 6)                          \
  X(sTimes3, 80, 36, 0, 19, 6)                          \
  X(sTimes4, 80, 36, 0, 19, 6)                          \
  X(sTimes7, 80, 36, 0, 19, 6)                          \
  X(sTimes8, 80, 36, 0, 19, 6)                          \
  X(sTimes10, 80, 36, 0, 19, 6)                         \
  X(sTimes11, 80, 36, 0, 19, 6)                         \
  X(sTimes12, 80, 36, 0, 19, 6)                         \
  X(sStopper, 80, 2, 0, 0, 1)                           \
  X(sCardSuperTimesPay1, 116, 64, 0, 0, 8)              \
  X(sCardSuperTimesPay2, 116, 64, 0, 0, 8)              \
  X(sBlankBet, 110, 79, 0, 0, 1)                        \
  X(sBlankCredit, 156, 79, 0, 0, 1)                     \
  X(sBlankWin, 110, 79, 0, 0, 1)                        \
  X(sSelectLines, 120, 50, 0, 0, 2)                     \
  X(sBetPerLine, 120, 50, 0, 0, 2)                      \
  X(sBetMax, 120, 50, 0, 0, 2)                          \
  X(sSpeedPick, 100, 50, 0, 0, 4)                       \
  X(sPaytable, 100, 50, 0, 0, 2)                        \
  X(sHomeMenu, 90, 50, 0, 0, 1)                         \
  X(sHint, 90, 50, 0, 0, 2)                             \
  X(sHintMark, 124, 156, 62, 3, 1)                      \
  X(sDenomination1, 72, 58, 0, 0, 2)                    \
  X(sDenomination2, 72, 58, 0, 0, 2)                    \
  X(sDenomination5, 72, 58, 0, 0, 2)                    \
  X(sDenomination10, 72, 58, 0, 0, 2)                   \
  X(sDenomination25, 72, 58, 0, 0, 2)                   \
  X(sDenomination50, 72, 58, 0, 0, 2)                   \
  X(sDenomination100, 72, 58, 0, 0, 2)                  \
  X(sJOBPayouts, 960, 640, 0, 0, 6)                     \
  X(sDDBPPayouts, 960, 640, 0, 0, 6)                    \
  X(sTDBPPayouts, 960, 640, 0, 0, 6)                    \
  X(sMenuBackground, 960, 640, 0, 0, 1)                 \
  X(sPokerJOB, 280, 80, 0, 0, 1)                        \
  X(sPokerDDBP, 280, 80, 0, 0, 1)                       \
  X(sPokerTDBP, 280, 80, 0, 0, 1)                       \
  X(sVelmoraExit, 150, 80, 0, 0, 1)                     \
  X(sAdTransparent, 960, 640, 0, 0, 1)                  \
  X(sAdContinue, 200, 84, 20, 0, 1)                     \
  X(sAdSpinner, 80, 80, 40, 40, 8)                      \
  X(sSoundSwitch, 96, 44, 0, 0, 2)                      \
  X(sMenuSound, 150, 80, 0, 0, 2)                       \
  X(sMenuTrainer, 150, 80, 0, 0, 2)                     \
  X(sMenuRecord, 150, 80, 0, 0, 1)                      \
  X(sMenuHelp, 150, 80, 0, 0, 1)                        \
  X(sPageBackground, 960, 640, 0, 0, 1)                 \
  X(sPageBack, 200, 80, 0, 0, 1)                        \
  X(sPageNext, 200, 80, 0, 0, 2)                        \
  X(sPagePrevious, 200, 80, 0, 0, 2)                    \
  X(sPageGame, 200, 80, 0, 0, 1)                        \
  /* the controls' finger-sized forms */                \
  X(sDealSpinLarge, 176, 96, 0, 0, 8)                   \
  X(sDrawSpinLarge, 176, 96, 0, 0, 2)                   \
  X(sSelectLinesLarge, 80, 80, 0, 0, 2)                 \
  X(sBetPerLineLarge, 80, 80, 0, 0, 2)                  \
  X(sBetMaxLarge, 80, 80, 0, 0, 2)                      \
  X(sSpeedPickLarge, 80, 80, 0, 0, 4)                   \
  X(sPaytableLarge, 80, 80, 0, 0, 2)                    \
  X(sHomeMenuLarge, 80, 80, 0, 0, 1)                    \
  X(sHintLarge, 80, 80, 0, 0, 2)                        \
  X(sDenomination1Large, 80, 80, 0, 0, 2)               \
  X(sDenomination2Large, 80, 80, 0, 0, 2)               \
  X(sDenomination5Large, 80, 80, 0, 0, 2)               \
  X(sDenomination10Large, 80, 80, 0, 0, 2)              \
  X(sDenomination25Large, 80, 80, 0, 0, 2)              \
  X(sDenomination50Large, 80, 80, 0, 0, 2)              \
  X(sDenomination100Large, 80, 80, 0, 0, 2)             \
  X(sSoundSwitchLarge, 80, 80, 0, 0, 2)                 \
  /* a size larger, for the narrowest phones */         \
  X(sSelectLinesLarger, 88, 88, 0, 0, 2)                \
  X(sBetPerLineLarger, 88, 88, 0, 0, 2)                 \
  X(sBetMaxLarger, 88, 88, 0, 0, 2)                     \
  X(sSpeedPickLarger, 88, 88, 0, 0, 4)                  \
  X(sPaytableLarger, 88, 88, 0, 0, 2)                   \
  X(sHomeMenuLarger, 88, 88, 0, 0, 1)                   \
  X(sHintLarger, 88, 88, 0, 0, 2)                       \
  X(sDenomination1Larger, 88, 88, 0, 0, 2)              \
  X(sDenomination2Larger, 88, 88, 0, 0, 2)              \
  X(sDenomination5Larger, 88, 88, 0, 0, 2)              \
  X(sDenomination10Larger, 88, 88, 0, 0, 2)             \
  X(sDenomination25Larger, 88, 88, 0, 0, 2)             \
  X(sDenomination50Larger, 88, 88, 0, 0, 2)             \
  X(sDenomination100Larger, 88, 88, 0, 0, 2)            \
  X(sSoundSwitchLarger, 88, 88, 0, 0, 2)                \
  X(sBlankCreditLarger, 156, 88, 0, 0, 1)               \
  X(sBlankBetLarger, 110, 88, 0, 0, 1)                  \
  X(sBlankWinLarger, 110, 88, 0, 0, 1)                  \
  X(sPageBackLarger, 200, 96, 0, 0, 1)                  \
  X(sPageNextLarger, 200, 96, 0, 0, 2)                  \
  X(sPagePreviousLarger, 200, 96, 0, 0, 2)              \
  X(sPageGameLarger, 200, 96, 0, 0, 1)                  \
  /* compact, for a tablet's two rows */                \
  X(sDealSpinCompact, 140, 60, 0, 0, 8)                 \
  X(sDrawSpinCompact, 140, 60, 0, 0, 2)                 \
  X(sSelectLinesCompact, 80, 56, 0, 0, 2)               \
  X(sBetPerLineCompact, 80, 56, 0, 0, 2)                \
  X(sBetMaxCompact, 80, 56, 0, 0, 2)                    \
  X(sSpeedPickCompact, 80, 56, 0, 0, 4)                 \
  X(sPaytableCompact, 80, 56, 0, 0, 2)                  \
  X(sHomeMenuCompact, 80, 56, 0, 0, 1)                  \
  X(sHintCompact, 80, 56, 0, 0, 2)                      \
  X(sDenomination1Compact, 60, 56, 0, 0, 2)             \
  X(sDenomination2Compact, 60, 56, 0, 0, 2)             \
  X(sDenomination5Compact, 60, 56, 0, 0, 2)             \
  X(sDenomination10Compact, 60, 56, 0, 0, 2)            \
  X(sDenomination25Compact, 60, 56, 0, 0, 2)            \
  X(sDenomination50Compact, 60, 56, 0, 0, 2)            \
  X(sDenomination100Compact, 60, 56, 0, 0, 2)           \
  X(sSoundSwitchCompact, 80, 56, 0, 0, 2)

enum PictureId : int {
#define VELMORA_PICTURE_ID(name, w, h, ox, oy, frames) name,
  VELMORA_PICTURES(VELMORA_PICTURE_ID)
#undef VELMORA_PICTURE_ID
      kPictureCount
};

const PictureInfo& Pic(PictureId id);

// A game type's own pictures: its button on the main menu and its pay-table overlay.
struct GameTypePictures {
  PictureId menuButton;
  PictureId overlay;
};
// Those of game type 1 .. kGameTypeCount.
const GameTypePictures& PicturesOf(int pokertype);

// The sizes a control's picture comes in: its own, finger-sized, a size larger for a view that
// shows finger-sized pictures narrower than a finger, and compact for a tablet, whose scale
// makes even these a finger's size.
enum class Form { Own, Finger, Larger, Compact };
// A control's picture in the form asked for. A picture lacking that form shows the next
// smaller one it has.
PictureId FormOf(PictureId picture, Form form);
Form FormOfPicture(PictureId picture);
// The form of `picture` in the size of the one an object shows now.
const PictureInfo& SameSizeAs(PictureId picture, const PictureInfo* now);

}  // namespace velmora
