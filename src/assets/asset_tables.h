#pragma once
// The fixed tables of the picture lists: file names, order and pattern grids.
// The order of each table is the index layout the whole game draws by; the
// asset generator writes exactly these files with exactly these grids.
#include <array>

namespace vx::assets {

struct ParticleFile {
  const char* name;   // under "\data\game\effects\", ".bmp" appended
  int patternWidth;   // 0: whole picture
  int patternHeight;
};

// Effect pictures (ImageListParticles), all transparent black. Animated
// effects hold 17 cells (patterns 0..16) in one row.
inline constexpr int kEffectFrames = 17;
inline constexpr std::array<ParticleFile, 49> kParticleFiles = {{
    {"quantum", 0, 0}, {"photon", 0, 0}, {"plasma", 0, 0}, {"ion", 0, 0},
    {"polaron", 0, 0}, {"pulsep", 0, 0}, {"pulsed", 0, 0},
    {"explosion", 95, 112},
    {"smoke", 32, 32}, {"shieldhit", 32, 32}, {"shieldhitg", 32, 32}, {"shieldhitgy", 32, 32},
    {"bluesmoke", 32, 32}, {"greensmoke", 32, 32}, {"particles", 32, 32},
    {"smallexplosion", 32, 32}, {"smallexplosiongreen", 32, 32},
    {"explosiongreen", 95, 112},
    {"particlesgreen", 32, 32},
    {"transphasic", 0, 0}, {"glow", 0, 0}, {"chroniton", 0, 0},
    {"smoke\\smoke1", 32, 32}, {"smoke\\smoke2", 27, 27}, {"smoke\\smoke3", 21, 21},
    {"smoke\\smoke4", 16, 16}, {"smoke\\smoke5", 13, 13}, {"smoke\\smoke6", 11, 11},
    {"smoke\\smoke7", 8, 8}, {"smoke\\smoke8", 7, 7}, {"smoke\\smoke9", 5, 5},
    {"smoke\\bluesmoke1", 32, 32}, {"smoke\\bluesmoke2", 27, 27}, {"smoke\\bluesmoke3", 21, 21},
    {"smoke\\bluesmoke4", 16, 16}, {"smoke\\bluesmoke5", 13, 13}, {"smoke\\bluesmoke6", 11, 11},
    {"smoke\\bluesmoke7", 8, 8}, {"smoke\\bluesmoke8", 7, 7}, {"smoke\\bluesmoke9", 5, 5},
    {"smoke\\greensmoke1", 32, 32}, {"smoke\\greensmoke2", 27, 27}, {"smoke\\greensmoke3", 21, 21},
    {"smoke\\greensmoke4", 16, 16}, {"smoke\\greensmoke5", 13, 13}, {"smoke\\greensmoke6", 11, 11},
    {"smoke\\greensmoke7", 8, 8}, {"smoke\\greensmoke8", 7, 7}, {"smoke\\greensmoke9", 5, 5},
}};

// ImageListPanel items loaded from files after the 38 built-in ones.
struct PanelFile {
  const char* path;  // ".bmp" appended
  bool transparent;
  int patternHeight;
};
inline constexpr int kFirstLoadedPanelItem = 38;
inline constexpr std::array<PanelFile, 6> kPanelFiles = {{
    {"\\data\\game\\interface\\general", false, 0},
    {"\\data\\game\\interface\\leftbar", false, 0},
    {"\\data\\game\\interface\\rightbar", false, 0},
    {"\\data\\game\\interface\\paused", false, 0},
    {"\\data\\menu\\orvis\\pecky1", true, 26},  // six lower ranks
    {"\\data\\menu\\orvis\\pecky2", true, 35},  // five upper ranks
}};

// Menu pictures (ImageListPomObr) under "\data\menu\orvis\", transparent black.
// A name ending in "2" is the highlighted form of the button before it.
inline constexpr std::array<const char*, 44> kMenuPictures = {
    "s1", "s2",
    "lefttopup", "topline", "lefttopdown", "topline2", "lefttopdown2", "topline3",
    "leftbottomup", "bottomline",
    "textleft", "texttop", "textright", "textbottom",
    "mapaleft", "mapa", "maparight",
    "add", "add2", "target", "target2", "remove", "remove2", "autotarget", "autotarget2",
    "reset", "reset2", "start", "start2", "exit", "exit2",
    "bar",
    "effects", "effects2", "sounds", "sounds2", "prev", "prev2", "next", "next2",
    "savebattle", "savebattle2", "stats", "stats2",
};

inline constexpr int kEmblemCount = 8;  // "\data\menu\znak1" .. "znak8"

// Login frame pieces under "\data\menu\orvis\" and where they are drawn.
struct LoginPiece {
  const char* name;
  int x, y;
};
inline constexpr std::array<LoginPiece, 4> kLoginPieces = {{
    {"loginleft", 196, 199}, {"logintop", 329, 199}, {"loginright", 762, 199}, {"loginbottom", 329, 539},
}};

// Map object kinds 1..21 under "data\game\mapobjects\": three JPEGs each, the
// name, the name + "2" and the name + "3", for zoom 1, 2 and 4.
inline constexpr int kMapObjectKinds = 21;
inline constexpr std::array<const char*, kMapObjectKinds> kMapObjectNames = {
    "yellownebula", "rednebula", "greennebula", "bluenebula", "purplenebula",
    "planet6", "planet1", "planet2", "planet3", "moon1", "moon2",
    "planet4", "planet5", "planet7", "planet8", "planet9", "planet10",
    "moon3", "redsun", "whitesun", "yellowsun",
};

// Loading pictures 0..18 under "data\loading\".
inline constexpr std::array<const char*, 19> kLoadingPictures = {
    "aliedfleet.jpg", "nebulawatch.jpg", "convoy.jpg", "outpost.jpg", "fighters.jpg",
    "fleet.jpg", "ringworld.jpg", "hardhit.jpg", "eclipse.jpg", "patrol.jpg",
    "flagship.jpg", "asteroids.jpg", "quantum.jpg", "shipyard2.jpg", "shipyard.jpg",
    "binarystar.jpg", "lastlight.jpg", "drydock.jpg", "warpwake.jpg",
};

}  // namespace vx::assets
