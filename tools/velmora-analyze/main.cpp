// velmora-analyze: what each game type returns with the best hold played every time. Exact
// figures for a single hand over every deal, or a simulation of play at the top bet per line
// with the multipliers carried from hand to hand.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "play/game_types.h"
#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hold_values.h"
#include "rules/pay_tables.h"
#include "rules/perfect_play.h"
#include "rules/play_simulation.h"

namespace velmora {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-analyze [--games 1,2,3] [--bets 1,5] [--threads N|all] [--csv]\n"
    "       velmora-analyze --simulate HANDS [--lines 1..3] [--seed S] [--games 1,2,3]\n"
    "                       [--threads N|all] [--csv]\n"
    "\n"
    "Without --simulate: the exact return of a single hand played with the best hold, over\n"
    "every deal, at each bet per line (1..5 or 10), and how often each hand ends the deal.\n"
    "No multiplier is carried in from an earlier hand.\n"
    "With --simulate: plays HANDS hands at bet per line 10 on the lines given, each line\n"
    "carrying its earned multiplier into the next hand, and reports the return with its 95%\n"
    "confidence interval beside the exact long-run figure. The hands are played one after\n"
    "another on one thread; --threads serves the exact figure.\n";

constexpr std::string_view kHandNames[kHandCategories] = {
    "no win",          "royal flush", "straight flush",  "four of a kind", "full house",
    "flush",           "straight",    "three of a kind", "two pair",       "jacks or better",
    "four aces + 2-4", "four aces",   "four 2-4 + A-4",  "four 2-4",       "four 5-K",
};

struct Options {
  std::vector<int> games = {1, 2, 3};
  std::vector<int> bets = {1, 5};
  int threads = 1;
  bool csv = false;
  std::int64_t simulate = 0;
  int lines = 1;
  std::uint64_t seed = 1;
};

bool ParseWhole(std::string_view text, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  if (text.empty() || text.size() > 18) return false;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < lo || value > hi) return false;
  out = value;
  return true;
}

bool ParseList(std::string_view text, bool (*allowed)(std::int64_t), std::vector<int>& out) {
  out.clear();
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    std::int64_t value = 0;
    if (!ParseWhole(text.substr(0, comma), 0, 100, value) || !allowed(value)) return false;
    out.push_back(static_cast<int>(value));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (text.empty()) return false;
  }
  return !out.empty();
}

bool IsGameType(std::int64_t v) {
  return v >= 1 && v <= 3;
}
bool IsBetPerLine(std::int64_t v) {
  return (v >= 1 && v <= 5) || v == 10;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    const std::string_view value = has_value ? std::string_view(argv[i + 1]) : "";
    std::int64_t number = 0;
    if (arg == "--csv") {
      options.csv = true;
      continue;
    }
    if (!has_value) return false;
    ++i;
    if (arg == "--games") {
      if (!ParseList(value, IsGameType, options.games)) return false;
    } else if (arg == "--bets") {
      if (!ParseList(value, IsBetPerLine, options.bets)) return false;
    } else if (arg == "--threads") {
      if (value == "all") {
        options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
      } else if (ParseWhole(value, 1, 1024, number)) {
        options.threads = static_cast<int>(number);
      } else {
        return false;
      }
    } else if (arg == "--simulate") {
      if (!ParseWhole(value, 1, std::int64_t{1} << 40, options.simulate)) return false;
    } else if (arg == "--lines") {
      if (!ParseWhole(value, 1, 3, number)) return false;
      options.lines = static_cast<int>(number);
    } else if (arg == "--seed") {
      if (!ParseWhole(value, 0, std::int64_t{1} << 62, number)) return false;
      options.seed = static_cast<std::uint64_t>(number);
    } else {
      return false;
    }
  }
  return true;
}

// One line on stderr, rewritten in place as the work goes on and cleared when it is done; only
// on a terminal, where rewriting a line works.
class ProgressLine {
 public:
  void Show(const std::string& what, std::int64_t done, std::int64_t total) {
    const int percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
    if (!on_terminal_ || (what == what_ && percent == percent_)) return;
    what_ = what;
    percent_ = percent;
    std::fprintf(stderr, "\r%s %3d%%", what.c_str(), percent);
    std::fflush(stderr);
  }
  void Clear() {
    if (what_.empty()) return;
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(what_.size()) + 5, "");
    std::fflush(stderr);
    what_.clear();
    percent_ = -1;
  }

 private:
  bool on_terminal_ = isatty(STDERR_FILENO) == 1;
  std::string what_;
  int percent_ = -1;
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void PrepareTables(CompletionTables& tables, int pokertype, ProgressLine& progress) {
  const Clock::time_point start = Clock::now();
  const std::string what = "preparing " + std::string(GameName(pokertype));
  tables.Prepare(pokertype);
  while (!tables.PrepareSlice(CompletionTables::kWork / 50))
    progress.Show(what, tables.WorkDone(), CompletionTables::kWork);
  progress.Clear();
  std::fprintf(stderr, "%s: tables prepared in %.3f s\n", std::string(GameName(pokertype)).c_str(),
               SecondsSince(start));
}

