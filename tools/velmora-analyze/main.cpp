// velmora-analyze: what each game type returns with the best hold played every time. Exact
// figures for a single hand over every deal, or a simulation of play at the top bet per line
// with the multipliers carried from hand to hand.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"
#include "rules/hold_values.h"
#include "rules/long_run_endings.h"
#include "rules/long_run_holds.h"
#include "rules/long_run_values.h"
#include "rules/multiplier_optimum.h"
#include "rules/pay_tables.h"
#include "rules/perfect_play.h"
#include "rules/play_simulation.h"
#include "state/game_types.h"

namespace velmora {
namespace {

// Each run takes one path: main reads the arguments into Options, picks one Run function, and that
// function goes through its game types one after another. A single CompletionTables is filled for
// one game type, used for that type's figures and then refilled for the next, so no figure may be
// worked out before PrepareTables has run for its type. The kinds of deal do not depend on the
// game type and are listed once per run. Results, CSV rows and generated source go to stdout,
// while progress and timings go to stderr, so stdout can be sent straight to a file.
constexpr std::string_view kUsage =
    "usage: velmora-analyze [--games 1,2,3] [--bets 1,5] [--threads N|all] [--csv]\n"
    "       velmora-analyze --simulate HANDS [--lines 1..3] [--seed S] [--games 1,2,3]\n"
    "                       [--threads N|all] [--csv]\n"
    "       velmora-analyze --multipliers [--lines 1,2,3] [--games 1,2,3] [--threads N|all]\n"
    "                       [--simulate HANDS [--seed S]] [--csv]\n"
    "       velmora-analyze --write-table [--threads N|all]\n"
    "       velmora-analyze --write-endings [--threads N|all]\n"
    "\n"
    "Without --simulate: the exact return of a single hand played with the best hold, over\n"
    "every deal, at each bet per line (1..5 or 10), and how often each hand ends the deal.\n"
    "No multiplier is carried in from an earlier hand.\n"
    "With --simulate: plays HANDS hands at bet per line 10 on the lines given, each line\n"
    "carrying its earned multiplier into the next hand, and reports the return with its 95%\n"
    "confidence interval beside the exact long-run figure. The hands are played one after\n"
    "another on one thread; --threads serves the exact figure.\n"
    "With --multipliers: the long-run game at bet per line 10 on 1, 2 and 3 lines, solved\n"
    "exactly as a chain whose state is the lines' multipliers: the return per credit of the\n"
    "single-hand best hold with the multipliers carried, that of the best long-run hold, the\n"
    "share of deals on which the two holds differ, and what the solving cost. With --simulate\n"
    "as well, HANDS hands of the best long-run play on each of those lines check the figure.\n"
    "--write-table prints the source file of the relative values the hint uses, solved for\n"
    "every game type at bets per line 5 and 10 on 1, 2 and 3 lines.\n"
    "--write-endings prints the source file of how often each hand ends a line under the\n"
    "hint's long-run hold at bet per line 10, the yardstick of the player's record.\n";

// Indexed by the number of a HandCategory, so the order must follow that enumeration. The names
// are printed through data(), which needs the terminating zero a string literal has, and they go
// into CSV rows unquoted, so a name must not hold a comma.
constexpr std::string_view kHandNames[kHandCategories] = {
    "no win",          "royal flush", "straight flush",  "four of a kind", "full house",
    "flush",           "straight",    "three of a kind", "two pair",       "jacks or better",
    "four aces + 2-4", "four aces",   "four 2-4 + A-4",  "four 2-4",       "four 5-K",
};

// Serves as the default of --games. The types come from GameTypes() in its order, which is then
// the order of the output.
std::vector<int> EveryGameType() {
  std::vector<int> out;
  for (const GameType& type : GameTypes()) out.push_back(type.pokertype);
  return out;
}

// The defaults describe a plain run: the exact analysis of all game types at bets 1 and 5 on one
// thread. ParseOptions overwrites what the command line names and leaves the rest.
struct Options {
  std::vector<int> games = EveryGameType();
  // Read by RunAnalysis alone; the simulation, the long-run modes and the writers set their own
  // bets.
  std::vector<int> bets = {1, 5};
  int threads = 1;
  bool csv = false;
  // Zero means that no simulation was asked for. The parser accepts 1 and up, so a given value
  // cannot be mistaken for it.
  std::int64_t simulate = 0;
  // The first entry of line_counts once --lines is given, for the simulation, which plays one
  // number of lines.
  int lines = 1;
  // Those --lines gives; --multipliers solves 1, 2 and 3 lines when none are given.
  std::vector<int> line_counts;
  std::uint64_t seed = 1;
  bool multipliers = false;
  bool write_table = false;
  bool write_endings = false;
};

// Takes digits alone: a sign, a space or an empty text is refused, and leading zeros are allowed,
// so "007" gives 7. The bounds lo and hi are both included. On failure out keeps its old value.
bool ParseWhole(std::string_view text, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  // Eighteen digits reach at most 999,999,999,999,999,999, well below the 64-bit limit of about
  // 9.22e18, so the sum below cannot overflow.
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

// Splits at commas and keeps the order and any duplicates, so "1,1" does the work for 1 twice. For
// "1,5" the first round reads "1" and cuts the text to "5"; the second finds no comma, reads the
// rest and stops. The old contents of out are dropped at once, even when the text turns out bad,
// so a caller must not use the list after false.
bool ParseList(std::string_view text, bool (*allowed)(std::int64_t), std::vector<int>& out) {
  out.clear();
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    std::int64_t value = 0;
    // With no comma left, find gives npos and substr then takes the whole rest. The range 0 to 100
    // makes the later cast to int lossless; allowed narrows it to what the option means. An empty
    // item, as in ",1" or "1,,2", fails in ParseWhole.
    if (!ParseWhole(text.substr(0, comma), 0, 100, value) || !allowed(value)) return false;
    out.push_back(static_cast<int>(value));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    // A comma must be followed by another item: "1," leaves nothing here and is refused, where the
    // loop would otherwise end as if the list were complete.
    if (text.empty()) return false;
  }
  return !out.empty();
}

// This test and the two below are passed to ParseList as plain function pointers, so they take the
// 64-bit value that ParseWhole yields.
bool IsGameType(std::int64_t v) {
  return v >= 1 && v <= 3;
}
bool IsBetPerLine(std::int64_t v) {
  return (v >= 1 && v <= 5) || v == 10;
}
bool IsLineCount(std::int64_t v) {
  return v >= 1 && v <= 3;
}

// Reads from left to right, so an option given twice keeps its last value. On false the options
// may be partly changed, and main stops without using them. Whether options fit together is not
// checked here: main decides which mode wins.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    const std::string_view value = has_value ? std::string_view(argv[i + 1]) : "";
    std::int64_t number = 0;
    // The flags are handled before the check for a value, so one may stand last on the command
    // line. The choice below ends in write_endings for whatever is left over, so a new flag needs
    // both a test here and a branch of its own there.
    if (arg == "--csv" || arg == "--multipliers" || arg == "--write-table" ||
        arg == "--write-endings") {
      (arg == "--csv"           ? options.csv
       : arg == "--multipliers" ? options.multipliers
       : arg == "--write-table" ? options.write_table
                                : options.write_endings) = true;
      continue;
    }
    if (!has_value) return false;
    // Steps over the value, so that the loop does not take it for an option. The value is taken
    // whatever it looks like: in "--seed --csv" the text "--csv" is read as the seed and refused.
    ++i;
    if (arg == "--games") {
      if (!ParseList(value, IsGameType, options.games)) return false;
    } else if (arg == "--bets") {
      if (!ParseList(value, IsBetPerLine, options.bets)) return false;
    } else if (arg == "--threads") {
      if (value == "all") {
        // hardware_concurrency may return 0 when the number is not known; at least one thread is
        // needed.
        options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
      } else if (ParseWhole(value, 1, 1024, number)) {
        options.threads = static_cast<int>(number);
      } else {
        return false;
      }
    } else if (arg == "--simulate") {
      if (!ParseWhole(value, 1, std::int64_t{1} << 40, options.simulate)) return false;
    } else if (arg == "--lines") {
      if (!ParseList(value, IsLineCount, options.line_counts)) return false;
      // ParseList succeeds with at least one entry, so front() is valid here.
      options.lines = options.line_counts.front();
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
  // Writes again when the text or the whole percentage has changed, so callers may report as often
  // as they like. A carriage return goes back to the start of the line without erasing it, so a
  // text that follows another without Clear between them must not be shorter, or the old end stays
  // visible.
  void Show(const std::string& what, std::int64_t done, std::int64_t total) {
    // A total of zero counts as 100 percent instead of dividing by zero. The product fits 64 bits
    // even for the longest simulation: 100 times 2^40 is about 1.1e14.
    const int percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
    if (!on_terminal_ || (what == what_ && percent == percent_)) return;
    what_ = what;
    percent_ = percent;
    std::fprintf(stderr, "\r%s %3d%%", what.c_str(), percent);
    std::fflush(stderr);
  }
  // Must run before anything else is written to stderr, or that message starts in the middle of
  // the progress text. With nothing shown, which includes a stderr that is no terminal, it does
  // nothing.
  void Clear() {
    if (what_.empty()) return;
    // The five extra blanks cover what Show adds to the text: one space, three places for the
    // number and the percent sign.
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(what_.size()) + 5, "");
    std::fflush(stderr);
    what_.clear();
    percent_ = -1;
  }

