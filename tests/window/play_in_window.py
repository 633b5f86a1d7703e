#!/usr/bin/env python3
"""The whole game in a real window: the SDL build of vexlor on a virtual X
server (Xvfb), played with xdotool keys and clicks like a player would.

    play_in_window.py BUILD_DIR/vexlor [--keep DIR]

It skips the intro, logs in as a new pilot, buys two ships, sets one weak
enemy, starts the battle, fights until MISSION COMPLETED, pauses, leaves with
Q, reads the battle's figures in the menu, opens the statistics and exits
through the credits. Every screen is awaited by polling screenshots for pixels
the game draws there; the profile files are checked at the end (one won game,
the enemy's prestige gained). Menu places come from the game's own
src/frontend/menu_layout.h, prices from `vexlor --list-ships`.

Exit status 77 (a skip for CTest) with a message when Xvfb, xdotool or
ImageMagick's `import` is missing or no X server starts. On a failure the
screenshots of the steps stay in the work folder it names; --keep DIR keeps
them after a pass too.
"""
import argparse
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

SKIP = 77
SOURCE = Path(__file__).resolve().parents[2]
SURFACE = (1024, 768)  # the back surface the game draws on
SCREEN = "1280x1024x24"  # bigger than the window, so the window's offset is exercised
PILOT, PASSWORD = "Pilot", "pw"
TOOLS = ("Xvfb", "xdotool", "import", "convert")


class Failure(Exception):
    pass


# --- what the game's sources say -------------------------------------------------

def menu_layout():
    """Every Place, Spot and int of menu_layout.h whose numbers are plain sums
    and products of its ints, by name."""
    text = (SOURCE / "src/frontend/menu_layout.h").read_text()
    layout = {name: int(value) for name, value in re.findall(r"constexpr int (k\w+) = (\d+);", text)}
    for name, values in re.findall(r"constexpr (?:Place|Spot) (k\w+)\{([\w\s,*+-]+)\}", text):
        try:
            layout[name] = [eval(term, {"__builtins__": {}}, layout) for term in values.split(",")]
        except NameError:
            pass  # built from other tables: not needed here
    return layout


def tab_of_group(group):
    """The menu tab that opens a catalogue group (menu_tabs.cpp's table)."""
    text = (SOURCE / "src/frontend/menu_tabs.cpp").read_text()
    table = re.search(r"kTabGroups = \{(.*?)\};", text, re.S).group(1)
    return re.findall(r"ShipGroup::(\w+)", table).index(group)


def first_price_of_group(game, group):
    """Prestige price of a group's first ship: the one its tab opens on."""
    listing = subprocess.run([game, "--list-ships"], check=True, capture_output=True, text=True).stdout
    rows = [line.split("\t") for line in listing.splitlines()]
    return int(next(row[4] for row in rows if row[1] == group))


def centre(place):
    x, y, width, height = place
    return x + width // 2, y + height // 2


# --- the X server and the screen ----------------------------------------------------

