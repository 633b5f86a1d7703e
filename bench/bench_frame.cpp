// What one busy battle frame costs to compose on the back surface: stars,
// turned ship sprites, half-transparent smoke, projectiles, text and thick
// vector shapes, all with synthesised pictures.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/image_list.h"

namespace vx {
namespace {

// The back surface size; placements may fall up to 40 units past any edge, so some sprites are
// drawn partly off screen.
constexpr int kScreenWidth = 1024, kScreenHeight = 768;
// The smoke strip holds 17 frames side by side, each 32 x 32, so its bitmap is 544 x 32 and a
// frame is chosen by pattern index.
constexpr int kSmokeFrames = 17, kSmokeSide = 32;

// A grey hull with a coloured stripe and a bright bow, pointing +x, on black.
PictureItem shipPicture() {
  PictureItem ship;
  ship.picture = Bitmap(128, 64);
  Canvas canvas(ship.picture);
  canvas.pen = {rgbColor(90, 90, 110), 2};
  canvas.brush = {rgbColor(150, 150, 170), BrushStyle::Solid};
  // The outline narrows to a point at (124, 32), the middle of the right edge, so the bow points
  // along +x.
  const Point hull[] = {{4, 10}, {90, 8}, {124, 32}, {90, 56}, {4, 54}};
  canvas.polygon(hull);
  canvas.brush.color = rgbColor(40, 120, 220);
  canvas.rectangle(10, 28, 100, 36);
  canvas.brush.color = rgbColor(255, 230, 160);
  canvas.ellipse(96, 26, 110, 38);
  canvas.release();
  return ship;
}

// Soft grey discs shrinking over the animation, one 32 x 32 pattern a frame.
PictureItem smokePicture() {
  PictureItem smoke;
  smoke.picture = Bitmap(kSmokeFrames * kSmokeSide, kSmokeSide);
  smoke.patternWidth = kSmokeSide;
  for (int frame = 0; frame < kSmokeFrames; ++frame) {
    // The radius shrinks 0.6 a frame: frame 0 is 15, frame 16 is 15 - 9.6 = 5.4, so even the last
    // frame still has a disc.
    const double radius = 15.0 - frame * 0.6;
    for (int y = 0; y < kSmokeSide; ++y)
      for (int x = 0; x < kSmokeSide; ++x) {
        // Distance from the pixel centre to the square's centre at (16, 16); pixels at or beyond
        // the radius are left as the bitmap was created.
        const double d = std::hypot(x + 0.5 - kSmokeSide / 2.0, y + 0.5 - kSmokeSide / 2.0);
        if (d >= radius) continue;
        // Brightness falls linearly from 200 at the centre towards 60 at the rim; at d = radius /
        // 2 it is 60 + 70 = 130, and blue gets 10 more.
        const int shade = int(60 + 140 * (1 - d / radius));
        smoke.picture.at(frame * kSmokeSide + x, y) = rgb565(shade, shade, shade + 10);
      }
  }
  return smoke;
}

PictureItem projectilePicture() {
  PictureItem shot;
  // A 12 x 4 orange-yellow bar whose two middle rows, from x = 2 to 10, are overwritten with a
  // paler core.
  shot.picture = Bitmap(12, 4, rgb565(255, 200, 40));
  for (int x = 2; x < 11; ++x) shot.picture.at(x, 1) = shot.picture.at(x, 2) = rgb565(255, 255, 230);
  return shot;
}

struct Placement {
  int x, y, size, angle, pattern;
};

struct Label {
  Point at;
  std::string text;
  bool display;  // the condensed display face, else the small default face
  bool solid;
};

struct Shape {
  Point a, b;
  int width;
  bool arc;
};

class BattleScene {
 public:
  BattleScene() {
    // A fixed seed gives every scene the same layout, so each run times the same work.
    std::mt19937 random(20240611);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto place = [&](int size, int pattern) {
      return Placement{pick(-40, kScreenWidth + 40), pick(-40, kScreenHeight + 40), size, pick(-300, 300), pattern};
    };
    // Coordinates stop two short of the edges so the 2 x 2 stars drawn at x + 1 and y + 1 stay
    // inside the surface.
    for (int i = 0; i < 400; ++i) stars_.push_back({pick(0, kScreenWidth - 2), pick(0, kScreenHeight - 2)});
    for (int i = 0; i < 10; ++i) ships_.push_back(place(40 + i * 20, 0));
    for (int i = 0; i < 480; ++i) puffs_.push_back(place(pick(8, 32), pick(0, kSmokeFrames - 1)));
    for (int i = 0; i < 100; ++i) shots_.push_back(place(pick(8, 14), 0));
    // Even-numbered labels use the display face and every fourth one gets a solid background.
    for (int i = 0; i < 60; ++i)
      labels_.push_back({{pick(0, kScreenWidth - 150), pick(0, kScreenHeight - 20)},
                         "Frigate " + std::to_string(i) + "  hull " + std::to_string(pick(10, 99)) + "%",
                         i % 2 == 0, i % 4 == 0});
    // Odd-numbered shapes are arcs and the rest are lines, with pen widths from 2 to 4.
    for (int i = 0; i < 50; ++i)
      shapes_.push_back({{pick(0, kScreenWidth), pick(0, kScreenHeight)},
                         {pick(0, kScreenWidth), pick(0, kScreenHeight)}, pick(2, 4), i % 2 == 1});
  }

