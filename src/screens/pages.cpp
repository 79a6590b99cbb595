#include "screens/pages.h"

#include <algorithm>
#include <string>

#include "art/fonts.h"
#include "art/paint.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "screens/game_layout.h"
#include "screens/page_colours.h"
#include "screens/page_spread.h"
#include "screens/painted_button.h"
#include "screens/screens.h"

namespace velmora {

namespace {

constexpr std::string_view kControllerName = "PageController";
constexpr Colour kTitleGold = kPageGold;

// The column's width is the upright table's; it is at least this tall, so that the advice
// page's picker of all four suits fits under its settings.
const double kColumnWidth = UprightColumnWidth();
constexpr double kLeastColumnHeight = 1290;
constexpr double kColumnMargin = 4;  // CSS pixels inside the safe area
constexpr double kButtonWidth = 200, kButtonHeight = 80, kButtonGap = 24;
// The column's pages start their own lettering under this line; the book's title and page
// count stand above it.
constexpr double kPageTextTop = 70;
// The buttons' names by place; the free place holds whichever of its three the screen has.
// Some are painted buttons, the rest show pictures.
struct PlacedButton {
  std::string_view name;
  bool painted = false;
};
constexpr PlacedButton kButtonNames[][3] = {
    {{"PagePrevious"}},
    {{"PageBack"}},
    {{"AdviceOpen", true}, {"MistakeOlder", true}, {"RecordGame"}},
    {{"PageNext"}}};

class PageController : public Object {
 public:
  explicit PageController(const PageBook& book) : Object(kControllerName), book_(book) {}

  int page() const { return page_; }
  int pages() const { return static_cast<int>(book_.pages.size()); }
  // Keeps the number within 0 .. pages() - 1, the range OnDraw indexes with. The book needs at
  // least one page, since clamp requires a lower bound no higher than the upper.
  void Turn(int by) { page_ = std::clamp(page_ + by, 0, pages() - 1); }

  void OnUpdate(Engine& e) override {
    if (e.BackPressed()) e.GoTo(MainMenu());
  }

  void OnDraw(Engine& e, Painter& p) override {
    const bool column = PagesInColumn(e.view());
    Lettering(p, kFontTitle, kTitleGold, column ? kColumnWidth / 2 - 60 : 480, 40, book_.title);
    if (pages() > 1)
      CentredText(p, kFontButton, kCaptionGrey, column ? kColumnWidth - 90 : 860, 40,
                  "PAGE " + std::to_string(page_ + 1) + " OF " + std::to_string(pages()));
    if (!column) {
      book_.pages[page_](e, p);
      return;
    }
    // The page is drawn once to see how low it reaches, then spread down to its buttons.
    SpreadPainter spread(kPageTextTop, e.view().textScale);
    book_.pages[page_](e, spread);
    spread.SpreadInto(p, PageButtonPlace(e.view(), 1).y - kButtonGap);
    book_.pages[page_](e, spread);
  }

 private:
  const PageBook& book_;
  int page_ = 0;
};

PageController* Controller(const Engine& e) {
  // The cast is unchecked, so this name must belong to a PageController alone. CanTurn and
  // OpenPage test the result for null.
  return static_cast<PageController*>(e.Find(kControllerName));
}

class PageTurn : public Object {
 public:
  PageTurn(std::string_view name, PictureId picture, int by)
      : Object(name, &Pic(picture)), by_(by) {
    takesTaps = true;
  }
  void OnUpdate(Engine& e) override { frame = CanTurn(e) ? 0 : 1; }
  void OnTap(Engine& e) override {
    if (!CanTurn(e)) return;
    PlaySound(e, MenuSelect);
    Controller(e)->Turn(by_);
    // The turn may have reached an end: in a book of five, going from page 3 to 4 makes 5 the next
    // step, which is out of range, so the frame becomes 1 without waiting for an update.
    frame = CanTurn(e) ? 0 : 1;
  }

