/*
 * Turns the stored record into plain figures for two charts, without drawing or changing anything.
 * The balance chart scales a trail of balances into a given area. The endings chart first finds
 * the bet level with most lines, since that picks which perfect-play figures stand beside the
 * player's own shares.
 */
#include "screens/record_charts.h"

#include <algorithm>
#include <numeric>

#include "rules/hand_names.h"
#include "rules/perfect_endings.h"

namespace velmora {

namespace {

double LinesPlayed(const GameRecord& game) {
  return std::accumulate(game.betlines.begin(), game.betlines.end(), 0.0);
}

// The hands in the order the pay tables list them, the best first; no win last.
constexpr HandCategory kOrder[] = {
    HandCategory::RoyalFlush, HandCategory::StraightFlush,   HandCategory::FourAcesWith234,
    HandCategory::FourAces,   HandCategory::Four234WithA234, HandCategory::Four234,
    HandCategory::Four5K,     HandCategory::FourOfAKind,     HandCategory::FullHouse,
    HandCategory::Flush,      HandCategory::Straight,        HandCategory::ThreeOfAKind,
    HandCategory::TwoPair,    HandCategory::JacksOrBetter,   HandCategory::None,
};

}  // namespace

BalanceChart MakeBalanceChart(const BalanceTrail& trail, const Box& area) {
  BalanceChart chart;
  if (trail.empty()) return chart;
  const auto [lo, hi] = std::minmax_element(trail.begin(), trail.end());
  chart.low = *lo;
  chart.high = *hi;
  // The first balance stands before any hand, so three balances span two hands.
  chart.hands = static_cast<int>(trail.size()) - 1;
  const double width = area.right - area.left, height = area.bottom - area.top;
  for (std::size_t i = 0; i < trail.size(); ++i) {
    // A single balance stands mid-width, which also avoids dividing by zero. Balances 100, 150,
    // 200 in an area 80 wide land 0, 40 and 80 from its left, at the foot, middle and top.
    const double x =
        trail.size() == 1 ? area.left + width / 2 : area.left + width * i / (trail.size() - 1);
    const double y = chart.high == chart.low
                         ? area.top + height / 2
                         : area.bottom - height * (trail[i] - chart.low) / (chart.high - chart.low);
    chart.points.push_back({x, y});
  }
  return chart;
}

EndingsChart MakeEndingsChart(const GlobalState& g, int pokertype) {
  EndingsChart chart;
  chart.pokertype = pokertype;
  // An unknown game type gives a chart without rows, and never reaches the array index below.
  if (pokertype < 1 || pokertype > kGameTypeCount) return chart;
  const GameRecord& game = g.record.games[pokertype];
  // Only a strictly larger count moves the slot, so equals go to the lower bet, and an empty
  // record to the first.
  int slot = 0;
  for (int b = 1; b < kBetLevelCount; ++b)
    if (game.betlines[b] > game.betlines[slot]) slot = b;
  chart.bpl = kBetLevels[slot];
  // At 10 a line perfect play is the hint's long-run play, whose endings depend on the lines
  // that carry multipliers together.
  if (slot == kBetLevelCount - 1) {
    // Entry n - 1 counts hands or lines at n lines; equals keep the smaller n.
    chart.topLines = 1;
    for (int n = 2; n <= 3; ++n)
      if (game.toplines[n - 1] > game.toplines[chart.topLines - 1]) chart.topLines = n;
  }
  chart.lines = std::accumulate(game.finals.begin(), game.finals.end(), 0.0);
  for (HandCategory c : kOrder) {
    if (!CategoryOfGame(pokertype, c)) continue;
    const int n = static_cast<int>(c);
    EndingRow row;
    row.category = n;
    row.name = n == 0 ? std::string_view("NO WIN") : HandName(c);
    row.lines = game.finals[n];
    row.share = chart.lines > 0 ? row.lines / chart.lines : 0;
    // topLines is above 0 only at the last bet level, so it also selects the table to read.
    row.perfect = chart.topLines > 0 ? LongRunPlayShare(pokertype, chart.topLines, n)
                                     : PerfectPlayShare(pokertype, slot, n);
    chart.rows.push_back(row);
  }
  return chart;
}

// Game types count from 1, so entry 0 is never compared.
int MostPlayedGame(const GlobalState& g) {
  int best = 1;
  for (int t = 2; t <= kGameTypeCount; ++t)
    if (LinesPlayed(g.record.games[t]) > LinesPlayed(g.record.games[best])) best = t;
  return best;
}

}  // namespace velmora
