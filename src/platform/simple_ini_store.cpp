#include "platform/simple_ini_store.h"

#include <iostream>
#include <list>

#include "platform/numbers.h"
#include "platform/text_file.h"

// Only plain char text is needed; the wide-character converters would want extra sources.
// Debian's header keeps the template bodies behind SI_IMPLEMENTATION, for use without its
// prebuilt library.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace velmora {

struct SimpleIniStore::Document {
  CSimpleIniCaseA ini;  // defaults: one value per key (the last read wins), no multi-line values
};

namespace {

// Text in which no named section holds a key is nothing the game wrote, whatever else it says.
bool HasNamedSection(const CSimpleIniCaseA& ini) {
  std::list<CSimpleIniCaseA::Entry> sections;
  ini.GetAllSections(sections);
  for (const auto& section : sections)
    if (section.pItem[0] != '\0' && ini.GetSectionSize(section.pItem) > 0) return true;
  return false;
}

}  // namespace

SimpleIniStore::SimpleIniStore(std::unique_ptr<TextStorage> storage)
    : storage_(std::move(storage)), document_(std::make_unique<Document>()) {}

SimpleIniStore::SimpleIniStore(const std::filesystem::path& path)
    : SimpleIniStore(std::make_unique<FileTextStorage>(path)) {}

SimpleIniStore::~SimpleIniStore() = default;

void SimpleIniStore::Open() {
  CSimpleIniCaseA& ini = document_->ini;
  ini.Reset();
  written_ = false;
  keep_stored_ = false;
  load_error_.clear();

  std::string text;
  switch (storage_->Load(text, load_error_)) {
    case TextStorage::Loaded::kText:
      break;
    case TextStorage::Loaded::kNothing:
      return;
    case TextStorage::Loaded::kUnreadable:
      keep_stored_ = true;
      return;
  }
  if (!IsSmallPlainText(text) || ini.LoadData(text) < 0 || !HasNamedSection(ini)) ini.Reset();
}

double SimpleIniStore::Read(std::string_view section, std::string_view key) {
  const char* value =
      document_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (value == nullptr) return 0;
  return ParseNumber(value).value_or(0);
}

void SimpleIniStore::Write(std::string_view section, std::string_view key, double value) {
  document_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                          ExactText(value).c_str());
  written_ = true;
}

void SimpleIniStore::Close() {
  if (!written_) return;
  written_ = false;
  if (keep_stored_) {
    Report("it could not be read (" + load_error_ + "), so it is left as it is");
    return;
  }
  std::string text;
  std::string error;
  if (document_->ini.Save(text) < 0) {
    Report("the text could not be made");
    return;
  }
  if (!storage_->Store(text, error)) {
    Report(error);
    return;
  }
  failure_reported_ = false;
}

void SimpleIniStore::Report(const std::string& reason) {
  if (failure_reported_) return;
  failure_reported_ = true;
  std::cerr << "velmora: cannot save " + storage_->Name() + ": " + reason +
                   "; play goes on without saving\n";
}

}  // namespace velmora
