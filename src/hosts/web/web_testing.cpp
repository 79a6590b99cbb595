// The browser host's test hooks: the state of a run as JSON, which the browser tests read
// through velmora_inspect (and anyone curious, from the page's console), or only a few of its
// figures through velmora_peek.
#include <string>
#include <string_view>

#include "hosts/web/web_session.h"
#include "platform/numbers.h"

namespace velmora {

namespace {

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  out += '"';
}

}  // namespace

void WebSession::AppendScreen(std::string& out) const {
  out += "{\"screen\":";
  const Screen* screen = game_.engine.screen();
  AppendQuoted(out, screen != nullptr ? screen->name : "");
  out += ",\"frames\":" + std::to_string(frames_);
  out += ",\"advert\":";
  out += adverts_.Showing() ? "true" : "false";
  // Every picture and sound worth readying is ready: a screen opened now paints none afresh.
  out += ",\"ready\":";
  out += ready_ ? "true" : "false";
}

std::string WebSession::Inspect() {
  std::string out;
  AppendScreen(out);
  out += ",\"saving\":";
  out += ini_.Saving() ? "true" : "false";
  out += ",\"setAside\":";
  out += ini_.SetAsideAtStart() ? "true" : "false";
  // Where the screen stands in the viewport: CSS pixels = screen pixels x scale + corner; the
  // objects' boxes are where they show, on a table cut into pieces too.
  const Insets& in = view_.insets;
  out += ",\"view\":{\"width\":" + ExactText(view_.width) +
         ",\"height\":" + ExactText(view_.height) + ",\"scale\":" + ExactText(view_.scale) +
         ",\"left\":" + ExactText(view_.left) + ",\"top\":" + ExactText(view_.top) +
         ",\"cut\":" + (view_.Cut() ? "true" : "false") + ",\"insets\":[" + ExactText(in.top) +
         ',' + ExactText(in.right) + ',' + ExactText(in.bottom) + ',' + ExactText(in.left) + "]}";
  const Box close = adverts_.CloseBox();
  out += ",\"advertClose\":[" + ExactText(close.left) + ',' + ExactText(close.top) + ',' +
         ExactText(close.right) + ',' + ExactText(close.bottom) + ']';
  out += ",\"fields\":{";
  GlobalState& state = game_.state;
  bool first = true;
  for (std::string_view name : FieldNames()) {
    if (!first) out += ',';
    first = false;
    AppendQuoted(out, name);
    out += ':' + ExactText(*FindField(state, name));
  }
  out += "},\"z\":[";
  for (std::size_t slot = 1; slot < state.z.size(); ++slot) {
    if (slot > 1) out += ',';
    out += ExactText(state.z[slot]);
  }
  out += "],\"objects\":[";
  first = true;
  game_.engine.ForEach([&](const Object& o) {
    if (!first) out += ',';
    first = false;
    const Box box = view_.Shown(o.GetBox());
    out += "{\"name\":";
    AppendQuoted(out, o.name);
    out += ",\"box\":[" + ExactText(box.left) + ',' + ExactText(box.top) + ',' +
           ExactText(box.right) + ',' + ExactText(box.bottom) +
           "],\"frame\":" + std::to_string(o.ShownFrame()) +
           ",\"suspended\":" + (o.suspended() ? "true" : "false") +
           ",\"taps\":" + (o.takesTaps ? "true" : "false") + '}';
  });
  out += "]}";
  return out;
}

std::string WebSession::Peek(std::string_view fields) {
  std::string out;
  AppendScreen(out);
  out += ",\"fields\":{";
  bool first = true;
  while (!fields.empty()) {
    const std::size_t comma = fields.find(',');
    const std::string_view name = fields.substr(0, comma);
    fields.remove_prefix(comma == std::string_view::npos ? fields.size() : comma + 1);
    const double* value = FindField(game_.state, name);
    if (value == nullptr) continue;
    if (!first) out += ',';
    first = false;
    AppendQuoted(out, name);
    out += ':' + ExactText(*value);
  }
  out += "},\"objects\":[";
  first = true;
  game_.engine.ForEach([&](const Object& o) {
    if (!first) out += ',';
    first = false;
    AppendQuoted(out, o.name);
  });
  out += "]}";
  return out;
}

}  // namespace velmora
