#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root, makes the
# installed data read-only and plays the installed game headless from another
# folder: it must find its data relative to its bin/ and write profiles,
# settings, saved battles and screenshots only below XDG_DATA_HOME.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(echo "$work"/cpack/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libcairo2 libfontconfig1 libjpeg62-turbo fonts-dejavu-core; do
  grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
done

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
for file in bin/vexlor bin/vexlor-sim share/applications/org.vexlor.Vexlor.desktop \
  share/metainfo/org.vexlor.Vexlor.metainfo.xml share/icons/hicolor/16x16/apps/vexlor.png \
  share/icons/hicolor/256x256/apps/vexlor.png share/vexlor/data/game/interface/panel.txt; do
  [[ -e $usr/$file ]] || fail "the package lacks $file"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$usr/share/metainfo/org.vexlor.Vexlor.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the AppStream metadata"; }
fi
[[ ! -e $usr/share/vexlor/data/profiles && ! -e $usr/share/vexlor/data/.generated ]] ||
  fail "the package ships files that are not game data"
chmod -R a-w "$usr/share/vexlor"

# Log in as a new player, buy a ship, set an enemy, name and save the battle,
# start it, fly a few hundred ticks with a screenshot, and leave it.
cat >"$work/play.script" <<'SCRIPT'
2 key-down Enter
3 key-up Enter
10 text Tester
11 key-down Tab
12 key-up Tab
13 text pw
14 key-down Enter
15 key-up Enter
30 mouse-move 250 450
32 mouse-down left
33 mouse-up left
40 mouse-move 430 450
42 mouse-down left
43 mouse-up left
50 mouse-move 900 742
52 mouse-down left
53 mouse-up left
55 text Duel1
60 mouse-move 800 742
62 mouse-down left
63 mouse-up left
70 mouse-move 60 503
72 mouse-down left
73 mouse-up left
80 key-down Enter
81 key-up Enter
90 key-down Num8
200 key-up Num8
300 key-down F12
301 key-up F12
380 key-down Esc
381 key-up Esc
390 key-down Q
391 key-up Q
SCRIPT
user=$work/xdg/vexlor
(cd / && XDG_DATA_HOME=$work/xdg HOME=$work/home "$usr/bin/vexlor" --headless --ticks 420 --seed 4 \
  --script "$work/play.script" --state-json "$work/state.json" >"$work/game.log" 2>&1) ||
  { cat "$work/game.log"; fail "the installed game"; }
for file in data/profiles/Tester.dat data/settings/Testerprestigetemp.dat data/settings/Testerstats.dat \
  data/scenarios/Duel1.dat; do
  [[ -f $user/$file ]] || { cat "$work/game.log"; fail "no $file in the XDG folder"; }
done
compgen -G "$user/screenshots/vexlor-*.png" >/dev/null || fail "no screenshot in the XDG folder"
grep -q '"Timer.enabled": false' "$work/state.json" || fail "the battle was not left"
[[ ! -e $work/home/.local ]] || fail "something was written below HOME instead of XDG_DATA_HOME"

(cd / && XDG_DATA_HOME=$work/xdg "$usr/bin/vexlor-sim" --battle 3/42 --ticks-max 300 >"$work/sim.log" 2>&1) ||
  { cat "$work/sim.log"; fail "the installed simulator"; }
echo "package $(basename "$deb"): installs, plays and writes below XDG_DATA_HOME"
