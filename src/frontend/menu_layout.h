#pragma once
// Geometry of the main menu and the login screen (1024 x 768): where each menu
// picture goes, how big the generated pictures are, and the screen areas the
// game draws into. The asset generator paints the console by these numbers and
// the front end draws by them, so frame and contents line up.
#include "assets/asset_tables.h"

namespace vx::menu {

struct Size {
  int width = 0, height = 0;
};

struct Place {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr int right() const { return x + width; }  // exclusive
  constexpr int bottom() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
};

struct Spot {
  int x = 0, y = 0;
};

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// --- What the game draws; the frame leaves these clear ----------------------
// Eight faction tabs, emblem i stretched over x 150 + i * 102 .. + 102.
inline constexpr int kFactionTabCount = 8;
inline constexpr int kFactionTabPitch = 102;
inline constexpr Place kFactionTabs{150, 5, kFactionTabCount * kFactionTabPitch, 102};

// Ship strip: up to eight 70 x 50 previews in a row centred on the screen,
// with a scroll arrow on either side.
inline constexpr int kStripMaxPreviews = 8;
inline constexpr Size kStripPreview{70, 50};
inline constexpr int kStripPreviewY = 200;
inline constexpr Place kStripBand{0, 140, kScreenWidth, 140};
inline constexpr Size kStripArrow{20, 50};

// Info panel text: 20 lines of 15 pixels, and its scroll bar.
inline constexpr Spot kInfoText{610, 345};
inline constexpr int kInfoLinePitch = 15;
inline constexpr int kInfoLineCount = 20;
inline constexpr Place kInfoInterior{600, 345, 372, 280};
inline constexpr Place kInfoScrollBar{973, 383, 12, 200};

// Fleet setup map: previews of both fleets and the lines between them.
inline constexpr Place kMapInterior{171, 345, 329, 279};

// Bottom-left status: rank insignia, ratings, prestige, rank and user name.
inline constexpr Spot kRankInsignia{20, 698};
inline constexpr Spot kFleetRating[2] = {{205, 644}, {428, 644}};
inline constexpr Spot kPrestigeText{238, 664};
inline constexpr Spot kRankText{130, 700};

// Words the game writes on or between the bottom buttons.
inline constexpr Spot kEffectsLevelText{141, 732};
inline constexpr Spot kSoundLevelText{329, 732};
inline constexpr Spot kBattleNameText{520, 740};
inline constexpr Spot kBattleNameField{877, 734};
// The right part of the effects and sound buttons carries the level word.
inline constexpr int kLevelWordWidth = 40;

// --- Console frame pieces -----------------------------------------------------
inline constexpr Place kLeftTopUp{0, 0, 135, 108};       // title block
inline constexpr Place kTopLine{135, 108, 889, 8};       // rule under the tabs
inline constexpr Place kLeftTopDown{0, 140, 131, 140};   // strip side panel
inline constexpr Place kTopLine2{131, 140, 893, 10};     // rule above the strip
inline constexpr Place kLeftTopDown2{0, 280, 135, 92};   // head of the command column
inline constexpr Place kTopLine3{135, 280, 889, 10};     // rule below the strip
inline constexpr Place kLeftBottomUp{0, 535, 133, 130};  // foot of the command column
inline constexpr Place kBottomLine{133, 665, 891, 8};    // rule above the bottom row

inline constexpr Place kTextLeft{590, 350, 10, 275};
inline constexpr Place kTextTop{590, 320, 402, 30};  // lower 5 rows only at the sides
inline constexpr Place kTextRight{972, 350, 20, 275};
inline constexpr Place kTextBottom{590, 625, 402, 12};

inline constexpr Place kMapLeft{150, 315, 40, 330};
inline constexpr Place kMapGrid{190, 325, 345, 305};
inline constexpr Place kMapRight{535, 315, 40, 330};

// --- Buttons (the highlighted form has the same place) ------------------------
inline constexpr Size kColumnButton{126, 18};
inline constexpr Place kAddButton{1, 374, 126, 18};
inline constexpr Place kTargetButton{1, 394, 126, 18};
inline constexpr Place kRemoveButton{1, 414, 126, 18};
inline constexpr Place kAutoTargetButton{1, 434, 126, 18};
inline constexpr Place kResetButton{1, 454, 126, 18};
inline constexpr Place kColumnBar{1, 474, 126, 18};
inline constexpr Place kStartButton{1, 494, 126, 18};
inline constexpr Place kExitButton{1, 514, 126, 18};

inline constexpr Place kEffectsButton{19, 735, 157, 17};
inline constexpr Place kSoundsButton{204, 735, 157, 17};
inline constexpr Place kPrevButton{390, 735, 124, 17};
inline constexpr Place kNextButton{600, 735, 136, 17};
inline constexpr Place kSaveBattleButton{747, 735, 126, 17};
inline constexpr Place kStatsButton{747, 705, 125, 17};

// --- Rank insignia sheets: one pattern per rank, stacked ---------------------
inline constexpr int kInsigniaWidth = 64;
inline constexpr int kLowerRankCount = 6;  // pecky1: ensign .. captain
inline constexpr int kUpperRankCount = 5;  // pecky2: commodore .. fleet admiral
inline constexpr const assets::PanelFile& kLowerRankFile = assets::kPanelFiles[4];  // pecky1
inline constexpr const assets::PanelFile& kUpperRankFile = assets::kPanelFiles[5];  // pecky2
inline constexpr int kLowerRankHeight = kLowerRankFile.patternHeight;
inline constexpr int kUpperRankHeight = kUpperRankFile.patternHeight;

// --- Faction emblems, drawn stretched into the tabs ----------------------------
inline constexpr int kEmblemSize = 128;

// --- Login screen ----------------------------------------------------------------
inline constexpr Place kLoginLeft{assets::kLoginPieces[0].x, assets::kLoginPieces[0].y, 133, 370};
inline constexpr Place kLoginTop{assets::kLoginPieces[1].x, assets::kLoginPieces[1].y, 433, 88};
inline constexpr Place kLoginRight{assets::kLoginPieces[2].x, assets::kLoginPieces[2].y, 133, 370};
inline constexpr Place kLoginBottom{assets::kLoginPieces[3].x, assets::kLoginPieces[3].y, 433, 30};
inline constexpr Place kLoginInterior{kLoginTop.x, kLoginTop.bottom(), kLoginTop.width,
                                      kLoginBottom.y - kLoginTop.bottom()};
inline constexpr Place kLoginButton{691, 538, 52, 22};  // the click area
inline constexpr Spot kUserNameLabel{340, 300};
inline constexpr Spot kPasswordLabel{340, 377};
inline constexpr Place kUserNameField{340, 332, 121, 31};
inline constexpr Place kPasswordField{340, 412, 121, 31};
inline constexpr Place kLoginStatus{550, 300, 170, 115};

static_assert(kLoginLeft.right() == kLoginTop.x && kLoginTop.right() == kLoginRight.x,
              "the login pieces meet edge to edge");
static_assert(kLoginBottom.bottom() == kLoginLeft.bottom(), "the login frame is one rectangle");
static_assert(kFactionTabs.right() <= kScreenWidth && kTopLine.right() == kScreenWidth);

}  // namespace vx::menu
