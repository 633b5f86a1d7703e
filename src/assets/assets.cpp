/*
 * Fills the form's image lists from the game's data files. The tables in asset_tables decide which
 * file goes to which list, in what order and with what pattern grid, and each loaded picture
 * becomes a new item at the end of its list, so call order fixes item indices. nactizesoub adds
 * ".bmp" and picks the list by code; the loading-picture and map-object loaders append to their
 * own lists directly. For a battle, nactimlhoviny chooses and places the map objects, then loads
 * three pictures per present kind, and smazmlhoviny removes that many from the front of
 * ImageListNebulae.
 */
#include "assets/assets.h"

#include <cmath>
#include <string>

#include "assets/asset_tables.h"
#include "assets/picture_loading.h"
#include "assets/ship_catalogue.h"

namespace vx {

namespace {

// Any code outside the enum's first seven values, kPanel included, lands in ImageListPanel.
ImageList& listByCode(TForm1& form, int listCode) {
  switch (listCode) {
    case kZnaky: return form.ImageListZnaky;
    case kPreviewShips: return form.ImageListPreviewShips;
    case kPomObr: return form.ImageListPomObr;
    case kShips: return form.ImageListShips;
    case kWireframes: return form.ImageListWireframes;
    case kLogin: return form.ImageListLogin;
    case kParticles: return form.ImageListParticles;
    default: return form.ImageListPanel;
  }
}

// Loads first, then appends, so a missing file leaves the list unchanged.
PictureItem& appendPicture(TForm1& form, ImageList& list, const std::string& gamePath) {
  Bitmap picture = loadGamePicture(form.files, form.shared->pictureFiles, gamePath);
  PictureItem& item = list.add();
  item.picture = std::move(picture);
  return item;
}

void loadParticles(TForm1& form) {
  for (const auto& file : assets::kParticleFiles) {
    PictureItem& item =
        nactizesoub(form, std::string("\\data\\game\\effects\\") + file.name, kParticles);
    // A pattern width of 0 keeps the whole picture as one pattern, as the table marks it.
    item.patternWidth = file.patternWidth;
    item.patternHeight = file.patternHeight;
  }
}

void loadPanelPictures(TForm1& form) {
  for (const auto& file : assets::kPanelFiles) {
    PictureItem& item = nactizesoub(form, file.path, kPanel);
    item.transparent = file.transparent;
    item.patternHeight = file.patternHeight;
  }
}

void loadLoginFrame(TForm1& form) {
  for (const auto& piece : assets::kLoginPieces)
    nactizesoub(form, std::string("\\data\\menu\\orvis\\") + piece.name, kLogin);
}

constexpr double kAbsent = 50000;

// A new map object keeps 2000 map units from every other kind's position
// (absent kinds wait far away); exactly on top of one does not count.
bool tooClose(const TForm1& form, int kind, double x, double y) {
  // Unplaced and absent kinds still sit at kAbsent on both axes, so they only block points near
  // that far corner.
  for (int other = 1; other <= assets::kMapObjectKinds; ++other) {
    if (other == kind) continue;
    const double d = std::hypot(x - form.MapObjectX[other], y - form.MapObjectY[other]);
    if (d > 0 && d < 2000) return true;
  }
  return false;
}

void placeMapObjects(TForm1& form) {
  form.MapObjectPresent.fill(0);
  form.MapObjectX.fill(kAbsent);
  form.MapObjectY.fill(kAbsent);
  form.MapObjectCount = byte(form.random(6));
  for (int n = 1; n <= form.MapObjectCount; ++n) {
    // A kind already taken moves on to the next one, wrapping 21 back to 1, until a free kind is
    // found.
    int kind = form.random(assets::kMapObjectKinds) + 1;
    while (form.MapObjectPresent[kind]) kind = kind % assets::kMapObjectKinds + 1;
    form.MapObjectPresent[kind] = 1;
    form.MapObjectOrder[n] = byte(kind);
    double x, y;
    do {
      x = form.random(7000) - 3500;
      y = form.random(7000) - 3500;
    } while (tooClose(form, kind, x, y));
    form.MapObjectX[kind] = x;
    form.MapObjectY[kind] = y;
  }
  // Bubble sort of MapObjectOrder[1..count] into ascending kind, the same order
  // loadMapObjectPictures appends in; for example 7, 3, 12 becomes 3, 7, 12.
  for (int pass = 1; pass < form.MapObjectCount; ++pass)
    for (int n = 1; n + pass <= form.MapObjectCount; ++n)
      if (form.MapObjectOrder[n] > form.MapObjectOrder[n + 1])
        std::swap(form.MapObjectOrder[n], form.MapObjectOrder[n + 1]);
}

void loadMapObjectPictures(TForm1& form) {
  form.MapObjectImageCount = 0;
  for (int kind = 1; kind <= assets::kMapObjectKinds; ++kind) {
    if (!form.MapObjectPresent[kind]) continue;
    const std::string base = std::string("data\\game\\mapobjects\\") + assets::kMapObjectNames[kind - 1];
    for (const char* zoomSuffix : {"", "2", "3"})
      appendPicture(form, form.ImageListNebulae, base + zoomSuffix + ".jpg");
    // The count grows by three per kind, the number smazmlhoviny later removes.
    form.MapObjectImageCount = byte(form.MapObjectImageCount + 3);
  }
}

}  // namespace

PictureItem& nactizesoub(TForm1& form, std::string_view name, int listCode) {
  return appendPicture(form, listByCode(form, listCode), std::string(name) + ".bmp");
}

void loadPermanentPictures(TForm1& form) {
  loadParticles(form);
  loadPanelPictures(form);
  loadLoginFrame(form);
}

void loadMenuPictures(TForm1& form) {
  for (int i = 1; i <= assets::kEmblemCount; ++i)
    nactizesoub(form, "\\data\\menu\\znak" + std::to_string(i), kZnaky);
  for (const char* name : assets::kMenuPictures)
    nactizesoub(form, std::string("\\data\\menu\\orvis\\") + name, kPomObr);
  for (int index = 0; index < kCatalogueSize; ++index) nactizesoub(form, previewPath(index), kPreviewShips);
}

void nactiloading(TForm1& form, int n) {
  if (n < 0 || n >= int(assets::kLoadingPictures.size())) {
    // An empty item is still appended, so every call adds exactly one item to the list.
    form.ImageListLoading.add();
    return;
  }
  appendPicture(form, form.ImageListLoading,
                std::string("data\\loading\\") + assets::kLoadingPictures[std::size_t(n)]);
}

void nactimlhoviny(TForm1& form) {
  placeMapObjects(form);
  loadMapObjectPictures(form);
}

void smazmlhoviny(TForm1& form) {
  // Removes from index 0, so the map-object pictures are taken to be the first items of
  // ImageListNebulae; stops early if the list runs empty.
  for (int i = 0; i < form.MapObjectImageCount && form.ImageListNebulae.count() > 0; ++i)
    form.ImageListNebulae.remove(0);
  // Nothing refers to the removed pictures any more.
  form.MapObjectImageCount = 0;
}

}  // namespace vx
