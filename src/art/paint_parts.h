// The painters of the pictures, one family per file; paint.cpp picks one for each picture.
// Each paints frame `frame` with the picture's top-left corner at (x, y); the controls, which
// come in two sizes, paint at the size they are given.
#pragma once

#include "platform/painter.h"

namespace velmora {

void PaintCard(Painter& p, int frame, double x, double y);
void PaintTableFelt(Painter& p, int frame, double x, double y);

void PaintDealSpin(Painter& p, int frame, double x, double y, double w, double h);
void PaintDrawSpin(Painter& p, int frame, double x, double y, double w, double h);
void PaintHeld(Painter& p, int frame, double x, double y);
void PaintSelectLines(Painter& p, int frame, double x, double y, double w, double h);
void PaintBetPerLine(Painter& p, int frame, double x, double y, double w, double h);
void PaintBetMax(Painter& p, int frame, double x, double y, double w, double h);
void PaintSpeedPick(Painter& p, int frame, double x, double y, double w, double h);
void PaintPaytableButton(Painter& p, int frame, double x, double y, double w, double h);
void PaintHomeMenu(Painter& p, int frame, double x, double y, double w, double h);
void PaintHint(Painter& p, int frame, double x, double y, double w, double h);
// The glowing frame that marks a card of the best hold.
void PaintHintMark(Painter& p, int frame, double x, double y);
// One of the seven denomination buttons, 0 = 1 cent .. 6 = one dollar.
void PaintDenomination(Painter& p, int denomination, int frame, double x, double y, double w,
                       double h);

// Line 1, 2 or 3's win label; the frame is the hand category.
void PaintWinLabel(Painter& p, int line, int frame, double x, double y);
void PaintBadge(Painter& p, int multiplier, int frame, double x, double y);
void PaintStopper(Painter& p, int frame, double x, double y);
// The sign calm (second = false) or lit for the multipliers.
void PaintSign(Painter& p, bool second, int frame, double x, double y);
void PaintBlankWin(Painter& p, int frame, double x, double y, double w, double h);
void PaintBlankBet(Painter& p, int frame, double x, double y, double w, double h);
void PaintBlankCredit(Painter& p, int frame, double x, double y, double w, double h);

// The pay-table board of a game type (1..3); the frame lights a bet column.
void PaintPayouts(Painter& p, int pokertype, int frame, double x, double y);
void PaintAdVeil(Painter& p, int frame, double x, double y);
void PaintAdContinue(Painter& p, int frame, double x, double y);
void PaintAdSpinner(Painter& p, int frame, double x, double y);

void PaintMenuBackground(Painter& p, int frame, double x, double y);
// A game-type button of the menu, game type 1..3.
void PaintGameButton(Painter& p, int pokertype, int frame, double x, double y);
void PaintExit(Painter& p, int frame, double x, double y);

// The sound switch of the table and of the menu: frame 0 sound on, frame 1 off.
void PaintSoundSwitch(Painter& p, int frame, double x, double y, double w, double h);
void PaintMenuSound(Painter& p, int frame, double x, double y);
// The menu's trainer switch (frame 0 off, 1 on) and the ways to the record and help pages.
void PaintMenuTrainer(Painter& p, int frame, double x, double y);
void PaintMenuRecord(Painter& p, int frame, double x, double y);
void PaintMenuHelp(Painter& p, int frame, double x, double y);
// The record and help pages' board and their buttons; frame 1 of a page turn is greyed.
void PaintPageBackground(Painter& p, int frame, double x, double y);
void PaintPageBack(Painter& p, int frame, double x, double y, double w, double h);
void PaintPageNext(Painter& p, int frame, double x, double y, double w, double h);
void PaintPagePrevious(Painter& p, int frame, double x, double y, double w, double h);
// The record's chooser of the game type its chart shows.
void PaintPageGame(Painter& p, int frame, double x, double y, double w, double h);

}  // namespace velmora