 private:
  // Asks about stderr, not stdout, so progress still shows while the results are sent to a file.
  bool on_terminal_ = isatty(STDERR_FILENO) == 1;
  std::string what_;
  int percent_ = -1;
};

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, so a measured time cannot come out
// negative.
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Makes tables ready for one game type, replacing the type it held before. The functions that take
// tables afterwards read the game type from it, so they must be called before the next
// PrepareTables.
void PrepareTables(CompletionTables& tables, int pokertype, ProgressLine& progress) {
  const Clock::time_point start = Clock::now();
  const std::string what = "preparing " + std::string(GameName(pokertype));
  tables.Prepare(pokertype);
  // PrepareSlice returns true once the work is finished. A slice is a fiftieth of the whole, so
  // the progress line moves on by about two percent a time.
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
  // One line whose multiplier is 1: nothing is carried in from an earlier hand. RunSimulation
  // starts from the same totals and adds the carried multipliers afterwards.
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
  // The order built here is also the order of the columns in the --multipliers CSV, whose header
  // promises the pay table's order and then no win.
  std::vector<HandCategory> categories;
  for (const PayRow& row : PayTable(pokertype)) categories.push_back(row.category);
  categories.push_back(HandCategory::None);
  return categories;
}

// The share of the return that the hands of one category bring.
double ReturnShare(const CompletionTables& tables, const PerfectPlayTotals& totals,
                   HandCategory category, int bpl) {
  // Paid with multiplier 1, to match the totals from Analyze. Dividing by the bet gives the share
  // per credit staked: a hand with frequency 0.1 that pays 15 at bet 5 brings 0.1 * 15 / 5 = 0.3.
  // Multiplying by the frequency first keeps the division in floating point.
  const LinePayment pay =
      LinePay(tables.pokertype(), category, FlagSet(tables.FlagOf(category)), bpl, 1);
  return Frequency(totals, category) * pay.amount / bpl;
}

// The columns of the CSV rows must match the header, which RunAnalysis prints once before the
// first game.
void PrintAnalysis(const CompletionTables& tables, const PerfectPlayTotals& totals, int bpl,
                   bool csv) {
  const int pokertype = tables.pokertype();
  const std::string game(GameName(pokertype));
  if (csv) {
    for (HandCategory category : CategoriesOf(pokertype))
      std::printf("%d,%s,%d,%d,%s,%.12f,%.6f\n", pokertype, game.c_str(), bpl,
                  static_cast<int>(category), kHandNames[static_cast<int>(category)].data(),
                  Frequency(totals, category), ReturnShare(tables, totals, category, bpl));
    // The closing row keeps the same seven columns: "total" stands where the category's number
    // does, and the frequency is 1.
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
    // A frequency of 0.25 shows as one in 4.00. A hand that never comes shows 0.00 there, as there
    // is nothing to divide by.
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
    // The tables depend on the game type and not on the bet, so they are prepared once and used
    // for all the bets.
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
    // The exact figure is worked out at bet 10 because the simulation plays at that bet; at
    // another the two could not be compared. It takes no number of lines, so the same figure
    // stands beside a run on one, two or three lines.
    const double exact =
        CarriedMultiplierReturn(tables, Analyze(tables, kinds, 10, options.threads, progress));
    const std::string what = "simulating " + std::string(GameName(pokertype));
    const Clock::time_point start = Clock::now();
    // The seed is the same for each game type, so the result for a type does not depend on which
    // others were asked for.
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

// Every number of lines of one game type and bet is solved at once: they share the work on
// each deal that does not depend on the lines.
std::vector<ChainSolution> Solve(const CompletionTables& tables, const std::vector<DealKind>& kinds,
                                 int bpl, const std::vector<int>& line_counts, int threads,
                                 ProgressLine& progress, double& seconds) {
  // The time covers all the numbers of lines together, as they are solved in one call, and goes
  // back through seconds. It cannot be split up by lines.
  const Clock::time_point start = Clock::now();
  const std::string what = "solving " + std::string(GameName(tables.pokertype())) + " at bet " +
                           std::to_string(bpl) + ", pass";
  // The number of passes is not known beforehand, so the pass is part of the text and a new one
  // rewrites the line. The 0 of 0 given as progress shows as 100%.
  const std::vector<ChainSolution> solutions = SolveChains(
      tables, bpl, line_counts, kinds, threads, nullptr,
      [&](int pass, double) { progress.Show(what + " " + std::to_string(pass), 0, 0); });
  progress.Clear();
  seconds = SecondsSince(start);
  for (const ChainSolution& solution : solutions)
    std::fprintf(stderr, "%s at bet per line %d on %d line%s: solved in %d passes\n",
                 std::string(GameName(tables.pokertype())).c_str(), bpl, solution.rules.lines,
                 solution.rules.lines == 1 ? "" : "s", solution.passes);
  std::fprintf(stderr, "%s at bet per line %d: %.3f s on %d thread%s\n",
               std::string(GameName(tables.pokertype())).c_str(), bpl, seconds, threads,
               threads == 1 ? "" : "s");
  return solutions;
}

// Plays the solution's own number of lines and lets the solution choose the holds, so the
// simulated return can be held against solution.ReturnPerCredit(). RunSimulation passes no such
// chooser.
SimulationResult SimulateLongRun(const CompletionTables& tables, const ChainSolution& solution,
                                 const Options& options, ProgressLine& progress) {
  const std::string what = "simulating " + std::string(GameName(tables.pokertype())) + " on " +
                           std::to_string(solution.rules.lines) + " lines";
  const Clock::time_point start = Clock::now();
  const SimulationResult result = SimulatePlay(
      tables, solution.rules.lines, options.simulate, options.seed,
      [&](std::int64_t done, std::int64_t total) { progress.Show(what, done, total); },
      [&](const GlobalState& g) {
        // The relative values tell what the multipliers a hold may earn are worth later. They must
        // come from the same solution as the rules, since they were solved for that bet and that
        // number of lines.
        return TableLongRunHolds(tables, g, solution.rules, &solution.relative).best;
      });
  progress.Clear();
  std::fprintf(stderr, "%s: %lld hands simulated in %.3f s\n", what.c_str(),
               static_cast<long long>(result.hands), SecondsSince(start));
  return result;
}

// How the lines end under the long-run hold, a few hands a row.
void PrintEndings(int pokertype, const CategoryShares& shares) {
  // Counts the entries printed so far. A row ends after the fourth, and the line after the loop
  // ends a row that is not full: ten categories give rows of 4, 4 and 2, while eight give two rows
  // and no empty line.
  int column = 0;
  for (HandCategory category : CategoriesOf(pokertype)) {
    std::printf("%s%s %.6f%%", column % 4 == 0 ? "        ends " : ",  ",
                kHandNames[static_cast<int>(category)].data(),
                100 * shares[static_cast<int>(category)]);
    if (++column % 4 == 0) std::printf("\n");
  }
  if (column % 4 != 0) std::printf("\n");
}

// For each game type it solves all the numbers of lines together, works out how their lines end,
// and then prints one row per number of lines, simulating first if asked. line_counts must not be
// empty; main fills it in when --lines is not given.
int RunMultipliers(const Options& options) {
  constexpr int kTopBet = 10;
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  ProgressLine progress;
  CompletionTables tables;
  // A simulation adds five columns to the header, and the row below adds its five values under the
  // same condition. The two must change together.
  if (options.csv)
    std::printf(
        "game_type,game,lines,single_hand_return,long_run_return,differing_share,passes,states,"
        "deal_kinds,seconds,threads,endings_in_pay_table_order_then_no_win%s\n",
        options.simulate > 0 ? ",hands,seed,simulated_return,half_width_95,within" : "");
  double all_seconds = 0;
  for (int pokertype : options.games) {
    PrepareTables(tables, pokertype, progress);
    const std::string game(GameName(pokertype));
    if (!options.csv) {
      std::printf("%s at bet per line %d, every line carrying its multiplier into the next hand\n",
                  game.c_str(), kTopBet);
      std::printf("  %-5s %16s %16s %13s %6s %6s %9s\n", "lines", "single-hand best",
                  "long-run best", "holds differ", "passes", "states", "seconds");
    }
    double seconds = 0;
    const std::vector<ChainSolution> solutions =
        Solve(tables, kinds, kTopBet, options.line_counts, options.threads, progress, seconds);
    // Sums the solving alone; preparing the tables, working out the endings and simulating are not
    // counted.
    all_seconds += seconds;
    // The endings come back in the order of the solutions, which the loop below relies on when it
    // uses one index for both.
    const std::vector<LongRunEndings> all_endings =
        EndingsOfLongRunPlays(tables, solutions, kinds, options.threads);
    for (std::size_t s = 0; s < solutions.size(); ++s) {
      const ChainSolution& solution = solutions[s];
      const LongRunEndings& endings = all_endings[s];
      const int lines = solution.rules.lines;
      SimulationResult simulated;
      if (options.simulate > 0) simulated = SimulateLongRun(tables, solution, options, progress);
      // Tells whether the exact figure lies in the simulation's 95% interval: with 0.9942
      // simulated, 0.9950 exact and a half width of 0.0010, the distance 0.0008 is within. About
      // one sound run in twenty falls outside, so a single "no" proves little. The result is
      // printed only when a simulation ran.
      const bool within =
          std::abs(simulated.Return() - solution.ReturnPerCredit()) <= simulated.half_width;
      if (options.csv) {
        std::printf("%d,%s,%d,%.10f,%.10f,%.10f,%d,%d,%zu,%.3f,%d", pokertype, game.c_str(), lines,
                    solution.SingleReturnPerCredit(), solution.ReturnPerCredit(),
                    solution.differing, solution.passes, solution.rules.States(), kinds.size(),
                    seconds, options.threads);
        for (HandCategory category : CategoriesOf(pokertype))
          std::printf(",%.10f", endings.shares[static_cast<int>(category)]);
        if (options.simulate > 0)
          std::printf(",%lld,%llu,%.6f,%.6f,%s", static_cast<long long>(simulated.hands),
                      static_cast<unsigned long long>(options.seed), simulated.Return(),
                      simulated.half_width, within ? "yes" : "no");
        std::printf("\n");
        continue;
      }
      // The differing share is shown as a percentage here, while the CSV keeps the plain fraction.
      // The seconds are those of the whole group, so the rows of one game type repeat the same
      // number.
      std::printf("  %-5d %16.10f %16.10f %12.7f%% %6d %6d %9.3f\n", lines,
                  solution.SingleReturnPerCredit(), solution.ReturnPerCredit(),
                  100 * solution.differing, solution.passes, solution.rules.States(), seconds);
      PrintEndings(pokertype, endings.shares);
      if (options.simulate > 0)
        std::printf("        simulated %lld hands, seed %llu: %.6f +- %.6f (95%%), %s\n",
                    static_cast<long long>(simulated.hands),
                    static_cast<unsigned long long>(options.seed), simulated.Return(),
                    simulated.half_width,
                    within ? "the exact figure lies within" : "the exact figure lies OUTSIDE");
    }
    if (!options.csv) std::printf("\n");
  }
  if (!options.csv)
    std::printf(
        "Returns are credits won per credit staked in the long run: the single-hand best hold\n"
        "with each line's multiplier carried, and the best long-run hold, which counts what\n"
        "the multipliers it earns are worth. Holds differ: the share of deals, over the long\n"
        "run of the best play, on which the two holds are not the same. Each solution is\n"
        "policy iteration over the %zu kinds of deal: a pass scores every hold of every kind\n"
        "for every multiplier sum the lines can carry (the states), then solves the chain of\n"
        "the play it picked; the numbers of lines of a game type are solved together, and the\n"
        "seconds are theirs. Solving took %.3f s in all on %d thread%s.\n",
        kinds.size(), all_seconds, options.threads, options.threads == 1 ? "" : "s");
  return 0;
}

// Seventeen significant digits read back as the same double.
std::string Exact(double value) {
  // The longest text this format gives for a finite double has 24 characters, such as a negative
  // number with a three-digit negative exponent, so 40 leaves room to spare.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Prints a whole source file, so it goes through all game types, both bets and all numbers of
// lines whatever --games, --bets or --lines say: a narrower run would leave chains out of the
// table.
int RunWriteTable(const Options& options) {
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  ProgressLine progress;
  CompletionTables tables;
  std::printf(
      "// Written by velmora-analyze --write-table; the test of the stored values regenerates "
      "them.\n"
      "#include \"rules/long_run_values.h\"\n\n"
      "namespace velmora {\n\n"
      "namespace {\n\n"
      "// clang-format off\n"
      "constexpr StoredChain kChains[] = {\n");
  for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype) {
    PrepareTables(tables, pokertype, progress);
    for (int bpl : {5, 10}) {
      double seconds = 0;
      for (const ChainSolution& solution :
           Solve(tables, kinds, bpl, {1, 2, 3}, options.threads, progress, seconds)) {
        const int lines = solution.rules.lines;
        std::printf("    {%d, %d, %d, %s, {", pokertype, bpl, lines, Exact(solution.gain).c_str());
        // Finds the last value that is not zero, so that the zeros after it need not be printed;
        // entries left out of the initializer become zero by themselves. For 0, 0.5, 0.7, 0, 0 it
        // stops at index 2 and three values are written. If all are zero, a single 0 is.
        int last = 0;
        for (int s = 0; s <= kMaxMultiplierSum; ++s)
          if (solution.relative[s] != 0) last = s;
        for (int s = 0; s <= last; ++s)
          std::printf("%s%s", s == 0 ? "" : ", ", Exact(solution.relative[s]).c_str());
        std::printf("}},\n");
      }
    }
  }
  std::printf(
      "};\n"
      "// clang-format on\n\n"
      "}  // namespace\n\n"
      "std::span<const StoredChain> StoredChains() {\n"
      "  return kChains;\n"
      "}\n\n"
      "}  // namespace velmora\n");
  return 0;
}

// Twelve places, as the record's other yardstick keeps them.
int RunWriteEndings(const Options& options) {
  // The bet must be one that --write-table stores. Nothing is solved here: the relative values
  // come from the table built into this program, so after a change to the rules that table has to
  // be written and compiled in before this mode is run.
  constexpr int kTopBet = 10;
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  ProgressLine progress;
  CompletionTables tables;
  std::printf(
      "// Written by velmora-analyze --write-endings; the test of the stored endings works them\n"
      "// out afresh.\n"
      "#include \"rules/perfect_endings.h\"\n#include \"state/game_type_count.h\"\n\n"
      "namespace velmora {\n\n"
      "namespace {\n\n"
      "// By game type and number of lines, the share of lines ending in each category 0..14\n"
      "// under the hint's long-run hold at %d a line.\n"
      "// clang-format off\n"
      "constexpr double kShares[kGameTypeCount][3][kHandCategories] = {\n",
      kTopBet);
  // The order of printing is the order of the indices in the generated array: game type, lines and
  // category, the first two less one, as the printed LongRunPlayShare looks them up.
  for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype) {
    PrepareTables(tables, pokertype, progress);
    std::printf("    {\n");
    std::vector<ChainRules> rules;
    std::vector<BySum> relative;
    for (int lines = 1; lines <= 3; ++lines) {
      const StoredChain* chain = FindStoredChain(pokertype, kTopBet, lines);
      // By now part of the file has been printed, so an exit status of 1 means that the text on
      // stdout is incomplete.
      if (chain == nullptr) return 1;
      // The rules and the relative values are matched by position: the entry at index lines - 1 in
      // both belongs to the same chain, so they are filled in step.
      rules.push_back(RulesOf(tables, kTopBet, lines));
      relative.push_back(chain->relative);
    }
    for (const LongRunEndings& endings :
         EndingsOfLongRunPlays(tables, rules, relative, kinds, options.threads)) {
      std::printf("        {");
      for (int c = 0; c < kHandCategories; ++c)
        std::printf("%s%.12f", c == 0 ? "" : ", ", endings.shares[c]);
      std::printf("},\n");
    }
    std::printf("    },\n");
  }
  std::printf(
      "};\n"
      "// clang-format on\n\n"
      "}  // namespace\n\n"
      "double LongRunPlayShare(int pokertype, int lines, int category) {\n"
      "  if (pokertype < 1 || pokertype > kGameTypeCount || lines < 1 || lines > 3 || category < 0 "
      "||\n"
      "      category >= kHandCategories)\n"
      "    return 0;\n"
      "  return kShares[pokertype - 1][lines - 1][category];\n"
      "}\n\n"
      "}  // namespace velmora\n");
  return 0;
}

}  // namespace
}  // namespace velmora

// Exits with 0 on success, 2 after printing the usage for arguments it cannot take, and otherwise
// with what the chosen mode returns.
int main(int argc, char** argv) {
  // Looks for --help before anything is parsed, so it is answered even among options that would be
  // refused.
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
  // When several modes are named, the first tested here wins: the table, then the endings, then
  // the multipliers. --simulate is looked at last because together with --multipliers it adds a
  // check to that mode instead of choosing one of its own.
  if (options.write_table) return velmora::RunWriteTable(options);
  if (options.write_endings) return velmora::RunWriteEndings(options);
  if (options.multipliers) {
    // Filled in here and not in Options, so that the check below can tell a given list from none.
    if (options.line_counts.empty()) options.line_counts = {1, 2, 3};
    return velmora::RunMultipliers(options);
  }
  // A simulation plays one number of lines.
  if (options.line_counts.size() > 1) {
    std::fputs(velmora::kUsage.data(), stderr);
    return 2;
  }
  return options.simulate > 0 ? velmora::RunSimulation(options) : velmora::RunAnalysis(options);
}
