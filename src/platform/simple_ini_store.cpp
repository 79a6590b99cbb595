/*
 * Keeps the save as parsed text in memory, which Read and Write work on, and touches the storage
 * only in the first Open and in a Close that follows a Write. Load decides for the whole run
 * whether storing is allowed: once keep_stored_ is set, Close only reports the reason and leaves
 * the stored text alone.
 */
#include "platform/simple_ini_store.h"

#include <iostream>

#include "platform/numbers.h"

namespace velmora {

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

SimpleIniStore::SimpleIniStore(std::unique_ptr<TextStorage> storage)
    : storage_(std::move(storage)) {}

SimpleIniStore::~SimpleIniStore() = default;

void SimpleIniStore::Open() {
  written_ = false;
  if (!loaded_) Load();
}

void SimpleIniStore::Load() {
  // Set before reading, so a failed load is not tried again by later Opens.
  loaded_ = true;
  std::string bytes;
  std::string error;
  TextStorage::Loaded loaded = storage_->Load(bytes, error);
  // A read that fails once (a busy device, a file briefly away) is tried again before the
  // run gives up on it.
  if (loaded != TextStorage::Loaded::kText) {
    // An empty storage is asked twice as well, since kNothing also gets here.
    bytes.clear();
    error.clear();
    loaded = storage_->Load(bytes, error);
  }
  if (loaded == TextStorage::Loaded::kNothing) return;
  if (loaded == TextStorage::Loaded::kUnreadable) {
    keep_stored_ = true;
    saving_ = false;
    keep_reason_ = "it could not be read (" + error + "), so it is left as it is";
    return;
  }
  text_ = IniText::Parse(DecodeStoredText(bytes));
  // Blank text holds nothing worth keeping, so it counts as a new save and is not set aside.
  if (text_.HasFigure() || IsBlank(bytes)) return;
  // Nothing of the game's can be read from it: kept under another name, never lost.
  text_ = IniText{};
  // If no copy can be kept, storing would destroy the only one, so saving stays off.
  if (!storage_->SetAside(set_aside_, error)) {
    set_aside_.clear();
    keep_stored_ = true;
    saving_ = false;
    keep_reason_ = "nothing in it could be read and it could not be set aside (" + error + ")";
    return;
  }
  std::cerr << "velmora: nothing could be read from " + storage_->Name() + "; it is kept as " +
                   set_aside_ + " and a new save is started\n";
}

double SimpleIniStore::Read(std::string_view section, std::string_view key) {
  const std::string* value = text_.Find(section, key);
  if (value == nullptr) return 0;
  const std::optional<double> number = ParseNumber(*value);
  // A missing key or an empty value reads as a plain 0; only text that is no number, such as
  // "abc", raises the flag.
  if (!number && !value->empty()) figure_unreadable_ = true;
  return number.value_or(0);
}

void SimpleIniStore::Write(std::string_view section, std::string_view key, double value) {
  text_.Set(section, key, ExactText(value));
  written_ = true;
}

void SimpleIniStore::Close() {
  if (!written_) return;
  written_ = false;
  if (keep_stored_) {
    Report(keep_reason_);
    return;
  }
  std::string error;
  // After a failure the figures stay in text_, and the next Close that follows a Write stores them
  // all.
  if (!storage_->Store(text_.Text(), error)) {
    saving_ = false;
    Report(error);
    return;
  }
  saving_ = true;
  failure_reported_ = false;
}

void SimpleIniStore::Report(const std::string& reason) {
  if (failure_reported_) return;
  failure_reported_ = true;
  std::cerr << "velmora: cannot save " + storage_->Name() + ": " + reason +
                   "; play goes on without saving\n";
}

}  // namespace velmora
