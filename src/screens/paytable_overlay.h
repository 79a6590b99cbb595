// The pay-table button and the overlays it slides up over the table: one per game type,
// showing its pay table at the bet per line of the moment.
#pragma once

namespace velmora {

class Engine;

void CreatePaytableButton(Engine& e, double x, double y);
// Whether a pay-table overlay stands over the table, rising or risen.
bool PaytableShown(const Engine& e);

}  // namespace velmora
