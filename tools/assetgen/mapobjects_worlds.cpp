// Planets and moons: each a surface recipe for the sphere painter.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "art/fx_craters.h"
#include "art/fx_noise3.h"
#include "art/fx_planet.h"
#include "art/noise.h"
#include "assetgen/mapobjects_painters.h"

namespace vx::assetgen::mapobjects {

namespace {

using art::RampStop;
using art::Rgb;
using art::SurfaceSample;
using art::Vec3;

// Scales the point before sampling, so a higher frequency gives finer detail on the sphere.
double noise(const Vec3& p, double frequency, std::uint32_t seed, int octaves = 5) {
  return art::fractalNoise3(p * frequency, seed, octaves);
}

// Swirling cloud decks: noise pushed around by noise, so bands curl.
double cloudCover(const Vec3& p, std::uint32_t seed, double threshold) {
  // Seeds seed, seed+1 and seed+2 give three separate fields, so each axis is pushed on its own.
  const Vec3 swirl{noise(p, 2, seed, 3), noise(p, 2, seed + 1, 3), noise(p, 2, seed + 2, 3)};
  const Vec3 stretched{p.x, p.y * 2.2, p.z};  // weather runs along the latitudes
  // The deck uses seed+3, so it differs from the three swirl fields, and is sampled at the
  // stretched point moved by 1.6 times the swirl.
  const double deck = noise(stretched + swirl * 1.6, 3, seed + 3, 6);
  // Cover rises from 0 at the threshold to 1 at threshold + 0.16, so a higher threshold gives less
  // cloud: 0.55 on the jungle world against 0.52 on the ocean world.
  return art::smoothstep(threshold, threshold + 0.16, deck);
}

// Latitude, disturbed by turbulence, picks a colour from banded noise.
Rgb gasBands(const Vec3& p, std::span<const RampStop> ramp, std::uint32_t seed, double turbulence) {
  // Both disturbances are centred by subtracting 0.5, so they shift the latitude either way rather
  // than only upward.
  const double warp = noise(p, 2.5, seed, 4) - 0.5;
  const double eddies = noise(p, 9, seed + 1, 3) - 0.5;
  // With turbulence 0 the band is plain latitude; the ice giant passes 0.6, the ringed giant 1 and
  // the storm world 2.5.
  const double band = p.y + turbulence * (0.25 * warp + 0.06 * eddies);
  // Scaling the band by 7 packs several colour changes between the poles; the offset of 10 moves
  // the sample away from the origin of the 1D noise.
  return art::sampleRamp(ramp, art::fractalNoise(band * 7 + 10, 0.5, seed + 2, 4));
}

// --- rocky and airless worlds ------------------------------------------------

constexpr RampStop kBarrenRock[] = {
    {0.3, {0.2, 0.18, 0.16}}, {0.5, {0.44, 0.39, 0.33}}, {0.7, {0.63, 0.56, 0.47}}};
constexpr RampStop kMoonDust[] = {{0.3, {0.3, 0.3, 0.31}}, {0.5, {0.5, 0.5, 0.5}}, {0.7, {0.7, 0.69, 0.67}}};
constexpr RampStop kRust[] = {{0.3, {0.3, 0.12, 0.06}}, {0.5, {0.58, 0.28, 0.14}}, {0.7, {0.78, 0.5, 0.3}}};

// Cratered ground: broad albedo patches, crater bowls darker than the plains.
art::Surface crateredGround(int craterCount, double largest, std::uint32_t seed,
                            std::span<const RampStop> ramp) {
  // The shared pointer lets both lambdas, which capture by copy, use one crater field built once.
  const auto craters = std::make_shared<const art::CraterField>(craterCount, 0.03, largest, seed);
  return {[=](const Vec3& p) {
            // Adds a quarter of the crater height to the broad patches, so crater bowls pick a
            // different ramp colour from the plains around them.
            const double patches = noise(p, 2.5, seed, 6) + 0.25 * craters->height(p);
            // The grain uses the same noise (frequency 14, seed+1) as the height function below,
            // so colour speckle lines up with the bumps.
            return SurfaceSample{art::sampleRamp(ramp, patches + 0.1 * (noise(p, 14, seed + 1, 3) - 0.5))};
          },
          [=](const Vec3& p) { return craters->height(p) + 0.05 * noise(p, 14, seed + 1, 3); }};
}

World barren() {
  // The only cratered body given an atmosphere; the moons leave it unset.
  return {300,
          {.atmosphere = {0.25, 0.28, 0.32}, .atmosphereDepth = 0.025, .relief = 0.5},
          crateredGround(60, 0.28, 101, kBarrenRock)};
}

World greyMoon() { return {140, {.relief = 0.6}, crateredGround(90, 0.4, 102, kMoonDust)}; }

World rustMoon() { return {180, {.relief = 0.6, .spin = 1.3}, crateredGround(70, 0.35, 103, kRust)}; }

World iceMoon() {
  // Only 12 craters, against 60 to 90 on the other cratered bodies.
  const auto craters = std::make_shared<const art::CraterField>(12, 0.04, 0.18, 104);
  // Shared by colour and height, so the brown streaks lie on the same lines as the raised cracks.
  const auto cracks = [](const Vec3& p) { return art::ridgedNoise3(p * 2.2, 104, 5); };
  return {120,
          {.relief = 0.25, .poleTilt = -0.2},
          {[=](const Vec3& p) {
             const Rgb ice = art::mix(Rgb{0.78, 0.86, 0.92}, Rgb{0.93, 0.96, 1}, noise(p, 3, 105));
             // Crack values from 0.7 start to tint brown, fully so at 0.95; 0.2 is the sample's
             // gloss.
             return SurfaceSample{art::mix(ice, Rgb{0.55, 0.38, 0.28}, art::smoothstep(0.7, 0.95, cracks(p))),
                                  0.2};
           },
           [=](const Vec3& p) { return craters->height(p) + 0.1 * cracks(p); }}};
}

// --- planets with air ----------------------------------------------------------

constexpr RampStop kDesert[] = {{0.3, {0.5, 0.26, 0.12}}, {0.5, {0.8, 0.55, 0.3}}, {0.7, {0.94, 0.8, 0.56}}};

World desert() {
  // Only ridged-noise peaks between 0.82 and 0.97 count as canyon, so canyons are narrow lines;
  // there colour darkens and height drops by up to 0.4.
  const auto canyons = [](const Vec3& p) {
    return art::smoothstep(0.82, 0.97, art::ridgedNoise3(p * 3, 202, 5));
  };
  return {340,
          {.atmosphere = {0.8, 0.5, 0.25}, .atmosphereDepth = 0.04, .relief = 0.2, .spin = 0.6},
          {[=](const Vec3& p) {
             // Colour and height share the noise at frequency 2.5 with seed 201, so higher ground
             // takes the lighter end of the ramp.
             return SurfaceSample{art::mix(art::sampleRamp(kDesert, noise(p, 2.5, 201, 6)),
                                           Rgb{0.32, 0.14, 0.07}, canyons(p))};
           },
           [=](const Vec3& p) { return noise(p, 2.5, 201, 6) - 0.4 * canyons(p); }}};
}

constexpr RampStop kOcean[] = {
    {0.35, {0.01, 0.06, 0.22}}, {0.55, {0.03, 0.2, 0.45}}, {0.64, {0.08, 0.42, 0.6}}};

World oceanWorld() {
  // The surface has only a colour function; no height function is passed.
  return {380, {.atmosphere = {0.35, 0.6, 1}, .atmosphereDepth = 0.05, .spin = 2.1}, {[](const Vec3& p) {
            const double depth = noise(p, 2.2, 301, 6);
            const double cloud = cloudCover(p, 303, 0.52);
            // Noise above 0.66 is land: matte, mixed between sand and green by fine noise; below
            // it the sea takes its colour from kOcean with gloss 0.4.
            if (depth > 0.66)
              return SurfaceSample{
                  art::mix(Rgb{0.55, 0.52, 0.32}, Rgb{0.2, 0.4, 0.15}, noise(p, 12, 302, 3)), 0, {}, cloud};
            return SurfaceSample{art::sampleRamp(kOcean, depth), 0.4, {}, cloud};
          }}};
}

World iceWorld() {
  const auto cracks = [](const Vec3& p) { return art::ridgedNoise3(p * 3.5, 402, 5); };
  return {260,
          {.atmosphere = {0.55, 0.8, 1}, .atmosphereDepth = 0.03, .relief = 0.12, .spin = 0.4},
          {[=](const Vec3& p) {
             const Rgb ice = art::mix(Rgb{0.7, 0.82, 0.9}, Rgb{0.95, 0.98, 1}, noise(p, 2.8, 401, 6));
             return SurfaceSample{
                 art::mix(ice, Rgb{0.25, 0.48, 0.68}, art::smoothstep(0.72, 0.95, cracks(p))), 0.3};
           },
           [=](const Vec3& p) { return noise(p, 2.8, 401, 6) - 0.3 * cracks(p); }}};
}

World lavaWorld() {
  // Peaks of ridged noise between 0.72 and 0.97 become melt from 0 to 1; colour and height both
  // use it, so the glowing channels sit in the low ground.
  const auto molten = [](const Vec3& p) {
    return art::smoothstep(0.72, 0.97, art::ridgedNoise3(p * 2.5, 602, 6));
  };
  return {280,
          {.atmosphere = {0.6, 0.2, 0.05}, .atmosphereDepth = 0.04, .relief = 0.3, .spin = 2.8},
          {[=](const Vec3& p) {
             const double melt = molten(p);
             const Rgb crust = art::mix(Rgb{0.07, 0.055, 0.05}, Rgb{0.26, 0.2, 0.17}, noise(p, 3, 601, 6));
             // The third field is emitted light: melt squared gives a red glow and melt to the
             // sixth adds yellow near full melt, so melt 0.5 gives 1.3 × 0.25 = 0.325 of red but
             // only 0.8 / 64 = 0.0125 of yellow.
             return SurfaceSample{
                 crust, 0,
                 Rgb{1, 0.32, 0.04} * (1.3 * melt * melt) + Rgb{1, 0.8, 0.3} * (0.8 * std::pow(melt, 6))};
           },
           [=](const Vec3& p) { return noise(p, 3, 601, 6) - 0.5 * molten(p); }}};
}

// Shallows cover heights below 0.44, the level the sea is flattened to; the jungle ramp begins
// just above, at 0.45.
constexpr RampStop kShallows[] = {{0.36, {0.02, 0.1, 0.2}}, {0.44, {0.05, 0.3, 0.35}}};
constexpr RampStop kJungle[] = {
    {0.45, {0.05, 0.2, 0.05}}, {0.6, {0.16, 0.36, 0.08}}, {0.72, {0.42, 0.4, 0.2}}};

World jungleWorld() {
  const auto land = [](const Vec3& p) { return noise(p, 2, 701, 6); };
  return {360,
          {.atmosphere = {0.4, 0.75, 0.85}, .atmosphereDepth = 0.05, .relief = 0.1, .spin = 1.1},
          {[=](const Vec3& p) {
             const double height = land(p);
             const double cloud = cloudCover(p, 702, 0.55);
             // Sea is glossy (0.5) and land matte; both carry the same cloud cover.
             if (height < 0.44) return SurfaceSample{art::sampleRamp(kShallows, height), 0.5, {}, cloud};
             return SurfaceSample{art::sampleRamp(kJungle, height), 0, {}, cloud};
           },
           // The sea lies flat at the height of the coast.
           [=](const Vec3& p) { return std::max(land(p), 0.44); }}};
}

// The land ramp starts at 0.52, the sea level that homeWorld uses both for its land test and as
// its height floor.
constexpr RampStop kContinents[] = {{0.52, {0.5, 0.46, 0.28}},
                                    {0.57, {0.16, 0.34, 0.1}},
                                    {0.66, {0.35, 0.32, 0.16}},
                                    {0.74, {0.55, 0.48, 0.38}}};

World homeWorld() {
  const auto land = [](const Vec3& p) { return noise(p, 1.8, 901, 7); };
  return {400,
          {.atmosphere = {0.4, 0.65, 1}, .atmosphereDepth = 0.05, .relief = 0.08, .spin = 0.9},
          {[=](const Vec3& p) {
             const double height = land(p);
             // Ice starts at an absolute latitude of 0.78 and is full at 0.86; centred noise
             // jitters that edge so it is not a plain circle.
             const double ice =
                 art::smoothstep(0.78, 0.86, std::abs(p.y) + 0.08 * (noise(p, 6, 902, 3) - 0.5));
             // Sea is the default: kOcean at height + 0.08, gloss 0.5, with clouds; the land
             // branch replaces colour, gloss and night lights but keeps the clouds.
             SurfaceSample ground{art::sampleRamp(kOcean, height + 0.08), 0.5, {}, cloudCover(p, 903, 0.53)};
             if (height > 0.52) {
               // Cities show as warm specks on the night side.
               const double cities =
                   art::smoothstep(0.68, 0.8, noise(p, 24, 904, 3)) * art::smoothstep(0.53, 0.6, height);
               ground.albedo = art::sampleRamp(kContinents, height);
               ground.gloss = 0;
               ground.nightLights = Rgb{1, 0.72, 0.35} * (0.6 * cities);
             }
             // Ice is blended last, so it covers land and sea alike.
             ground.albedo = art::mix(ground.albedo, Rgb{0.92, 0.95, 1}, ice);
             return ground;
           },
           [=](const Vec3& p) { return std::max(land(p), 0.52); }}};
}

// --- gas giants ------------------------------------------------------------------

constexpr RampStop kAmberBands[] = {{0.3, {0.5, 0.3, 0.16}},
                                    {0.42, {0.78, 0.58, 0.38}},
                                    {0.5, {0.92, 0.82, 0.64}},
                                    {0.58, {0.7, 0.44, 0.24}},
                                    {0.7, {0.88, 0.72, 0.52}}};
constexpr RampStop kTealBands[] = {{0.3, {0.16, 0.36, 0.6}},
                                   {0.45, {0.3, 0.58, 0.78}},
                                   {0.55, {0.45, 0.74, 0.86}},
                                   {0.7, {0.62, 0.86, 0.92}}};
constexpr RampStop kVioletBands[] = {
    {0.3, {0.2, 0.06, 0.3}}, {0.45, {0.5, 0.22, 0.62}}, {0.55, {0.72, 0.45, 0.85}}, {0.7, {0.9, 0.68, 0.96}}};

World ringedGiant() {
  const art::PlanetLook look{.atmosphere = {0.8, 0.65, 0.45},
                             .atmosphereDepth = 0.03,
                             .poleTilt = 0.42,
                             .axisAngle = -0.35,
                             .ring = art::RingLook{1.35, 2.0, {0.85, 0.76, 0.6}, 0.85, 501}};
  return {400, look, {[](const Vec3& p) {
            Rgb albedo = gasBands(p, kAmberBands, 502, 1);
            // A great storm: an oval of darker, redder cloud with a pale collar.
            const Vec3 offset = p - art::normalized({0.35, 0.3, 0.88});
            // Dividing by 0.2, 0.1 and 0.2 makes the oval twice as wide as it is tall: oval is 1
            // at an x offset of 0.2 or a y offset of 0.1.
            const double oval = std::hypot(offset.x / 0.2, offset.y / 0.1, offset.z / 0.2);
            // The product is non-zero only between oval 0.7 and 1.3 and peaks near 1, which makes
            // a ring rather than a filled disc.
            albedo = art::mix(albedo, Rgb{0.95, 0.88, 0.75},
                              art::smoothstep(1.3, 1, oval) * art::smoothstep(0.7, 1, oval));
            // Reversed edges: full red inside oval 0.5, none from 0.9, so the core stays inside
            // the collar.
            return SurfaceSample{art::mix(albedo, Rgb{0.72, 0.32, 0.16}, art::smoothstep(0.9, 0.5, oval))};
          }}};
}

World iceGiant() {
  // The largest world, at diameter 520; its bands have the mildest turbulence here.
  return {520,
          {.atmosphere = {0.5, 0.8, 1}, .atmosphereDepth = 0.04, .poleTilt = 0.15, .axisAngle = 0.2},
          {[](const Vec3& p) { return SurfaceSample{gasBands(p, kTealBands, 801, 0.6)}; }}};
}

World stormWorld() {
  // Turbulence 2.5, the strongest here, makes these bands wander furthest from plain latitude.
  return {220, {.atmosphere = {0.7, 0.45, 1}, .atmosphereDepth = 0.05, .axisAngle = 0.5}, {[](const Vec3& p) {
            return SurfaceSample{gasBands(p, kVioletBands, 1001, 2.5)};
          }}};
}

// Each make call builds a fresh World, with its own crater fields where it has any.
struct NamedWorld {
  std::string_view name;
  World (*make)();
};

// Names must match the map object table; a name not found here falls through to the sun and nebula
// lists.
constexpr std::array<NamedWorld, 13> kWorlds = {{
    {"planet1", barren},
    {"planet2", desert},
    {"planet3", oceanWorld},
    {"planet4", iceWorld},
    {"planet5", ringedGiant},
    {"planet6", lavaWorld},
    {"planet7", jungleWorld},
    {"planet8", iceGiant},
    {"planet9", homeWorld},
    {"planet10", stormWorld},
    {"moon1", greyMoon},
    {"moon2", iceMoon},
    {"moon3", rustMoon},
}};

}  // namespace

std::optional<World> findWorld(std::string_view name) {
  for (const NamedWorld& world : kWorlds)
    if (world.name == name) return world.make();
  return std::nullopt;
}

art::LightField paintWorld(const World& world) {
  const double radius = world.diameter / 2.0;
  // The reach factor times the radius is rounded by pictureSide: a factor of 1.1 on diameter 300
  // gives reach 165 and side 4 × ceil(334 / 4) = 336.
  const int side = pictureSide(art::planetReach(world.look) * radius);
  art::LightField field(side, side);
  // The world is centred, so its reach lies inside the picture on every side.
  art::paintPlanet(field, side / 2.0, side / 2.0, radius, world.look, world.surface);
  return field;
}

}  // namespace vx::assetgen::mapobjects
