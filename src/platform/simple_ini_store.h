// SimpleIniStore: the INI key-value store over a TextStorage. The stored text is read once,
// at the first Open of the run; from then on the store holds every figure written, and each
// Close stores the whole text at once, so one that fails is made good by the next.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ini_store.h"
#include "platform/ini_text.h"
#include "platform/text_storage.h"

namespace velmora {

class SimpleIniStore : public IniStore {
 public:
  explicit SimpleIniStore(std::unique_ptr<TextStorage> storage);
  ~SimpleIniStore() override;

  // The first Open reads what is stored, a second time when the first try fails. Text that
  // cannot be read keeps the store from storing anything for the whole run; text from which
  // no figure can be read is set aside beside the save and a new text started. Keys and
  // section names are case-sensitive; a key given twice reads as its last value.
  void Open() override;
  double Read(std::string_view section, std::string_view key) override;
  // Numbers are stored in their shortest exact fixed form ("549.98", never "5.4998e2").
  void Write(std::string_view section, std::string_view key, double value) override;
  // Stores the whole text when something was written since Open. A failure goes to standard
  // error as one line, once until a store succeeds again; play goes on with what is in memory.
  void Close() override;

  bool Saving() const override { return saving_; }
  bool SetAsideAtStart() const override { return !set_aside_.empty(); }
  bool FigureUnreadable() const override { return figure_unreadable_; }
  // Where the unreadable text was kept, when it was set aside.
  const std::string& set_aside() const { return set_aside_; }

  TextStorage& storage() { return *storage_; }

 private:
  void Load();
  void Report(const std::string& reason);

  std::unique_ptr<TextStorage> storage_;
  IniText text_;
  bool loaded_ = false;
  bool written_ = false;
  // What is stored could not be read: storing over it would lose it.
  bool keep_stored_ = false;
  bool saving_ = true;
  std::string keep_reason_;
  std::string set_aside_;
  bool failure_reported_ = false;
  bool figure_unreadable_ = false;
};

}  // namespace velmora
