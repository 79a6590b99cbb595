// A board of pages the player reads and turns: the record and the rules. Each has its title,
// its pages drawn by the game's painter, buttons to turn them and one back to the menu; the
// back key goes back to the menu too.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace velmora {

struct PageBook {
  std::string_view title;
  // Draws page n (0 ..) under the title.
  std::span<void (*const)(Engine&, Painter&)> pages;
};

// Held upright the pages stand in a column as wide as the table's, down the phone's height;
// each page lays itself out for it. Places in the column are its own pixels.
View PageColumnView(const View& viewport);
// The same column at least `leastHeight` of its pixels tall: a page that needs less room
// than the books stands larger on the shortest phones.
View PageColumnView(const View& viewport, double leastHeight);
bool PagesInColumn(const View& view);
// Whether the pages stand in the column in this viewport: on a phone held upright, and on a
// tablet held upright, where the whole screen fitted to the width would leave a third of the
// height bare and the column shows the pages as large.
bool PagesStandInColumn(const View& viewport);
// The least a finger surely hits, in CSS pixels.
inline constexpr double kFingerWidth = 44;
// The middle of the page across, and the width its lines may run to.
double PageMiddle(const View& view);
double PageLineWidth(const View& view);
// Lettering broken into lines no wider than `width` (as the view draws them), centred on x,
// the first line's middle at `middle`, `pitch` apart; gives the middle after the last line.
double WrappedText(Painter& p, const View& view, int font, Colour c, double x, double middle,
                   std::string_view text, double width, double pitch);
// The lines such lettering breaks into.
std::vector<std::string_view> BrokenLines(const View& view, int font, std::string_view text,
                                          double width);
// The room's background picture, left away in the column, where the backdrop paints the
// cloth over the whole view instead.
void CreatePageBackground(Engine& e);

// The book's objects: the board, its controller and the three buttons.
void BuildPageBook(Engine& e, const PageBook& book);

// What a view shows around the book's screen.
void PageBookBackdrop(Engine& e, Painter& painter);
// The pages' view: their lettering kept legible on a phone held sideways.
View PageBookFit(Engine& e, const View& viewport);

// Where the book's buttons stand, left to right in one row under the page; the third place
// is free for a button of the book's own.
inline constexpr double kPageButtonRow = 552;
inline constexpr double kPageButtonPlaces[] = {20, 260, 500, 740};
// The named buttons in those places; in the column they stand two by two at its foot, the
// page turns on the lower row, under the thumb.
Point PageButtonPlace(const View& view, int place);
// How tall they stand there: on the narrowest phones a size larger, so that a finger hits them.
double PageButtonHeight(const View& view);
// Moves the book's buttons to their places for the view: the screens' `arrange`.
void ArrangePageBook(Engine& e);

// The page the book stands open at (0 ..), or -1 when no book is open.
int OpenPage(const Engine& e);

}  // namespace velmora
