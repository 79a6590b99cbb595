// The new host's storage for the save file's text: a file, the platform's preferences, its
// local storage. Stored whole or not at all (a file: written beside the old one, then renamed
// over it). Here it only lives in memory, so that the template runs as it stands.
#pragma once

#include "platform/text_storage.h"

namespace velmora {

class TemplateStorage : public MemoryTextStorage {};

}  // namespace velmora