def start_x_server(log):
    """Xvfb on a free display number, its messages into `log`; None when none could start."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                              pass_fds=[write_end], stderr=log)
    os.close(write_end)
    # The number comes with a newline, maybe in a second write: closing the
    # pipe before it arrives would end the server by SIGPIPE.
    number = b""
    while not number.endswith(b"\n") and select.select([read_end], [], [], 15)[0]:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    number = number.decode().strip()
    if not number.isdigit():
        server.kill()
        server.wait()
        return None, None
    return server, ":" + number


@dataclass
class Frame:
    """One screenshot of the root window, read in game coordinates."""
    pixels: bytes
    width: int
    window: tuple  # x, y, width, height of the game's window on the screen

    def view(self):
        """Where the back surface lies in the window: letter-boxed, as the game scales it."""
        _, _, w, h = self.window
        sw, sh = SURFACE
        if w * sh > h * sw:
            width, height = h * sw // sh, h
        else:
            width, height = w, w * sh // sw
        return (w - width) // 2, (h - height) // 2, width, height

    def to_screen(self, x, y):
        left, top, width, height = self.view()
        return (self.window[0] + left + x * width // SURFACE[0],
                self.window[1] + top + y * height // SURFACE[1])

    def rgb(self, x, y):
        sx, sy = self.to_screen(x, y)
        at = 3 * (sy * self.width + sx)
        return tuple(self.pixels[at:at + 3])

    def count(self, box, wanted):
        """Pixels of the game box (x, y, width, height) that pass `wanted(r, g, b)`."""
        x0, y0, width, height = box
        return sum(wanted(*self.rgb(x, y)) for y in range(y0, y0 + height) for x in range(x0, x0 + width))


def like(colour, tolerance=40):
    """The back surface keeps 5 or 6 bits a channel and blends text edges."""
    return lambda *rgb: all(abs(a - b) <= tolerance for a, b in zip(rgb, colour))


def lit(r, g, b):
    return r + g + b > 60


# --- the game ---------------------------------------------------------------------------

class Game:
    def __init__(self, binary, display, user_dir, work):
        # SDL's own software renderer stands in for OpenGL: Xvfb's GL driver is
        # unloaded at exit with blocks LeakSanitizer can no longer name.
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software")
        self.work = work
        self.shots = 0
        self.log = open(work / "game.log", "w")
        self.process = subprocess.Popen([binary, "--windowed", "--user-dir", str(user_dir)], env=self.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.frame = None
        try:
            self.window = self.find_window()
        except Failure:
            self.stop()
            raise

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, capture_output=True,
                              text=True).stdout

    def find_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            self.check_running()
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vexlor"], env=self.env,
                                   capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            time.sleep(0.2)
        self.log.flush()
        said = (self.work / "game.log").read_text().strip()
        raise Failure(f"the game's window did not appear (the game said: {said or 'nothing'})")

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the game ended early with status {self.process.returncode} (see game.log)")

    def geometry(self):
        # Found again each time: SDL may make a new window when the game tries
        # the accelerated renderer during its first frames.
        self.window = self.find_window()
        values = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def capture(self):
        size = self.xdotool("getdisplaygeometry").split()
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env, check=True,
                             capture_output=True).stdout
        self.frame = Frame(raw, int(size[0]), self.geometry())
        return self.frame

    def save_shot(self, name):
        self.shots += 1
        height = len(self.frame.pixels) // 3 // self.frame.width
        subprocess.run(["convert", "-size", f"{self.frame.width}x{height}", "-depth", "8", "rgb:-",
                        str(self.work / f"{self.shots:02d}-{name}.png")], input=self.frame.pixels, check=True)

    def wait_for(self, name, seen, timeout=30):
        """Polls screenshots until `seen(frame)` holds; fails naming the screen."""
        deadline = time.monotonic() + timeout
        while True:
            self.check_running()
            if seen(self.capture()):
                self.save_shot(name)
                return
            if time.monotonic() > deadline:
                self.save_shot(name + "-missing")
                raise Failure(f"waited {timeout} s for {name}")
            time.sleep(0.2)

    def click(self, x, y):
        sx, sy = self.capture().to_screen(x, y)
        self.xdotool("mousemove", sx, sy, "mousedown", 1, "sleep", 0.1, "mouseup", 1)
        time.sleep(0.2)

    # The game counts a key pressed between two ticks even if it is let go
    # again; holding it longer than a key's repeat delay would act twice.
    def tap(self, key):
        self.xdotool("keydown", key, "sleep", 0.03, "keyup", key)

    def type(self, text):
        self.xdotool("type", "--delay", 60, text)

    def hold(self, *keys):
        self.xdotool(*[arg for key in keys for arg in ("keydown", key)])

    def release(self, *keys):
        self.xdotool(*[arg for key in keys for arg in ("keyup", key)])

    def focus(self):
        sx, sy = self.capture().to_screen(SURFACE[0] // 2, SURFACE[1] // 2)
        self.xdotool("mousemove", sx, sy)
        self.xdotool("windowfocus", "--sync", self.window)

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game did not end within {timeout} s")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


# --- the screens, by what the game draws there ---------------------------------------------

LOGIN_LABEL = (255, 128, 64)       # login_screen: the USERNAME and PASSWORD labels
FIELD_TEXT = (80, 80, 170)         # login_screen: what is typed into its fields
PRESTIGE_TEXT = (255, 196, 92)     # menu_status: PRESTIGE and the budget
INFO_TEXT = (80, 80, 170)          # info_panel: the panel's text
QUOTE_BLUE = (0, 160, 255)         # loading_quote
MISSION_GREEN = (0, 128, 0)        # mission_outcome: MISSION COMPLETED
CREDITS_BLUE = (0, 159, 255)       # credits
PAUSE_PLATE = (344, 350, 336, 60)  # battle_screens: the plate, centred under the ship
BATTLE_PANEL = (0, 710, 1024, 58)  # the bottom panel of the battle screen
STATS_INSIGNIA = (744, 347, 64, 30)  # statistics_view: the rank insignia over the figures


def play(game, layout, enemy_tab, user_dir):
    """The whole game; returns the lasting prestige right after the login."""
    game.wait_for("intro", lambda f: f.count((384, 140, 256, 256), lit) > 200)
    game.focus()
    game.tap("Return")
    label = layout["kUserNameLabel"]
    game.wait_for("login", lambda f: f.count((label[0], label[1], 150, 30), like(LOGIN_LABEL)) > 100)
    # Each field shows what was typed before the next key: a Tab in the same
    # tick as the last letters would move them into the next field.
    for field, text in (("kUserNameField", PILOT), ("kPasswordField", PASSWORD)):
        game.type(text)
        game.wait_for(text, lambda f, box=layout[field]: f.count(box, like(FIELD_TEXT)) > 20 * len(text))
        game.tap("Tab" if field == "kUserNameField" else "Return")

    prestige = layout["kPrestigeText"]
    prestige_box = (prestige[0], prestige[1], 250, 25)
    game.wait_for("main menu", lambda f: f.count(prestige_box, like(PRESTIGE_TEXT)) > 60)
    start_prestige = read_numbers(user_dir / "settings" / f"{PILOT}prestige.dat")[0]

    # The menu opens on the first tab with its first ship selected: buy two.
    # Clicks land left and right of the fleet columns, in each side's third.
    map_x, map_y, map_width, map_height = layout["kMapInterior"]
    ours = (map_x + 10, map_y + map_height // 4)
    theirs = (map_x + map_width * 2 // 3, map_y + map_height // 4)
    game.click(*ours)
    game.click(*ours)
    tabs_x, tabs_y, _, tabs_height = layout["kFactionTabs"]
    pitch = layout["kFactionTabPitch"]
    game.click(tabs_x + enemy_tab * pitch + pitch // 2, tabs_y + tabs_height // 2)
    game.click(*theirs)
    game.click(*centre(layout["kStartButton"]))

    game.wait_for("loading quote", lambda f: f.count((180, 60, 660, 140), like(QUOTE_BLUE)) > 300)
    game.tap("Return")
    game.wait_for("battle", lambda f: f.count(BATTLE_PANEL, lit) > 20000)
    fight(game)

    game.tap("Escape")
    game.wait_for("pause", lambda f: f.count(PAUSE_PLATE, lit) > 5000)
    game.tap("q")
    info = layout["kInfoInterior"]
    game.wait_for("battle figures", lambda f: f.count(prestige_box, like(PRESTIGE_TEXT)) > 60
                  and f.count(info, like(INFO_TEXT)) > 300)

    game.click(*centre(layout["kStatsButton"]))
    game.wait_for("statistics", lambda f: f.count(STATS_INSIGNIA, lit) > 700)

    game.click(*centre(layout["kExitButton"]))
    game.wait_for("credits", lambda f: f.count((312, 100, 400, 500), like(CREDITS_BLUE)) > 500
                  and f.count(prestige_box, like(PRESTIGE_TEXT)) == 0)
    game.tap("Return")
    status = game.wait_exit(15)
    if status != 0:
        raise Failure(f"the game ended with status {status}")
    return start_prestige


def fight(game):
    """Fires every weapon at the nearest enemy until it is destroyed; ship 2's captain helps."""
    completed = (SURFACE[0] // 2 - 80, 358, 260, 40)  # the headline under ship 1
    fire = ("space", "c", "v")
    game.tap("n")
    game.hold(*fire)
    try:
        game.wait_for("mission completed", lambda f: f.count(completed, like(MISSION_GREEN, 30)) > 300, 90)
    finally:
        game.release(*fire)


# --- the profile afterwards ------------------------------------------------------------------

def read_numbers(path):
    return [int(line) for line in path.read_text().split()]


def check_value(value):
    """The guard written under a prestige figure: value * 18 + 18961 in 32-bit arithmetic."""
    guarded = (value * 18 + 18961) & 0xFFFFFFFF
    return guarded - (1 << 32) if guarded >= 1 << 31 else guarded


def half_even_quarter(value):
    return round(value / 4)  # Python rounds halves to even, as the game does


def check_profile(settings, start, ship_price, enemy_price):
    stats = read_numbers(settings / f"{PILOT}stats.dat")
    won, lost, retreats = stats[8:11]
    if (won, lost, retreats) != (1, 0, 0):
        raise Failure(f"stats.dat counts {won} won, {lost} lost, {retreats} retreats; expected one won game")
    gained = half_even_quarter(enemy_price)
    lasting, guard = read_numbers(settings / f"{PILOT}prestige.dat")[:2]
    if (lasting, guard) != (start + gained, check_value(start + gained)):
        raise Failure(f"prestige.dat holds {lasting}, {guard}; expected {start} + {gained} and its check value")
    budget, _, enemy_rating = read_numbers(settings / f"{PILOT}prestigetemp.dat")[:3]
    expected_budget = start - 2 * ship_price + gained
    if (budget, enemy_rating) != (expected_budget, enemy_price):
        raise Failure(f"prestigetemp.dat holds budget {budget} and enemy rating {enemy_rating}; "
                      f"expected {expected_budget} (two ships bought) and {enemy_price}")


# --- the run ---------------------------------------------------------------------------------

def play_and_check(game_binary, display, work):
    layout = menu_layout()
    enemy_group = "Primacy"  # its tab opens on a light fighter, the cheapest warship there
    ship_price = first_price_of_group(game_binary, "Concord")
    enemy_price = first_price_of_group(game_binary, enemy_group)
    user_data = work / "user" / "data"
    game = Game(game_binary, display, work / "user", work)
    try:
        start = play(game, layout, tab_of_group(enemy_group), user_data)
    finally:
        game.stop()
    check_profile(user_data / "settings", start, ship_price, enemy_price)
    return game.shots


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--keep", type=Path, help="keep the screenshots and files in this folder")
    args = parser.parse_args()

    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: {', '.join(missing)} not installed (scripts/setup.sh installs them)")
        return SKIP
    work = Path(tempfile.mkdtemp(prefix="vexlor-window-")) if args.keep is None else args.keep
    work.mkdir(parents=True, exist_ok=True)
    with open(work / "xvfb.log", "w+") as log:
        server, display = start_x_server(log)
        if server is None:
            log.seek(0)
            print(f"SKIPPED: no X server could start: {log.read().strip() or 'Xvfb gave no display'}")
            if args.keep is None:
                shutil.rmtree(work)
            return SKIP
        try:
            shots = play_and_check(args.game, display, work)
        except (Failure, subprocess.CalledProcessError) as failure:
            print(f"FAILED: {failure}; screenshots and logs in {work}")
            return 1
        finally:
            server.terminate()
            server.wait()
    print(f"PASSED: {shots} screens seen, profile written as expected")
    if args.keep is None:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
