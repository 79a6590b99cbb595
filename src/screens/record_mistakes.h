// MY RECORD's page of mistakes: the last hands whose hold was not the best, one at a time,
// newest first, with the cards as the table showed them, the hold kept and the best one
// marked, and what the difference cost against the stake.
#pragma once

#include <string>

#include "state/mistakes.h"

namespace velmora {

class Engine;
class Painter;

void MistakesPage(Engine& e, Painter& p);
// The page's own button, which steps to the next older mistake; `page` is the page's number
// in the book.
void CreateMistakeBrowser(Engine& e, int page);

// "MINOR" or "MAJOR", and the cost as a share of the stake, as the page says them.
std::string MistakeGrade(const Mistake& m);

}  // namespace velmora
