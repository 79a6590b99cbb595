/*
 * Counts the shapes and pictures of a frame and keeps its texts, and with a log set also writes
 * each primitive as lines of text into one string. BeginFrame empties all of these, so after
 * EndFrame they can be read until the next frame begins. The count of painted frames runs on.
 */
#include "hosts/headless/headless_painter.h"

#include <cstdio>

namespace velmora {

void HeadlessPainter::BeginFrame() {
  texts.clear();
  shapes = 0;
  pictures = 0;
  current_.clear();
}

// The string is copied, not emptied: a second EndFrame without a BeginFrame logs the same
// primitives again, with those added since.
void HeadlessPainter::EndFrame() {
  ++painted;
  if (log != nullptr) log->push_back({clock == nullptr ? 0 : clock->now(), current_});
}

void HeadlessPainter::Note(const char* kind, std::initializer_list<double> numbers) {
  if (log == nullptr) return;
  current_ += kind;
  char number[32];
  for (double n : numbers) {
    // Seventeen significant digits tell any two different doubles apart, so frames that differ in
    // the last bit differ in the log: 0.1 reads 0.10000000000000001.
    std::snprintf(number, sizeof number, " %.17g", n);
    current_ += number;
  }
  current_ += '\n';
}

void HeadlessPainter::FillRoundRect(double x, double y, double w, double h, double radius, Colour c,
                                    double alpha) {
  ++shapes;
  Note("fill", {x, y, w, h, radius, static_cast<double>(c), alpha});
}

void HeadlessPainter::StrokeRoundRect(double x, double y, double w, double h, double radius,
                                      double width, Colour c, double alpha) {
  ++shapes;
  Note("stroke", {x, y, w, h, radius, width, static_cast<double>(c), alpha});
}

void HeadlessPainter::FillCircle(double cx, double cy, double r, Colour c, double alpha) {
  ++shapes;
  Note("circle", {cx, cy, r, static_cast<double>(c), alpha});
}

void HeadlessPainter::FillPolygon(const Point* points, int count, Colour c, double alpha) {
  ++shapes;
  Note("polygon", {static_cast<double>(count), static_cast<double>(c), alpha});
  for (int i = 0; i < count; ++i) Note(" point", {points[i].x, points[i].y});
}

void HeadlessPainter::VerticalGradient(double x, double y, double w, double h, Colour top,
                                       Colour bottom) {
  ++shapes;
  Note("gradient", {x, y, w, h, static_cast<double>(top), static_cast<double>(bottom)});
}

void HeadlessPainter::Text(int font, Colour c, double x, double y, std::string_view text) {
  texts.push_back({x, y, font, c, std::string(text)});
  Note("text", {static_cast<double>(font), static_cast<double>(c), x, y});
  // Note checks the log only for itself, so the text needs its own check.
  if (log != nullptr) current_.append(text).append("\n");
}

void HeadlessPainter::FittedText(int font, Colour c, double x, double y, std::string_view text,
                                 double width) {
  Text(font, c, x, y, text);
  // Text has just added this entry, so the last one is the one to mark.
  texts.back().fit = width;
}

void HeadlessPainter::Picture(int picture, int frame, double x, double y) {
  ++pictures;
  Note("picture", {static_cast<double>(picture), static_cast<double>(frame), x, y});
}

}  // namespace velmora
