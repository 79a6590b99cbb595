// The player's record: three pages of figures and charts, reached from the main menu.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "art/fonts.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "save/statistics.h"
#include "screens/hold_advice.h"
#include "screens/page_colours.h"
#include "screens/pages.h"
#include "screens/record_charts.h"
#include "screens/record_mistakes.h"
#include "screens/record_screens.h"
#include "state/game_types.h"
#include "state/money.h"

namespace velmora {

namespace {

constexpr Colour kHeading = kPageGold;
constexpr Colour kCaption = kCaptionGrey;
constexpr Colour kPlayerBar = Rgb(250, 190, 40);
constexpr Colour kPerfectBar = Rgb(60, 220, 110);

std::string Dollars(double value) {
  return "$" + NumberText(value);
}

// A share of 0..1 as a percentage; the rare hands need more places than two to show at all.
std::string ShareText(double share) {
  if (share <= 0) return "0%";
  char text[32];
  const double percent = share * 100;
  // A share of 0.0000154 is 0.00154 percent: two places would print 0.00%, four print 0.0015%.
  std::snprintf(text, sizeof text, percent < 0.1 ? "%.4f%%" : "%.2f%%", percent);
  return text;
}

// 95 won on 100 wagered reads 95%. With nothing wagered there is no ratio, and the dash avoids a
// division by zero.
std::string Payback(double won, double wagered) {
  return wagered > 0 ? NumberText(won / wagered * 100) + "%" : "-";
}

void Heading(Painter& p, double y, std::string_view text, double x = 480) {
  Lettering(p, kFontButton, kHeading, x, y, text);
}

// A thin straight stroke between two points, as a polygon.
void Stroke(Painter& p, Point a, Point b, double width, Colour c) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  // Two equal points have no direction, and the divisions below would give NaN.
  if (length == 0) return;
  // (nx, ny) is the stroke's normal at half its width, so a level stroke 2.5 wide reaches 1.25
  // above and below its line.
  const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
  const Point quad[] = {
      {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  p.FillPolygon(quad, 4, c);
}

// In the column: the lifetime figures one under another, and each game type's figures as a
// block of its own rather than a row of six.
void LifetimeInColumn(const View& v, GlobalState& g, Painter& p) {
  const double x = PageMiddle(v), width = PageLineWidth(v);
  Heading(p, 100, "LIFETIME", x);
  for (int n = 1; n <= 6; ++n) {
    const StatisticsText line = StatisticsLine(g, n);
    CentredText(p, kFontReadout, line.colour, x, 140 + 34 * (n - 1), line.text);
  }
  WrappedText(p, v, kFontReadout, kWhite, x, 354,
              "HANDS DEALT " + NumberText(g.spins) + "   HANDS WON " + NumberText(g.wins), width,
              34);
  Heading(p, 420, "BY GAME", x);
  for (int t = 1; t <= kGameTypeCount; ++t) {
    const GameRecord& game = g.record.games[t];
    const StatisticsText wl = StatisticsLine(g, kLifetimeTexts + t);
    const double y = 462 + 136 * (t - 1);
    CentredText(p, kFontReadout, kHeading, x, y, GameName(t));
    CentredText(
        p, kFontButton, kWhite, x, y + 32,
        "HANDS " + NumberText(game.hands) + "   PAYBACK " + Payback(game.won, game.wagered));
    CentredText(p, kFontButton, kWhite, x, y + 62,
                "WAGERED " + Dollars(game.wagered) + "   WON " + Dollars(game.won));
    CentredText(p, kFontButton, wl.colour, x, y + 92,
                "WIN/LOSS " + Dollars(g.*GameTypeOf(t).figure));
  }
  WrappedText(p, v, kFontLabel, kCaption, x, 880,
              "HANDS, WAGERED AND WON COUNT FROM THE FIRST HAND THIS RECORD KEPT; WIN/LOSS "
              "COUNTS EVERY HAND EVER PLAYED",
              width, 28);
}

// Page 1: the lifetime figures, the statistics line's texts all at once, and by game type.
void LifetimePage(Engine& e, Painter& p) {
  GlobalState& g = e.state();
  UpdatePercentages(g);
  if (PagesInColumn(e.view())) {
    LifetimeInColumn(e.view(), g, p);
    return;
  }
  Heading(p, 92, "LIFETIME");
  constexpr double kColumns[] = {250, 710};
  for (int n = 1; n <= 6; ++n) {
    const StatisticsText line = StatisticsLine(g, n);
    CentredText(p, kFontReadout, line.colour, kColumns[(n - 1) % 2], 128 + 34 * ((n - 1) / 2),
                line.text);
  }
  CentredText(p, kFontReadout, kWhite, 480, 230,
              "HANDS DEALT " + NumberText(g.spins) + "   HANDS WON " + NumberText(g.wins));

  Heading(p, 280, "BY GAME");
  constexpr double kCells[] = {160, 345, 470, 595, 710, 840};
  constexpr std::string_view kHeads[] = {"GAME", "HANDS", "WAGERED", "WON", "PAYBACK", "WIN/LOSS"};
  for (int c = 0; c < 6; ++c) CentredText(p, kFontLabel, kCaption, kCells[c], 312, kHeads[c]);
  for (int t = 1; t <= kGameTypeCount; ++t) {
    const GameRecord& game = g.record.games[t];
    const StatisticsText wl = StatisticsLine(g, kLifetimeTexts + t);
    const double figure = g.*GameTypeOf(t).figure;
    const double y = 344 + 36 * (t - 1);
    CentredText(p, kFontButton, kWhite, kCells[0], y, GameName(t));
    CentredText(p, kFontButton, kWhite, kCells[1], y, NumberText(game.hands));
    CentredText(p, kFontButton, kWhite, kCells[2], y, Dollars(game.wagered));
    CentredText(p, kFontButton, kWhite, kCells[3], y, Dollars(game.won));
    CentredText(p, kFontButton, kWhite, kCells[4], y, Payback(game.won, game.wagered));
    CentredText(p, kFontButton, wl.colour, kCells[5], y, Dollars(figure));
  }
  CentredText(p, kFontLabel, kCaption, 480, 470,
              "HANDS, WAGERED AND WON COUNT FROM THE FIRST HAND THIS RECORD KEPT;");
  CentredText(p, kFontLabel, kCaption, 480, 492, "WIN/LOSS COUNTS EVERY HAND EVER PLAYED");
}

// What the holds that were not the best gave up, as a share of their hand's stake: credits at
// different chips are not worth the same, but a share of the stake is.
std::string GivenUpText(const PlayerRecord& r, double others) {
  if (others <= 0) return "NO HOLD GAVE ANYTHING UP";
  const std::string holds = "THE OTHER " + NumberText(others) + " HOLDS";
  if (r.sharedholds <= 0) return holds + " GAVE UP SOME OF THE BEST HOLD'S WORTH";
  return holds + " GAVE UP " + ShareText(r.givenupshare / r.sharedholds) +
         " OF THE STAKE EACH ON AVERAGE";
}

// Where the session page's parts stand: on the screen, and in the column.
struct SessionLayout {
  double heading;
  Point cells[4];
  Box chart;
  double scaleX;  // the middle of the chart's top and bottom figures
  double strategy;
};
constexpr SessionLayout kSession{
    92, {{150, 126}, {370, 126}, {590, 126}, {810, 126}}, {150, 178, 880, 372}, 85, 440};
constexpr SessionLayout kSessionColumn{
    100, {{190, 146}, {500, 146}, {190, 182}, {500, 182}}, {140, 240, 660, 460}, 70, 560};

// Page 2: this run's figures, the balance chart and the strategy record.
void SessionPage(Engine& e, Painter& p) {
  const GlobalState& g = e.state();
  const View& v = e.view();
  const bool column = PagesInColumn(v);
  const SessionLayout& l = column ? kSessionColumn : kSession;
  const double middle = PageMiddle(v);
  Heading(p, l.heading, "THIS SESSION", middle);
  const std::string cells[] = {
      "HANDS " + NumberText(g.sessionhands), "WAGERED " + Dollars(g.sessionwagered),
      "WON " + Dollars(g.sessionmoney), "PAYBACK " + Payback(g.sessionmoney, g.sessionwagered)};
  for (int c = 0; c < 4; ++c)
    CentredText(p, kFontReadout, kWhite, l.cells[c].x, l.cells[c].y, cells[c]);

  const Box& area = l.chart;
  p.FillRoundRect(area.left - 10, area.top - 10, area.right - area.left + 20,
                  area.bottom - area.top + 20, 8, kBlack, 0.35);
  const BalanceChart chart = MakeBalanceChart(g.balancetrail, area);
  const double chartMiddle = (area.left + area.right) / 2;
  if (chart.points.size() < 2) {
    WrappedText(p, v, kFontButton, kCaption, chartMiddle, (area.top + area.bottom) / 2,
                "THE BALANCE IS CHARTED HAND BY HAND ONCE YOU PLAY", area.right - area.left, 30);
  } else {
    for (double f : {0.0, 0.5, 1.0}) {
      const double y = area.bottom - (area.bottom - area.top) * f;
      Stroke(p, {area.left, y}, {area.right, y}, 1, Rgb(60, 90, 80));
    }
    for (std::size_t i = 1; i < chart.points.size(); ++i)
      Stroke(p, chart.points[i - 1], chart.points[i], 2.5, kPlayerBar);
    CentredText(p, kFontLabel, kWhite, l.scaleX, area.top, Dollars(chart.high));
    CentredText(p, kFontLabel, kWhite, l.scaleX, area.bottom, Dollars(chart.low));
  }
  CentredText(p, kFontLabel, kCaption, chartMiddle, area.bottom + 22,
              "BALANCE AFTER EACH OF THE LAST " + std::to_string(chart.hands) + " HANDS");

  // The strategy's lines, each broken to the column's width there; on the screen, one line
  // each at their fixed heights.
  const double width = PageLineWidth(v);
  double y = l.strategy + 34;
  const auto line = [&](int font, Colour c, double at, std::string_view text) {
    if (column) {
      y = WrappedText(p, v, font, c, middle, y, text, width, 30) + 4;
    } else {
      CentredText(p, font, c, middle, at, text);
    }
  };
  Heading(p, l.strategy, "STRATEGY", middle);
  const PlayerRecord& r = g.record;
  if (r.judged == 0) {
    line(kFontButton, kWhite, 474, "NO HOLD WEIGHED YET");
    line(kFontLabel, kCaption, 500,
         "EACH DRAW IS WEIGHED AGAINST THE BEST HOLD ONCE THE HINT IS READY");
  } else {
    const double others = r.judged - r.besthold;
    line(kFontReadout, kWhite, 474,
         "BEST HOLD ON " + NumberText(r.besthold) + " OF " + NumberText(r.judged) + " HANDS (" +
             NumberText(r.besthold / r.judged * 100) + "%)");
    line(kFontButton, others > 0 ? kRed : kGreen, 506, GivenUpText(r, others));
  }
  line(kFontLabel, kCaption, 536,
       g.trainer == 1 ? "THE TRAINER IS ON" : "THE TRAINER IS OFF: TURN IT ON FROM THE MENU");
}

// The chooser of the game type the endings chart shows; it stands on the chart's page only.
class RecordGame : public Object {
 public:
  RecordGame() : Object("RecordGame", &Pic(sPageGame)) {}
  void OnCreate(Engine& e) override { pokertype = MostPlayedGame(e.state()); }
  void OnUpdate(Engine& e) override { takesTaps = OpenPage(e) == 2; }
  void OnDraw(Engine& e, Painter& p) override {
    if (OpenPage(e) == 2) Object::OnDraw(e, p);
  }
  void OnTap(Engine& e) override {
    if (OpenPage(e) != 2) return;
    PlaySound(e, MenuSelect);
    pokertype = pokertype % kGameTypeCount + 1;
  }
  int pokertype = 1;
};

// Page 3: how the player's lines ended against perfect play, on a scale of tenfold steps so
// that a royal flush shows beside a pair.
// Where the endings chart's parts stand: on the screen, and in the column, where the heading
// and the two keys go one under another.
struct EndingsLayout {
  Point heading, gold, green;
  double captions;  // YOU and PERFECT over their figures
  double nameX, barLeft, barWidth, youX, perfectX;
  double firstRow, pitch, crowdedPitch;  // more than ten rows stand closer
};
constexpr EndingsLayout kEndings{{480, 90}, {215, 120}, {625, 120}, 150, 150, 270,
                                 420,       765,        880,        180, 36,  26.5};
constexpr EndingsLayout kEndingsColumn{{345, 100}, {345, 136}, {345, 166}, 206, 115, 240,
                                       220,        530,        630,        246, 44,  40};

void EndingsPage(Engine& e, Painter& p) {
  const GlobalState& g = e.state();
  const EndingsLayout& l = PagesInColumn(e.view()) ? kEndingsColumn : kEndings;
  const auto* chooser = static_cast<const RecordGame*>(e.Find("RecordGame"));
  const EndingsChart chart = MakeEndingsChart(g, chooser != nullptr ? chooser->pokertype : 1);
  Lettering(p, kFontButton, kHeading, l.heading.x, l.heading.y,
            "HOW YOUR LINES ENDED: " + std::string(GameName(chart.pokertype)));
  // Perfect play at the bet the player has played most lines at.
  CentredText(p, kFontLabel, kPlayerBar, l.gold.x, l.gold.y,
              "GOLD: YOUR " + NumberText(chart.lines) + " LINES");
  const std::string onLines = chart.topLines == 0 ? ""
                                                  : " ON " + std::to_string(chart.topLines) +
                                                        (chart.topLines == 1 ? " LINE" : " LINES");
  CentredText(p, kFontLabel, kPerfectBar, l.green.x, l.green.y,
              "GREEN: PERFECT PLAY AT " + NumberText(chart.bpl) + " A LINE" + onLines);
  CentredText(p, kFontLabel, kPlayerBar, l.youX, l.captions, "YOU");
  CentredText(p, kFontLabel, kPerfectBar, l.perfectX, l.captions, "PERFECT");
  constexpr double kDecades = 5;  // the scale runs from 0.001% to 100%
  auto bar = [&](double share) {
    if (share <= 0) return 0.0;
    return std::clamp((std::log10(share) + kDecades) / kDecades, 0.02, 1.0) * l.barWidth;
  };
  const double pitch = chart.rows.size() > 10 ? l.crowdedPitch : l.pitch;
  double y = l.firstRow;
  for (const EndingRow& row : chart.rows) {
    CentredText(p, kFontButton, kWhite, l.nameX, y, row.name);
    p.FillRoundRect(l.barLeft, y - 9, l.barWidth, 18, 3, kBlack, 0.3);
    if (const double w = bar(row.share); w > 0)
      p.FillRoundRect(l.barLeft, y - 9, w, 8, 2, kPlayerBar);
    if (const double w = bar(row.perfect); w > 0)
      p.FillRoundRect(l.barLeft, y + 1, w, 8, 2, kPerfectBar);
    CentredText(p, kFontButton, kPlayerBar, l.youX, y, ShareText(row.share));
    CentredText(p, kFontButton, kPerfectBar, l.perfectX, y, ShareText(row.perfect));
    y += pitch;
  }
}

constexpr void (*const kRecordPages[])(Engine&, Painter&) = {LifetimePage, SessionPage, EndingsPage,
                                                             MistakesPage};
constexpr int kMistakesPage = 3;
constexpr PageBook kRecordBook{"MY RECORD", kRecordPages};

void BuildRecordScreen(Engine& e) {
  BuildPageBook(e, kRecordBook);
  e.Create<RecordGame>(kPageButtonPlaces[2], kPageButtonRow);
  CreateMistakeBrowser(e, kMistakesPage);
  // The pages whose free place no chooser of their own takes.
  CreateAdviceButton(e, [](int page) { return page == 0 || page == 1; });
  ArrangePageBook(e);
}

}  // namespace

const Screen& RecordScreen() {
  static const Screen screen{"PlayerRecord", BuildRecordScreen, ArrangePageBook, PageBookBackdrop,
                             PageBookFit};
  return screen;
}

}  // namespace velmora
