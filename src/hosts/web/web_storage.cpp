#include "hosts/web/web_storage.h"

#include <cstdlib>

#include "hosts/web/web_browser.h"

namespace velmora {

TextStorage::Loaded LocalStorageText::Load(std::string& text, std::string& error) {
  text.clear();
  int status = 0;
  char* stored = velmora_storage_load(key_.c_str(), &status);
  if (stored != nullptr) {
    if (status == 1)
      text = stored;
    else
      error = stored;
    std::free(stored);
  }
  switch (status) {
    case 1:
      return Loaded::kText;
    case 0:
      return Loaded::kNothing;
    default:
      // Storage that refuses to be read (blocked by the browser's settings) may still hold a
      // save file; it must not be written over.
      if (error.empty()) error = "local storage could not be read";
      return Loaded::kUnreadable;
  }
}

bool LocalStorageText::Store(const std::string& text, std::string& error) {
  char* failure = velmora_storage_store(key_.c_str(), text.c_str());
  if (failure == nullptr) return true;
  error = failure;
  std::free(failure);
  return false;
}

bool LocalStorageText::SetAside(std::string& where, std::string& error) {
  int status = 0;
  char* answer = velmora_storage_set_aside(key_.c_str(), &status);
  (status == 1 ? where : error) = answer != nullptr ? answer : "";
  std::free(answer);
  return status == 1;
}

}  // namespace velmora
