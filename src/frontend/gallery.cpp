/*
 * Builds a paged browser over the form's picture lists plus four lists it loads itself, and shows
 * one page per tick. The constructor loads the extra pictures and lays every list out into pages
 * of placements, so no page mixes two lists. Each tick checks for a new key press or click,
 * advances the page, and draws the captions, frames and scaled pattern sheets. After the last page
 * it sets Terminated.
 */
#include "frontend/gallery.h"

#include <algorithm>
#include <string>

#include "assets/asset_tables.h"
#include "assets/picture_loading.h"
#include "assets/ship_catalogue.h"

namespace vx {

namespace {

constexpr int kMargin = 8;
constexpr int kHeaderHeight = 34;
constexpr int kCaptionHeight = 14;
constexpr int kPageWidth = 1024, kPageHeight = 768;
constexpr int kSmallestShown = 48;  // tiny pictures are enlarged to at least this

struct Size {
  int width, height;
};

// Pictures shrink to fit below the header and caption but never grow. One whose larger side is
// under 48 is instead enlarged by the integer 48 / side, at most 4. A 20x10 picture gets 2 and
// shows as 40x20; a 10x10 one gets 4 and shows as 40x40.
Size shownSize(const Bitmap& picture) {
  // Zero-sized pictures count as 1 pixel, keeping the divisions defined.
  const int w = std::max(1, picture.width()), h = std::max(1, picture.height());
  double scale = std::min({1.0, double(kPageWidth - 2 * kMargin) / w,
                           double(kPageHeight - kHeaderHeight - kCaptionHeight - 2 * kMargin) / h});
  if (std::max(w, h) < kSmallestShown) scale = std::min(4, kSmallestShown / std::max(w, h));
  return {std::max(1, int(w * scale)), std::max(1, int(h * scale))};
}

std::string caption(const ImageList& list, int index) {
  const PictureItem& item = list[index];
  std::string text = std::to_string(index);
  if (!item.name.empty()) text += " " + item.name;
  text += "  " + std::to_string(item.picture.width()) + "x" + std::to_string(item.picture.height());
  if (item.patternCount() > 1)
    text += "  " + std::to_string(item.patternCount()) + " of " + std::to_string(item.cellWidth()) +
            "x" + std::to_string(item.cellHeight());
  return text;
}

// Every pattern of the item in its place on the scaled sheet.
void drawSheet(const PictureItem& item, Bitmap& dest, const Rect& area) {
  const int count = item.patternCount();
  // sx and sy map sheet pixels onto the scaled area, so each pattern's cell lands where it sits in
  // the sheet.
  const double sx = double(area.width()) / std::max(1, item.picture.width());
  const double sy = double(area.height()) / std::max(1, item.picture.height());
  for (int p = 0; p < count; ++p) {
    const Rect cell = item.patternRect(p);
    item.stretchDraw(dest,
                     {area.left + int(cell.left * sx), area.top + int(cell.top * sy),
                      area.left + int(cell.right * sx), area.top + int(cell.bottom * sy)},
                     p);
  }
}

}  // namespace

Gallery::Gallery(TForm1& form) : form_(form), keysHeld_(std::size_t(Key::Count), false) {
  const auto load = [&form](const std::string& gamePath) {
    return loadGamePicture(form.files, form.shared->pictureFiles, gamePath);
  };
  for (const char* name : assets::kLoadingPictures)
    loading_.add().picture = load(std::string("data\\loading\\") + name);
  // Each map object is loaded in three variants: no suffix, "2" and "3".
  for (const char* name : assets::kMapObjectNames)
    for (const char* zoomSuffix : {"", "2", "3"})
      mapObjects_.add().picture = load(std::string("data\\game\\mapobjects\\") + name + zoomSuffix + ".jpg");
  for (int index = 0; index < kCatalogueSize; ++index) {
    const std::string name(kShipBaseNames[std::size_t(index)]);
    PictureItem& sprite = sprites_.add();
    sprite.picture = load(spritePath(index) + ".bmp");
    sprite.name = name;
    PictureItem& wireframe = wireframes_.add();
    wireframe.picture = load(wireframePath(index) + ".bmp");
    wireframe.name = name;
  }
  for (const ImageList* list : std::initializer_list<const ImageList*>{
           &form.ImageListPanel, &form.ImageListParticles, &form.ImageListPomObr, &form.ImageListZnaky,
           &form.ImageListLogin, &form.ImageListPreviewShips, &sprites_, &wireframes_, &loading_, &mapObjects_})
    paginate(*list);
}

void Gallery::paginate(const ImageList& list) {
  Page page{&list, {}};
  int x = kMargin, y = kHeaderHeight, rowHeight = 0;
  for (int i = 0; i < list.count(); ++i) {
    const Size size = shownSize(list[i].picture);
    // A cell takes at least 150 pixels across, even for a narrower picture.
    const int cellWidth = std::max(size.width, 150);
    if (x + cellWidth > kPageWidth - kMargin) {
      x = kMargin;
      // The next row starts below the row's tallest picture, plus a caption and a margin.
      y += rowHeight + kCaptionHeight + kMargin;
      rowHeight = 0;
    }
    // A new page begins when the picture would cross the bottom, unless the page is still empty,
    // so a picture taller than a page still gets placed.
    if (y + size.height + kCaptionHeight > kPageHeight && !page.placements.empty()) {
      pages_.push_back(std::move(page));
      page = Page{&list, {}};
      x = kMargin;
      y = kHeaderHeight;
    }
    page.placements.push_back({i, {x, y, x + size.width, y + size.height}});
    x += cellWidth + kMargin;
    rowHeight = std::max(rowHeight, size.height);
  }
  if (!page.placements.empty()) pages_.push_back(std::move(page));
}

bool Gallery::pageTurnRequested() {
  bool pressed = form_.LeftClick || form_.RightClick;
  // Clicks are consumed here, so one click turns one page.
  form_.LeftClick = form_.RightClick = 0;
  for (int k = 0; k < int(Key::Count); ++k) {
    const bool down = form_.Input.key(Key(k));
    // Only a key going down counts, so a held key turns one page; keysHeld_ keeps each key's state
    // for the next tick.
    if (down && !keysHeld_[std::size_t(k)]) pressed = true;
    keysHeld_[std::size_t(k)] = down;
  }
  return pressed;
}

void Gallery::drawPage() {
  form_.Draw.fill(colors::black);
  if (pages_.empty()) return;
  const Page& page = pages_[std::size_t(page_)];
  Canvas& canvas = form_.Draw.canvas();
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"haettenschweiler", 16, rgbColor(0, 160, 255), false, false};
  canvas.textOut(kMargin, 6, page.list->name() + "   —   page " + std::to_string(page_ + 1) + " of " +
                                 std::to_string(pages_.size()) + "   (any key or click: next page)");
  canvas.font = {"default", 8, rgbColor(200, 200, 200), false, false};
  canvas.pen = {rgbColor(60, 60, 80), 1};
  for (const Placement& placed : page.placements) {
    const Rect& a = placed.area;
    canvas.rectangle(a.left - 1, a.top - 1, a.right + 1, a.bottom + 1);
    canvas.textOut(a.left, a.bottom + 1, caption(*page.list, placed.item));
  }
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
  // Frames sit one pixel outside each area, so the pictures drawn afterwards onto the surface
  // leave them visible.
  for (const Placement& placed : page.placements)
    drawSheet((*page.list)[placed.item], form_.Draw.surface(), placed.area);
}

void Gallery::tick() {
  // Turning past the last page ends the program without drawing; with no pages, this happens on
  // the first tick.
  if (pageTurnRequested() && ++page_ >= int(pages_.size())) {
    form_.Terminated = true;
    return;
  }
  drawPage();
  form_.Draw.flip();
}

}  // namespace vx
