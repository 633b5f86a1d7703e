/*
 * Maps the game's font names, sizes and styles to Cairo scaled fonts, choosing families through
 * fontconfig. Faces are cached by a style key that packs the choice index with bold and italic
 * bits. Sized fonts are cached by that key with the pixel size above it. Both caches live until
 * the FontFaces is destroyed, so the returned references and faces stay valid that long.
 */
#include "platform/font_faces.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace vx {

namespace {

// Links a game font name to a fontconfig family; alwaysBold forces the heavy weight whatever the
// CanvasFont asks for.
struct FaceChoice {
  std::string_view gameName;
  const char* family;
  bool alwaysBold;
};

// The first entry is the default face, used for names we do not know.
constexpr std::array kFaceChoices{
    FaceChoice{"default", "DejaVu Sans", false},
    FaceChoice{"haettenschweiler", "DejaVu Sans Condensed", true},  // a condensed heavy display face
    FaceChoice{"timesnewroman", "DejaVu Serif", false},
};

constexpr int kDefaultPoints = 8;
// Sizes below this fall back to kDefaultPoints, so a size of 0 or 5 draws as 8 points.
constexpr int kSmallestLegiblePoints = 6;
// Rendered text is cached as masks; this keeps a wild size from asking for huge ones.
constexpr int kLargestPixels = 400;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// An unknown name picks index 0, the default face.
std::uint32_t choiceIndex(std::string_view name) {
  for (std::size_t i = 0; i < kFaceChoices.size(); ++i)
    if (sameIgnoringCase(name, kFaceChoices[i].gameName)) return std::uint32_t(i);
  return 0;
}

cairo_font_face_t* matchFace(const FaceChoice& choice, bool bold, bool italic) {
  const bool heavy = bold || choice.alwaysBold;
  FcPattern* wanted = FcPatternCreate();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(choice.family));
  FcPatternAddInteger(wanted, FC_WEIGHT, heavy ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Fills in the configured and default properties that FcFontMatch needs before it can choose a
  // font.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (!match)  // no fonts installed at all: Cairo's own fallback still draws something
    return cairo_toy_font_face_create("sans-serif", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                      heavy ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  // The Cairo face keeps its own reference to the match, so ours is dropped here.
  FcPatternDestroy(match);
  return face;
}

}  // namespace

// Clamping before the multiply keeps a huge point size from overflowing. For example, 12 points
// gives (1152 + 36) / 72 = 16 pixels, 8 points gives 804 / 72 = 11, and 400 points gives 533,
// which is cut to 400.
int fontPixelSize(int points) {
  if (points < kSmallestLegiblePoints) points = kDefaultPoints;
  const int pixels = (std::min(points, kLargestPixels) * 96 + 36) / 72;  // rounded, as GDI
  return std::min(pixels, kLargestPixels);
}

FontFaces::FontFaces() : options_(cairo_font_options_create()) {
  cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_SLIGHT);
  // Whole-pixel advances keep text widths stable wherever a string is drawn.
  cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_ON);
}

FontFaces::~FontFaces() {
  for (auto& [key, sized] : sized_) cairo_scaled_font_destroy(sized.font);
  for (auto& [key, face] : faces_) cairo_font_face_destroy(face);
  cairo_font_options_destroy(options_);
}

cairo_font_face_t* FontFaces::face(std::uint32_t styleKey) {
  auto found = faces_.find(styleKey);
  if (found == faces_.end()) {
    // Bits 2 and up index kFaceChoices, bit 1 is bold and bit 0 is italic, as packed in get.
    const FaceChoice& choice = kFaceChoices[styleKey >> 2];
    found = faces_.emplace(styleKey, matchFace(choice, styleKey & 2, styleKey & 1)).first;
  }
  return found->second;
}

const SizedFont& FontFaces::get(const CanvasFont& font) {
  const std::uint32_t styleKey = choiceIndex(font.name) << 2 | std::uint32_t(font.bold) << 1 |
                                 std::uint32_t(font.italic);
  const int pixels = fontPixelSize(font.size);
  // The style key is at most 11, so it fits in the low eight bits below the pixel size.
  const std::uint32_t key = std::uint32_t(pixels) << 8 | styleKey;
  auto found = sized_.find(key);
  if (found != sized_.end()) return found->second;

  cairo_matrix_t scale, identity;
  // The font matrix sets the em size in pixels; the identity device matrix leaves it unscaled.
  cairo_matrix_init_scale(&scale, pixels, pixels);
  cairo_matrix_init_identity(&identity);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face(styleKey), &scale, &identity, options_);
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(scaled, &extents);
  const SizedFont sized{scaled, key, int(std::lround(extents.ascent)), int(std::lround(extents.descent))};
  return sized_.emplace(key, sized).first->second;
}

}  // namespace vx