  Bitmap& surface() { return surface_; }

  // Clears to black, then draws the layers back to front, so later layers cover earlier ones.
  void compose() {
    surface_.fill(0);
    drawStars();
    drawShips();
    drawSmoke();
    drawShots();
    drawLabels();
    drawShapes();
    canvas_.release();
  }

  void drawStars() {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
      const auto [x, y] = stars_[i];
      const Rgb565 colour = rgb565(200, 200, 255);
      surface_.at(x, y) = colour;
      // Odd-numbered stars become 2 x 2 blocks; the rest stay single pixels.
      if (i % 2) surface_.at(x + 1, y) = surface_.at(x, y + 1) = surface_.at(x + 1, y + 1) = colour;
    }
  }
  void drawShips() {
    // Width size and height size / 2 keep the 2:1 shape of the 128 x 64 hull picture.
    for (const Placement& p : ships_) hullPicture_.drawRotate(surface_, p.x, p.y, p.size, p.size / 2, 0, p.angle);
  }
  void drawSmoke() {
    // Each puff is drawn with the frame chosen by its pattern and an alpha of 150.
    for (const Placement& p : puffs_)
      puffPicture_.drawRotateAlpha(surface_, p.x, p.y, p.size, p.size, p.pattern, p.angle, 150);
  }
  void drawShots() {
    // Width size and height size / 3 keep the 3:1 shape of the 12 x 4 shot picture.
    for (const Placement& p : shots_) shotPicture_.drawRotate(surface_, p.x, p.y, p.size, p.size / 3, 0, p.angle);
  }
  void drawLabels() {
    for (const Label& label : labels_) {
      canvas_.font = label.display ? CanvasFont{"haettenschweiler", 12, rgbColor(255, 220, 120)}
                                   : CanvasFont{"default", 8, colors::white};
      canvas_.brush = {rgbColor(20, 30, 60), label.solid ? BrushStyle::Solid : BrushStyle::Clear};
      canvas_.textOut(label.at.x, label.at.y, label.text);
    }
  }
  void drawShapes() {
    for (const Shape& s : shapes_) {
      canvas_.pen = {s.arc ? rgbColor(80, 255, 120) : rgbColor(255, 80, 60), s.width};
      // An arc on the 80 x 80 box centred at a, running from the direction of b round to the top
      // of the box.
      if (s.arc)
        canvas_.arc(s.a.x - 40, s.a.y - 40, s.a.x + 40, s.a.y + 40, s.b.x, s.b.y, s.a.x, s.a.y - 40);
      else
        canvas_.line(s.a.x, s.a.y, s.b.x, s.b.y);
    }
  }

 private:
  // Declaration order sets initialisation order: surface_ must come before canvas_, which is built
  // over it.
  Bitmap surface_{kScreenWidth, kScreenHeight};
  Canvas canvas_{surface_};
  PictureItem hullPicture_ = shipPicture(), puffPicture_ = smokePicture(), shotPicture_ = projectilePicture();
  std::vector<Point> stars_;
  std::vector<Placement> ships_, puffs_, shots_;
  std::vector<Label> labels_;
  std::vector<Shape> shapes_;
};

void BusyBattleFrame(benchmark::State& state) {
  BattleScene scene;
  for (auto _ : state) {
    scene.compose();
    // Using the pixel data keeps the compiler from discarding the composed frame.
    benchmark::DoNotOptimize(scene.surface().data());
  }
}
BENCHMARK(BusyBattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times only the label layer, after one untimed draw.
void TextOut60(benchmark::State& state) {
  BattleScene scene;
  scene.drawLabels();  // rendered once; frames after that reuse the cached masks
  for (auto _ : state) {
    scene.drawLabels();
    benchmark::DoNotOptimize(scene.surface().data());
  }
}
BENCHMARK(TextOut60)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Each layer of the frame alone, to see where the time goes.
void FrameLayer(benchmark::State& state) {
  using Layer = void (BattleScene::*)();
  // Entries are indexed by the benchmark argument; DenseRange(0, 5) covers all six.
  constexpr std::array<std::pair<const char*, Layer>, 6> kLayers{{
      {"400 stars", &BattleScene::drawStars},
      {"10 ships", &BattleScene::drawShips},
      {"480 smoke puffs", &BattleScene::drawSmoke},
      {"100 projectiles", &BattleScene::drawShots},
      {"60 texts", &BattleScene::drawLabels},
      {"50 thick lines and arcs", &BattleScene::drawShapes},
  }};
  const auto& [name, layer] = kLayers[std::size_t(state.range(0))];
  // One untimed run first, as in TextOut60, so the timed loop repeats steady-state work.
  BattleScene scene;
  (scene.*layer)();
  for (auto _ : state) {
    (scene.*layer)();
    benchmark::DoNotOptimize(scene.surface().data());
  }
  // The layer's name appears beside its timing in the report.
  state.SetLabel(name);
}
BENCHMARK(FrameLayer)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace vx
