// The pay-table button and the overlays it slides up over the table.
#pragma once

namespace velmora {

class Engine;

void CreatePaytableButton(Engine& e, double x, double y);

}  // namespace velmora