PerfectPlayTotals Analyze(const CompletionTables& tables, const std::vector<DealKind>& kinds,
                          int bpl, int threads, ProgressLine& progress) {
  const Clock::time_point start = Clock::now();
  const std::string what =
      std::string(GameName(tables.pokertype())) + " at bet per line " + std::to_string(bpl);
  const int one_line[] = {1};
  const PerfectPlayTotals totals =
      AnalyzeDeals(tables, LinePayWeights(tables, bpl, one_line), kinds, threads,
                   [&](std::int64_t done, std::int64_t total) {
                     progress.Show("analysing " + what, done, total);
                   });
  progress.Clear();
  std::fprintf(stderr, "%s: analysed in %.3f s on %d thread%s\n", what.c_str(), SecondsSince(start),
               threads, threads == 1 ? "" : "s");
  return totals;
}

// The categories of a game type in the order its pay table shows them, then the hands that
// pay nothing.
std::vector<HandCategory> CategoriesOf(int pokertype) {
  std::vector<HandCategory> categories;
  for (const PayRow& row : PayTable(pokertype)) categories.push_back(row.category);
  categories.push_back(HandCategory::None);
  return categories;
}

// The share of the return that the hands of one category bring.
double ReturnShare(const CompletionTables& tables, const PerfectPlayTotals& totals,
                   HandCategory category, int bpl) {
  const LinePayment pay =
      LinePay(tables.pokertype(), category, FlagSet(tables.FlagOf(category)), bpl, 1);
  return Frequency(totals, category) * pay.amount / bpl;
}

void PrintAnalysis(const CompletionTables& tables, const PerfectPlayTotals& totals, int bpl,
                   bool csv) {
  const int pokertype = tables.pokertype();
  const std::string game(GameName(pokertype));
  if (csv) {
    for (HandCategory category : CategoriesOf(pokertype))
      std::printf("%d,%s,%d,%d,%s,%.12f,%.6f\n", pokertype, game.c_str(), bpl,
                  static_cast<int>(category), kHandNames[static_cast<int>(category)].data(),
                  Frequency(totals, category), ReturnShare(tables, totals, category, bpl));
    std::printf("%d,%s,%d,total,single-hand return without carried multipliers,1,%.6f\n", pokertype,
                game.c_str(), bpl, ReturnPerCredit(totals, bpl));
    return;
  }
  std::printf("%s, bet per line %d\n", game.c_str(), bpl);
  std::printf("  single-hand return without carried multipliers: %.6f\n",
              ReturnPerCredit(totals, bpl));
  std::printf("  %-18s %14s %14s %10s\n", "final hand", "frequency", "one in", "return");
  for (HandCategory category : CategoriesOf(pokertype)) {
    const double frequency = Frequency(totals, category);
    std::printf("  %-18s %14.10f %14.2f %10.6f\n", kHandNames[static_cast<int>(category)].data(),
                frequency, frequency > 0 ? 1 / frequency : 0.0,
                ReturnShare(tables, totals, category, bpl));
  }
  std::printf("\n");
}

int RunAnalysis(const Options& options) {
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  ProgressLine progress;
  CompletionTables tables;
  if (options.csv)
    std::printf("game_type,game,bet_per_line,category,hand,frequency,return_share\n");
  for (int pokertype : options.games) {
    PrepareTables(tables, pokertype, progress);
    for (int bpl : options.bets)
      PrintAnalysis(tables, Analyze(tables, kinds, bpl, options.threads, progress), bpl,
                    options.csv);
  }
  return 0;
}

int RunSimulation(const Options& options) {
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  ProgressLine progress;
  CompletionTables tables;
  if (options.csv)
    std::printf("game_type,game,lines,hands,seed,return,half_width_95,exact_carried_return\n");
  for (int pokertype : options.games) {
    PrepareTables(tables, pokertype, progress);
    const double exact =
        CarriedMultiplierReturn(tables, Analyze(tables, kinds, 10, options.threads, progress));
    const std::string what = "simulating " + std::string(GameName(pokertype));
    const Clock::time_point start = Clock::now();
    const SimulationResult result = SimulatePlay(
        tables, options.lines, options.simulate, options.seed,
        [&](std::int64_t done, std::int64_t total) { progress.Show(what, done, total); });
    progress.Clear();
    std::fprintf(stderr, "%s: %lld hands simulated in %.3f s\n",
                 std::string(GameName(pokertype)).c_str(), static_cast<long long>(result.hands),
                 SecondsSince(start));
    const std::string game(GameName(pokertype));
    if (options.csv) {
      std::printf("%d,%s,%d,%lld,%llu,%.6f,%.6f,%.6f\n", pokertype, game.c_str(), options.lines,
                  static_cast<long long>(result.hands),
                  static_cast<unsigned long long>(options.seed), result.Return(), result.half_width,
                  exact);
      continue;
    }
    std::printf("%s, %d line%s at bet per line 10, %lld hands, seed %llu\n", game.c_str(),
                options.lines, options.lines == 1 ? "" : "s", static_cast<long long>(result.hands),
                static_cast<unsigned long long>(options.seed));
    std::printf("  simulated return with carried multipliers: %.6f +- %.6f (95%% confidence)\n",
                result.Return(), result.half_width);
    std::printf("  exact long-run return with carried multipliers: %.6f\n\n", exact);
  }
  return 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--help") {
      std::fputs(velmora::kUsage.data(), stdout);
      return 0;
    }
  velmora::Options options;
  if (!velmora::ParseOptions(argc, argv, options)) {
    std::fputs(velmora::kUsage.data(), stderr);
    return 2;
  }
  return options.simulate > 0 ? velmora::RunSimulation(options) : velmora::RunAnalysis(options);
}
