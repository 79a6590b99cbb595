// LocalStorageText: the save file's text kept under one key of the page's local storage,
// which replaces a key's text whole or not at all.
#pragma once

#include <string>

#include "platform/text_storage.h"

namespace velmora {

class LocalStorageText : public TextStorage {
 public:
  explicit LocalStorageText(std::string key) : key_(std::move(key)) {}

  Loaded Load(std::string& text, std::string& error) override;
  bool Store(const std::string& text, std::string& error) override;
  bool SetAside(std::string& where, std::string& error) override;
  std::string Name() const override { return "local storage \"" + key_ + "\""; }

 private:
  std::string key_;
};

}  // namespace velmora
