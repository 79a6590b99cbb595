// The log of mistakes in the save file's "record" section: each of its kMistakesKept slots in
// three numbers, so the section stays the same size however long the game is played, and the
// count of mistakes ever logged, which says where the newest stands.
#pragma once

#include "state/mistakes.h"

namespace velmora {

class IniStore;

// Within an opening of the file. A slot whose numbers do not read back as a hand the game
// could have logged is left out, with every older one: the log is read newest first.
void ReadMistakeLog(IniStore& ini, MistakeLog& log);
// Writes every kept slot and the count: a log read back from a damaged file starts again from
// its good newest mistakes, in slots of its own, so the whole of it is written each time.
void WriteMistakeLog(IniStore& ini, const MistakeLog& log);

// A slot's numbers, exposed for the tests of what can be read back.
struct MistakeNumbers {
  double cards = 0;  // the five cards, base 53, place 1 lowest
  double play = 0;   // game, bet, lines, multipliers, hold and best hold packed
  double cost = 0;
};
MistakeNumbers PackMistake(const Mistake& m);
// False when the numbers are not those of a mistake the game could have logged.
bool UnpackMistake(const MistakeNumbers& n, Mistake& m);

}  // namespace velmora
