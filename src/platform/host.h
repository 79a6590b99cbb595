// Host: what the game asks of the application around it.
#pragma once

namespace velmora {

class Host {
 public:
  virtual ~Host() = default;
  virtual void Quit() = 0;
};

}  // namespace velmora
