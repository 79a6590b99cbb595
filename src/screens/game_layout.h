// Where everything on the game screen stands, as data. The positions the rules fix (badge
// places, label and marker offsets from the cards, read-out texts) are kept here or derived
// from these places. The controls move with the view's shape: on the screen's own bottom row
// when there is no room beside it, in two strips at the sides of a wide phone, in three
// columns beside the screen of a small phone held sideways, in rows under
// the screen of a view a little taller than wide, and at the foot of the stacked lines on a
// phone or a tall tablet held upright; there they take their finger-sized pictures.
#pragma once

#include <vector>

#include "art/pictures.h"
#include "platform/view.h"
#include "play/table_places.h"

namespace velmora {

enum class Kind {
  Felt,
  GameController,
  Card,
  Stopper,
  Sign,
  BlankWin,
  BlankBet,
  BlankCredit,
  DealSpin,
  SelectLines,
  BetPerLine,
  BetMax,
  SpeedPick,
  Paytable,
  HomeMenu,
  Hint,
  Denomination,
  SoundSwitch,
};

struct Placement {
  Kind kind;
  int index;  // card 1..15, denomination 0..6, stopper line 1..3; else 0
  double x;
  double y;
  Form form = Form::Own;  // the size of picture the control shows
};

enum class Arrangement { Inside, Sides, Columns, Below, Upright };
Arrangement ArrangementFor(const View& view);

// The view the table is shown in for the host's view of a viewport: on a phone held upright
// the table cut into pieces and stacked, with the advert's interlude in the middle of them
// while it stands, and no pieces at all while the pay table stands over it (the board is
// painted for the column itself and everything else waits under it); the screen's
// own arrangement kept clear of the edges wherever it does not fill the viewport exactly.
View GameRoomView(const View& viewport, bool interlude, bool payTable);
// The table stands stacked on a phone held upright, and on a tablet held upright wherever the
// stacked lines show larger cards than the screen does across its width.
bool StackedUpright(const View& viewport);
View UprightTableView(const View& viewport, bool interlude);
// Where the pay table stands over a stacked column that has the room for it, in the column's
// pixels; empty where it does not.
Box StandingPayTableBox(const View& view);
// A view cut to a phone's width draws the game's smallest lettering no smaller than reads.
void KeepTextLegible(View& view);
// The same for the whole screen on a phone held sideways, which a notch makes smaller.
View LegibleSideways(const View& viewport);
// Beside the screen in three columns, the part of the screen the right side panel takes over,
// down to the read-out band; empty in every other arrangement.
Box ColumnPanel(const View& view);
// Upright, the band behind the prompt and read-outs and the deck the controls stand on.
Box UprightReadoutBand(const View& view);
Box UprightDeck(const View& view);
// Upright, where a line shows, its tag strip and its cards, in the upright view's pixels; and
// the width of the column the table stands in.
Box UprightLine(const View& view, int line);
double UprightColumnWidth();

// Every object of the game screen, in creation order, for this view.
std::vector<Placement> GameRoomLayout(const View& view);

// Where the table says it cannot save, and where the hint says what the best hold is worth:
// both on the bottom deck when the controls have left it, else under the hold prompt, where
// the two share one line.
Spot SaveNoticeSpot(const View& view);
Spot HintTextSpot(const View& view);
bool NoticeSharesHintLine(const View& view);
// The widest the hint's advice may run: under the hold prompt it stays between the BET panel
// and the "BET" "LINE" caption, clear of both.
double HintTextWidth(const View& view);

}  // namespace velmora