 private:
  bool CanTurn(const Engine& e) const {
    const PageController* c = Controller(e);
    if (c == nullptr) return false;
    const int to = c->page() + by_;
    return to >= 0 && to < c->pages();
  }
  int by_;
};

class PageBack : public Object {
 public:
  PageBack() : Object("PageBack", &Pic(sPageBack)) { takesTaps = true; }
  void OnTap(Engine& e) override {
    PlaySound(e, MenuSelect);
    e.GoTo(MainMenu());
  }
};

class PageBackground : public PlainObject {
 public:
  PageBackground() : PlainObject("PageBackground", sPageBackground, 100) {}
  void OnDraw(Engine& e, Painter& p) override {
    if (!PagesInColumn(e.view())) PlainObject::OnDraw(e, p);
  }
};

}  // namespace

void CreatePageBackground(Engine& e) {
  e.Create<PageBackground>(0, 0);
}

View PageColumnView(const View& viewport) {
  return PageColumnView(viewport, kLeastColumnHeight);
}

View PageColumnView(const View& viewport, double leastHeight) {
  View v = CutView(viewport, kColumnWidth, leastHeight, kColumnMargin);
  KeepTextLegible(v);
  return v;
}

bool PagesStandInColumn(const View& viewport) {
  if (HeldUpright(viewport.width, viewport.height)) return true;
  if (viewport.height <= viewport.width) return false;
  // Down to a hair smaller: a 4:3 tablet's column is height-bound at 1.6 % under the screen's
  // scale, and it takes the whole height where the screen leaves two fifths of it bare.
  constexpr double kHair = 0.98;
  const View whole = FitView(viewport.width, viewport.height, viewport.insets, kColumnMargin);
  return PageColumnView(viewport).scale >= kHair * whole.scale;
}

bool PagesInColumn(const View& v) {
  // Told from the viewport, not from how wide the view is: a tablet's column is wider than
  // the screen in its own pixels.
  return PagesStandInColumn(v);
}

double PageMiddle(const View& v) {
  return PagesInColumn(v) ? kColumnWidth / 2 : kScreenWidth / 2;
}

double PageLineWidth(const View& v) {
  return PagesInColumn(v) ? kColumnWidth - 40 : kScreenWidth - 40;
}

std::vector<std::string_view> BrokenLines(const View& v, int font, std::string_view text,
                                          double width) {
  const double room = width / v.textScale;
  std::vector<std::string_view> out;
  while (!text.empty()) {
    std::size_t end = text.size();
    while (EstimatedWidth(font, text.substr(0, end)) > room) {
      const std::size_t space = text.rfind(' ', end - 1);
      if (space == std::string_view::npos || space == 0) break;
      end = space;
    }
    out.push_back(text.substr(0, end));
    text.remove_prefix(std::min(text.size(), end + 1));
  }
  return out;
}

double WrappedText(Painter& p, const View& v, int font, Colour c, double x, double middle,
                   std::string_view text, double width, double pitch) {
  for (std::string_view line : BrokenLines(v, font, text, width)) {
    CentredText(p, font, c, x, middle, line);
    middle += pitch;
  }
  return middle;
}

bool LargerPageButtons(const View& v) {
  return PagesInColumn(v) && kButtonHeight * v.scale < kFingerWidth;
}

double PageButtonHeight(const View& v) {
  return LargerPageButtons(v) ? Pic(sPageBackLarger).height : kButtonHeight;
}

Point PageButtonPlace(const View& v, int place) {
  if (!PagesInColumn(v)) return {kPageButtonPlaces[place], kPageButtonRow};
  const double left = kColumnWidth / 2 - kButtonWidth - kButtonGap / 2;
  const double x = place == 0 || place == 1 ? left : left + kButtonWidth + kButtonGap;
  const double height = PageButtonHeight(v);
  const double lower = v.safe.bottom - kColumnMargin / v.scale - height;
  const double y = place == 0 || place == 3 ? lower : lower - height - kButtonGap;
  return {x, y};
}

void ArrangePageBook(Engine& e) {
  const Form form = LargerPageButtons(e.view()) ? Form::Larger : Form::Own;
  for (int place = 0; place < 4; ++place) {
    const Point at = PageButtonPlace(e.view(), place);
    for (const PlacedButton& b : kButtonNames[place]) {
      if (b.name.empty()) continue;
      Object* o = e.Find(b.name);
      if (o == nullptr) continue;
      if (b.painted) {
        PlacePaintedButton(*o, at.x, at.y, kButtonWidth, PageButtonHeight(e.view()));
        continue;
      }
      o->x = at.x;
      o->y = at.y;
      if (o->picture != nullptr)
        o->picture = &Pic(FormOf(static_cast<PictureId>(o->picture->id), form));
    }
  }
}

void BuildPageBook(Engine& e, const PageBook& book) {
  CreatePageBackground(e);
  e.Create<PageController>(0, 0, book);
  e.Create<PageTurn>(kPageButtonPlaces[0], kPageButtonRow, "PagePrevious", sPagePrevious, -1);
  e.Create<PageBack>(kPageButtonPlaces[1], kPageButtonRow);
  e.Create<PageTurn>(kPageButtonPlaces[3], kPageButtonRow, "PageNext", sPageNext, 1);
}

View PageBookFit(Engine&, const View& viewport) {
  if (PagesStandInColumn(viewport)) return PageColumnView(viewport);
  return LegibleSideways(viewport);
}

void PageBookBackdrop(Engine& e, Painter& painter) {
  if (e.view().Extended()) PaintPageSurround(painter, e.view().area);
}

int OpenPage(const Engine& e) {
  const PageController* c = Controller(e);
  return c == nullptr ? -1 : c->page();
}

}  // namespace velmora
