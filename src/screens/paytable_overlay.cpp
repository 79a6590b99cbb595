#include "screens/paytable_overlay.h"

#include "screens/kit.h"

namespace velmora {

void CreatePaytableButton(Engine& e, double x, double y) {
  e.Create<PlainObject>(x, y, "Paytable", sPaytable);
}

}  // namespace velmora
