#pragma once
// The main form: the one object that owns all game state for the whole run —
// its components (display, timers, input, sounds, picture lists, edit fields),
// the form fields and what the original kept at program level.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/data_tree.h"
#include "platform/display.h"
#include "platform/image_list.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound_list.h"
#include "platform/timer_loop.h"
#include "state/command_state.h"
#include "state/edit_field.h"
#include "state/indexed_array.h"
#include "state/mount_tables.h"
#include "state/report_lines.h"
#include "state/screen_clock.h"
#include "state/shared_assets.h"
#include "state/tlod.h"

namespace vx {

constexpr int kMaxStars = 400;

class TForm1 : public InputSink {
 public:
  // files reads the program's data; userFiles is where the game writes (see
  // userDataRoot). seedOverride fixes the random seed (for tests and replays);
  // otherwise FormCreate seeds from the clock. Forms of one process may share
  // their pictures and sounds through `shared`.
  TForm1(Backend& backend, DataTree files, DataTree userFiles, std::optional<std::uint32_t> seedOverride = {},
         std::shared_ptr<SharedAssets> shared = std::make_shared<SharedAssets>());
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // --- Components
  Backend& backend;
  DataTree files;
  DataTree userFiles;
  std::optional<std::uint32_t> seedOverride;
  std::shared_ptr<SharedAssets> shared;  // before the lists, which may refer to it
  RandomGenerator random;
  Display Draw;
  FrameTimer Timer{33, false};     // battle; stops while the window is inactive
  FrameTimer menutimer{33, true};  // front end
  InputState Input;
  TimerLoop loop;
  SoundList DXWaveList1;
  ImageList ImageListShips{"ImageListShips"};
  ImageList ImageListPanel{"ImageListPanel"};
  ImageList ImageListParticles{"ImageListParticles"};
  ImageList ImageListWireframes{"ImageListWireframes"};
  ImageList ImageListZnaky{"ImageListZnaky"};
  ImageList ImageListPreviewShips{"ImageListPreviewShips"};
  ImageList ImageListPomObr{"ImageListPomObr"};
  ImageList ImageListNebulae{"ImageListNebulae"};
  ImageList ImageListLogin{"ImageListLogin"};
  ImageList ImageListLoading{"ImageListLoading"};
  EditField Edit1{8};
  EditField UserEdit{20};
  EditField PasswordEdit{20};
  MountTables PanelMounts;  // where the panel marks the player's weapon mounts

  // --- Form state
  int ScreenWidth = 1024, ScreenHeight = 768;
  int CentreX = 0, CentreY = 0;
  int PanelLeft = 0, PanelTop = 0;
  int StarCount = 0;
  byte MapScale = 1;
  double ViewShiftX = 0, ViewShiftY = 0;
  byte ShipCount = 0;
  byte SideTwoDestroyed = 0, SideOneDestroyed = 0, EnemyEscaped = 0, PlayerEscaped = 0;
  Array1<std::string, 60> TextLines{};
  int TextLineCount = 0, TextTop = 0;
  byte StatisticsShown = 0;  // the info panel holds the statistics view
  Array1<double, 21> MapObjectX{}, MapObjectY{};
  byte MapObjectCount = 0;
  Array1<byte, 21> MapObjectPresent{};
  Array1<byte, 5> MapObjectOrder{};
  byte MapObjectImageCount = 0;
  byte LoadingShipIndex = 0;
  byte BattleSeed9 = 0;
  byte SoundLevel = 0;    // 0 off, 1..4
  byte EffectsLevel = 0;  // 0 off, 1 minimum, 2 medium, 3 maximum
  int SoundDistance = 0;
  int Prestige = 0, PrestigeCheck = 0, EnemyRating = 0, EnemyRatingCheck = 0, StandingPrestige = 0;
  int PlayerFleetCost = 0;
  int ScenarioRating = 0;
  byte ScenarioHasStation = 0;
  int PrestigeGained = 0, PrestigeLost = 0, BattleAward = 0;
  int FrontEndState = 0;
  ScreenClock FrontEndClock;  // when the intro, login or credits screen began
  std::string LoginNotice;    // why the last login was refused, shown under the login frame
  byte CreditOrder = 0;
  byte HudMode = 0;
  int HudKeyDelay = 0;
  int SingleKeyDelay = 0, SalvoKeyDelay = 0;
  int PulseKeyDelay = 0;
  KeyDelays Delays;              // the other command keys' repeat counters
  HelmFlashes Flashes;           // helm keys that acted this tick (the panel lights them)
  byte FleetListShown = 0;       // the status panel lists every ship
  ReportLatches Latches;         // one-shot reports
  Array1<int, 3> ReportTimers{}; // ticks each shown report line has left
  byte AssetsPending = 0;
  Array1<byte, 2> SideInStasis{};
  int StasisTimer = 0;
  Array1<int, 8> PanelLayout{};
  // Front-end layout metrics, set by fullscreen for the menu.
  int TabWidth = 0, TabTop = 0, StripTop = 0, PreviewWidth = 0, PreviewHeight = 0;
  int StripArrowWidth = 0;
  // Fleet setup and menu selection.
  byte SetupMode = 1;               // 1 add, 2 target, 3 remove, 4 autotarget
  int SelectedGroup = 0;            // the open tab, 0..7
  int SelectedShip = 0;             // catalogue index
  int StripOffset = 0;              // first shown entry of the group, a multiple of 7
  IndexedArray<int, 0, 80> ShipPrices{};  // nactiprestige of every catalogue entry, read with the menu
  int TargetingShip = 0;            // the player ship whose target is being chosen, 0 none
  Array1<int, 8> EmblemBrightness{};  // opacity of each tab's emblem (tab i at [i + 1])
  Array1<std::string, 50> ScenarioList{};  // saved and prepared battles, sorted
  int ScenarioCount = 0, ScenarioIndex = 0;
  // Profiles found in the profile folder.
  Array1<std::string, 50> ProfileList{};
  int ProfileCount = 0;

  // --- Program-level state
  Array1<Tlod, kMaxShips> Ships{};
  Array1<double, kMaxStars> StarNearX{}, StarNearY{}, StarFarX{}, StarFarY{};
  Array1<int, kMaxStars> StarShade{};
  ReportLog ReportLines{};
  byte LeftClick = 0, RightClick = 0;
  int MouseX = 0, MouseY = 0;
  int WheelDelta = 0;
  byte ZoomLevel = 1;
  int RadarDivisor = 64;
  Array1<byte, 6> BeamKindFiring{};
  byte SoundOn = 0;
  int SoundAttenuation = 0;
  byte Paused = 0;
  byte QuoteShowing = 0;
  int QuoteIndex = 0;
  std::string ScenarioName;
  byte FleetTotal = 0;
  Array1<int, 2> SideCount{};
  Array1<int, 9> SideOneClass{}, SideTwoClass{};
  Array1<byte, 9> SideOneTarget{};
  int AutotargetStart = 1;  // rotates the automatic target assignment
  Array1<int, 2> SideStrength{};
  Array1<int, 13> StatTotals{};

  bool Terminated = false;  // the program ends after the current tick

  // --- Mouse handlers of the display (InputSink)
  void DrawMouseMove(int x, int y);
  void DrawMouseDown(MouseButton button);
  void DrawMouseWheel(int delta);

 private:
  void mouseMove(int x, int y) override { DrawMouseMove(x, y); }
  void mouseDown(MouseButton button) override { DrawMouseDown(button); }
  void mouseUp(MouseButton) override {}
  void mouseWheel(int delta) override { DrawMouseWheel(delta); }
};

}  // namespace vx
