#include "screens/pages.h"

#include <algorithm>
#include <string>

#include "art/fonts.h"
#include "art/paint.h"
#include "art/paint_kit.h"
#include "play/game_objects.h"
#include "screens/game_layout.h"
#include "screens/screens.h"

namespace velmora {

namespace {

constexpr std::string_view kControllerName = "PageController";
constexpr Colour kTitleGold = Rgb(255, 214, 80);

class PageController : public Object {
 public:
  explicit PageController(const PageBook& book) : Object(kControllerName), book_(book) {}

  int page() const { return page_; }
  int pages() const { return static_cast<int>(book_.pages.size()); }
  void Turn(int by) { page_ = std::clamp(page_ + by, 0, pages() - 1); }

  void OnUpdate(Engine& e) override {
    if (e.BackPressed()) e.GoTo(MainMenu());
  }

  void OnDraw(Engine& e, Painter& p) override {
    Lettering(p, kFontTitle, kTitleGold, 480, 40, book_.title);
    if (pages() > 1)
      CentredText(p, kFontButton, Rgb(190, 210, 200), 860, 40,
                  "PAGE " + std::to_string(page_ + 1) + " OF " + std::to_string(pages()));
    book_.pages[page_](e, p);
  }

 private:
  const PageBook& book_;
  int page_ = 0;
};

PageController* Controller(const Engine& e) {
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

}  // namespace

void BuildPageBook(Engine& e, const PageBook& book) {
  e.Create<PlainObject>(0, 0, "PageBackground", sPageBackground, 100);
  e.Create<PageController>(0, 0, book);
  e.Create<PageTurn>(kPageButtonPlaces[0], kPageButtonRow, "PagePrevious", sPagePrevious, -1);
  e.Create<PageBack>(kPageButtonPlaces[1], kPageButtonRow);
  e.Create<PageTurn>(kPageButtonPlaces[3], kPageButtonRow, "PageNext", sPageNext, 1);
}

View PageBookFit(Engine&, const View& viewport) {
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
