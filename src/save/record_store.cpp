#include "save/record_store.h"

#include "platform/ini_store.h"
#include "play/global_state.h"

namespace velmora {

void SaveMusic(IniStore& ini, const GlobalState& g) {
  ini.Open();
  ini.Write("prefs", "music", g.music);
  ini.Close();
}

}  // namespace velmora
