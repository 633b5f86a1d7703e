/*
 * Renders a string once with Cairo into an 8-bit coverage mask and blends that mask into an Rgb565
 * bitmap in a chosen colour. renderTextMask first replaces malformed UTF-8, converts the text to
 * glyphs, sizes the mask from the glyphs' ink extents plus a one-pixel margin, and paints them
 * into an A8 surface whose rows are copied out without the stride padding. drawTextMask clips the
 * mask's rectangle to the bitmap and blends each row, eight pixels at a time where it can.
 */
#include "platform/text_mask.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/pixel_ops.h"

namespace vx {

namespace {

constexpr FcChar32 kReplacementCharacter = 0xFFFD;

// Rejects code points above U+10FFFF and the surrogates U+D800 to U+DFFF: the mask clears the low
// 11 bits, so 0xDC00 & 0xFFFFF800 gives 0xD800.
bool isScalarValue(FcChar32 c) { return c < 0x110000 && (c & 0xFFFFF800) != 0xD800; }

// The glyphs' inked box, one pixel wider on each side for antialiasing,
// relative to the text cell's top-left corner.
TextMask maskBox(const cairo_text_extents_t& ink, int ascent) {
  TextMask mask;
  mask.advance = int(std::lround(ink.x_advance));
  if (ink.width <= 0 || ink.height <= 0) return mask;  // blanks only
  // With x_bearing 0.3 and width 10.2, left is -1 and width is ceil(10.5) + 1 - (-1) = 13.
  mask.left = int(std::floor(ink.x_bearing)) - 1;
  mask.top = int(std::floor(ascent + ink.y_bearing)) - 1;
  mask.width = int(std::ceil(ink.x_bearing + ink.width)) + 1 - mask.left;
  mask.height = int(std::ceil(ascent + ink.y_bearing + ink.height)) + 1 - mask.top;
  return mask;
}

void paintGlyphs(TextMask& mask, const SizedFont& font, const cairo_glyph_t* glyphs, int count) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, mask.width, mask.height);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -mask.left, font.ascent - mask.top);  // whole pixels: hinting holds
  cairo_set_scaled_font(cr, font.font);
  cairo_show_glyphs(cr, glyphs, count);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // On failure coverage stays empty and the size is zeroed below, so drawTextMask then draws
  // nothing.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    mask.coverage.resize(std::size_t(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y)
      std::memcpy(&mask.coverage[std::size_t(y) * mask.width], data + std::size_t(y) * stride,
                  std::size_t(mask.width));
  }
  cairo_surface_destroy(surface);
  if (mask.coverage.empty()) mask.width = mask.height = 0;
}

// Each pixel of the run blended towards the colour by its coverage, eight at
// a time; coverage 0 leaves a pixel as it was.
void blendCoverRun(Rgb565* out, const std::uint8_t* cover, int count, Rgb565 colour) {
  using Cover8 = std::uint8_t __attribute__((vector_size(8)));
  // Adding the scalar broadcasts the colour into all eight lanes.
  const Pixels8 ink = Pixels8{} + colour;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    Cover8 coverage;
    std::memcpy(&coverage, cover + i, sizeof coverage);
    storePixels8(out + i, blend565(ink, loadPixels8(out + i), __builtin_convertvector(coverage, Pixels8)));
  }
  // The remainder, fewer than eight pixels, is done one at a time.
  for (; i < count; ++i)
    if (cover[i]) out[i] = blend565(colour, out[i], cover[i]);
}

}  // namespace

std::string validUtf8(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
  for (std::size_t at = 0; at < text.size();) {
    FcChar32 c = 0;
    // The length is capped at the bytes left so the decoder never reads past the end.
    const int used = FcUtf8ToUcs4(bytes + at, &c, int(std::min<std::size_t>(text.size() - at, FC_UTF8_MAX_LEN)));
    if (used <= 0 || !isScalarValue(c)) c = kReplacementCharacter;
    FcChar8 encoded[FC_UTF8_MAX_LEN];
    clean.append(reinterpret_cast<const char*>(encoded), std::size_t(FcUcs4ToUtf8(c, encoded)));
    // A decoded surrogate or an out-of-range value skips its whole sequence for one U+FFFD; a
    // failed decode steps one byte, so the loop always advances.
    at += std::size_t(std::max(used, 1));
  }
  return clean;
}

TextMask renderTextMask(const SizedFont& font, std::string_view utf8) {
  const std::string text = validUtf8(utf8);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  // Empty text, or text Cairo cannot convert, yields an empty mask with advance 0.
  if (text.empty() || cairo_scaled_font_text_to_glyphs(font.font, 0, 0, text.data(), int(text.size()), &glyphs,
                                                       &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
    return {};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font.font, glyphs, count, &ink);
  TextMask mask = maskBox(ink, font.ascent);
  // Width 0 means blanks only; the glyphs are freed in either case.
  if (mask.width > 0) paintGlyphs(mask, font, glyphs, count);
  cairo_glyph_free(glyphs);
  return mask;
}

void drawTextMask(Bitmap& dest, int x, int y, const TextMask& mask, Rgb565 colour) {
  const Rect area{x + mask.left, y + mask.top, x + mask.left + mask.width, y + mask.top + mask.height};
  const Rect clip = intersection(area, bounds(dest));
  if (clip.empty()) return;
  for (int row = clip.top; row < clip.bottom; ++row) {
    // The mask row is entered at the clipped offset: with area.left at -3 and clip.left at 0,
    // reading starts at mask column 3.
    const std::uint8_t* cover =
        &mask.coverage[std::size_t(row - area.top) * mask.width + std::size_t(clip.left - area.left)];
    blendCoverRun(dest.row(row) + clip.left, cover, clip.width(), colour);
  }
}

}  // namespace vx
