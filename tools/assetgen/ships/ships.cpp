/*
 * Generates every ship class's assets: definition and description texts, sprite, wireframe and
 * preview bitmaps, the shared mount table and the faction texts. Authored ships are read and
 * checked, and each is then turned into a ShipClass holding its hull shape and the mount layout
 * placed on that shape. A class may borrow another entry's sprite or wireframe, as pictureSource
 * says. Only the owning entry paints that picture, and borrowers build their previews and mount
 * marks from the owner's picture. ShipClass keeps a pointer to its authored ship, so the authored
 * list must outlive the classes.
 */
#include <map>
#include <stdexcept>
#include <string>

#include "assetgen/generators.h"
#include "assetgen/ships/authored_ship.h"
#include "assetgen/ships/authored_ship_checks.h"
#include "assetgen/ships/hull.h"
#include "assetgen/ships/ship_definition_writer.h"
#include "assetgen/ships/ship_layout.h"
#include "assetgen/ships/ship_names.h"
#include "assetgen/ships/ship_texts.h"
#include "assetgen/ships/ship_wireframe.h"
#include "assets/ship_catalogue.h"

namespace vx::assetgen {

namespace {

using namespace ships;

constexpr int kPreviewWidth = 70, kPreviewHeight = 50;

struct ShipClass {
  const AuthoredShip* authored;
  HullShape shape;
  ShipLayout layout;
};

ShipClass designClass(const AuthoredShip& authored) {
  // The layout is derived from the shape, so the shape is built first and both are then moved into
  // the result.
  HullShape shape = hullDesign(authored.design).shape(authored.length);
  ShipLayout layout = layoutShip(authored, shape);
  return {&authored, std::move(shape), std::move(layout)};
}

art::ArtImage paintSprite(const ShipClass& ship) {
  art::ArtImage sprite(ship.shape.width, ship.shape.height);
  hullDesign(ship.authored->design).paint(sprite, ship.shape, ship.layout.plan());
  return sprite;
}

// The sprite shrunk into the menu strip's frame, keeping its proportions.
art::ArtImage paintPreview(art::ArtImage& sprite) {
  art::ArtImage preview(kPreviewWidth, kPreviewHeight);
  cairo_t* cr = preview.cr();
  // The scale is capped at 1 so small sprites are never enlarged, and it leaves 2 pixels on each
  // side. A 132 by 60 sprite gets min(1, 66/132, 46/60) = 0.5 and is drawn 66 by 30 at offset (2,
  // 10).
  const double scale = std::min({1.0, (kPreviewWidth - 4.0) / sprite.width(), (kPreviewHeight - 4.0) / sprite.height()});
  cairo_translate(cr, (kPreviewWidth - sprite.width() * scale) / 2, (kPreviewHeight - sprite.height() * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, sprite.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  return preview;
}

void writeClassFiles(AssetOutput& out, const ShipClass& ship) {
  const AuthoredShip& authored = *ship.authored;
  out.text(AssetOutput::dataPath(definitionPath(authored.index)),
           definitionLines(authored, ship.layout, shipNames(authored)));
  out.text(AssetOutput::dataPath(descriptionPath(authored.index)), descriptionLines(authored, ship.layout));
}

void writeFactionTexts(AssetOutput& out) {
  // Each faction's content text at factions/<name>.txt becomes menu/<name>/<name>.txt.
  static constexpr const char* kFactions[] = {"concord", "kharesh", "velmari", "torvane", "synthex", "primacy"};
  for (const char* faction : kFactions)
    out.text(std::string("menu/") + faction + "/" + faction + ".txt",
             factionLines(out.contentDir() / "factions" / (std::string(faction) + ".txt")));
}

}  // namespace

void generateShips(AssetOutput& out) {
  const std::vector<AuthoredShip> authoredShips = readAuthoredShips(out.contentDir() / "ships");
  // The checks run before any class is designed or any file is written.
  checkAuthoredShips(authoredShips);
  std::vector<ShipClass> classes;
  for (const AuthoredShip& authored : authoredShips) classes.push_back(designClass(authored));

  std::map<int, art::ArtImage> sprites;  // by catalogue index of the picture's owner
  std::vector<std::string> mountTable;
  for (const ShipClass& ship : classes) {
    const int index = ship.authored->index;
    writeClassFiles(out, ship);
    const PictureSource source = pictureSource(index);
    // Only the owner paints and writes a sprite; the map keeps it for the previews of every class
    // that borrows it.
    if (source.sprite == index) {
      auto [sprite, added] = sprites.emplace(index, paintSprite(ship));
      out.bmp(AssetOutput::dataPath(spritePath(index), ".bmp"), sprite->second);
    }
    // classes is indexed by catalogue number here, which relies on the list being in catalogue
    // order. The transform comes from the owner's shape, so a borrower's marks use the same fit as
    // the picture.
    const ShipClass& framed = classes[std::size_t(source.wireframe)];
    const WireframeTransform transform = wireframeTransform(framed.shape);
    if (source.wireframe == index) {
      art::ArtImage wireframe = paintWireframe(ship.shape, ship.layout, transform);
      out.bmp(AssetOutput::dataPath(wireframePath(index), ".bmp"), wireframe);
    }
    // The panel marks follow the wireframe the player sees.
    const ShipLayout framedLayout = layoutShip(*ship.authored, framed.shape);
    for (auto& line : mountMarkLines(*ship.authored, framedLayout, transform)) mountTable.push_back(std::move(line));
  }
  // Previews wait for the first loop to finish, so every owner's sprite is painted before any
  // preview looks it up, whatever the order of owners and borrowers; sprites.at throws on a sprite
  // that no owner painted.
  for (const ShipClass& ship : classes) {
    art::ArtImage preview = paintPreview(sprites.at(pictureSource(ship.authored->index).sprite));
    out.bmp(AssetOutput::dataPath(previewPath(ship.authored->index), ".bmp"), preview);
  }
  // The mount table holds the blocks of all classes in list order and is written once.
  out.text("game/interface/mounts.txt", mountTable);
  writeFactionTexts(out);
}

}  // namespace vx::assetgen
