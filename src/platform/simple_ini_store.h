// SimpleIniStore: the INI key-value store over a TextStorage, parsed and written with
// SimpleIni. Every Open reads the stored text afresh; Close stores it whole, atomically.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ini_store.h"
#include "platform/text_storage.h"

namespace velmora {

class SimpleIniStore : public IniStore {
 public:
  explicit SimpleIniStore(std::unique_ptr<TextStorage> storage);
  // The store over one file (see FileTextStorage).
  explicit SimpleIniStore(const std::filesystem::path& path);
  ~SimpleIniStore() override;

  // Text that is not INI (no section at all), too big or not plain text starts an empty
  // document, which the first Close then stores in its place. Keys and section names are
  // case-sensitive; a key given twice, in one section or in two sections of the same name,
  // reads as its last value, and the next Close keeps that one only.
  void Open() override;
  double Read(std::string_view section, std::string_view key) override;
  // Numbers are stored in their shortest exact fixed form ("549.98", never "5.4998e2").
  void Write(std::string_view section, std::string_view key, double value) override;
  // Stores the document when something was written since Open. A failure goes to standard
  // error as one line, once until a store succeeds again; play goes on with what is in memory.
  void Close() override;

  TextStorage& storage() { return *storage_; }

 private:
  struct Document;
  void Report(const std::string& reason);

  std::unique_ptr<TextStorage> storage_;
  std::unique_ptr<Document> document_;
  bool written_ = false;
  // What was stored could not be read: storing over it would lose it.
  bool keep_stored_ = false;
  std::string load_error_;
  bool failure_reported_ = false;
};

}  // namespace velmora
