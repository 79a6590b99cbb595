#include "rules/perfect_endings.h"

#include "state/game_type_count.h"
#include "state/player_record.h"

namespace velmora {

namespace {

// By game type 1..3 and pay schedule: the share of deals whose best hold ends in each
// category 0..14, as velmora-analyze --csv works them out over every deal. Below five a line
// every row pays its figure a coin, so the best hold is the same at each of those bets; from
// five the royal flush's five-coin figure pays and the top bet only adds multipliers, which a
// single hand does not count. The rules' tests work them out afresh for every bet and compare.
constexpr double kShares[kGameTypeCount + 1][2][kHandCategories] = {
    {},
    {
        {0.545742205508, 0.000019424604, 0.000105910022, 0.002363246638, 0.011502654781,
         0.011986788586, 0.011018779859, 0.074366894710, 0.128987228032, 0.213906867259, 0, 0, 0, 0,
         0},  // 1 to 4 a line
        {0.545434669233, 0.000024758268, 0.000109309090, 0.002362545686, 0.011512207336,
         0.011014510968, 0.011229367241, 0.074448698571, 0.129278902480, 0.214585031126, 0, 0, 0, 0,
         0},  // 5 and 10 a line
    },
    {
        {0.551516199139, 0.000020488161, 0.000103798439, 0, 0.010870327356, 0.011457357327,
         0.013006212888, 0.075321621176, 0.123014573044, 0.212293168133, 0.000061476810,
         0.000173183805, 0.000143253252, 0.000384750631, 0.001633589839},  // 1 to 4 a line
        {0.552093185360, 0.000024959160, 0.000106510223, 0, 0.010868275288, 0.010975900880,
         0.012942217177, 0.075340370659, 0.123148367064, 0.212105134787, 0.000061621230,
         0.000173569953, 0.000143201738, 0.000384426041, 0.001632260442},  // 5 and 10 a line
    },
    {
        {0.553585418850, 0.000020201831, 0.000103239396, 0, 0.010521153136, 0.011591002758,
         0.013913468606, 0.075203836018, 0.122211775146, 0.210514145920, 0.000070535012,
         0.000149328665, 0.000172679227, 0.000320566751, 0.001622648684},  // 1 to 4 a line
        {0.554565840931, 0.000026743330, 0.000107381637, 0, 0.010508004413, 0.011017295959,
         0.013771617748, 0.075096845990, 0.122254461802, 0.210321559800, 0.000070560174,
         0.000149658277, 0.000172605839, 0.000320276150, 0.001617147949},  // 5 and 10 a line
    },
};

// The bet per line from which the five-coin figures pay.
constexpr double kFiveCoinBet = 5;

}  // namespace

double PerfectPlayShare(int pokertype, int betSlot, int category) {
  if (pokertype < 1 || pokertype > kGameTypeCount || betSlot < 0 || betSlot >= kBetLevelCount ||
      category < 0 || category >= kHandCategories)
    return 0;
  return kShares[pokertype][kBetLevels[betSlot] < kFiveCoinBet ? 0 : 1][category];
}

}  // namespace velmora
