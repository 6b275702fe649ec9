#!/usr/bin/env bash
# Opens every window the game has, one at a time, as a player would (clicks and keys on the
# headless game), and writes a picture of each with an index.html to look at them all at once.
#
#   scripts/gallery.sh [--build DIR] [--out DIR] [--only REGEX]
#   scripts/gallery.sh --list      the entries, a name and where it starts a line
#
# Without --build it builds the release preset first, as scripts/run.sh does. The pictures go to
# build/gallery/ unless --out names another folder. The game runs in a copy of the install inside
# the output folder, so the build's own settings are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

build=""
out="build/gallery"
only="."
list=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --list) list=1; shift ;;
    *) echo "usage: scripts/gallery.sh [--build DIR] [--out DIR] [--only REGEX] | --list" >&2; exit 2 ;;
  esac
done

# Every window, one row each: a name, where it starts (the title screen, the park SC0 or the coaster
# park SC2), and what the player does there. Steps, one frame apart or more:
#   click X Y    a left click          press X Y   the left button held down
#   release X Y  the left button let go there
#   move X Y     the pointer moves     key VK      a key (Windows virtual-key code)
#   hold VK N    a key held down for N frames (the arrow keys 37-40 scroll the view)
#   wait N       N frames pass
# Toolbar buttons are 30 pixels wide from x 0 (see src/ui/top_toolbar.cpp); the screen is 640x480.
gallery_entries() {
  cat <<'EOF'
title-menu      | title | wait 1                                    | The title screen: menu and logo
scenario-list   | title | click 200 420                             | "Start New Game": the scenario list
park            | park  | wait 1                                    | A park, with both toolbars
file-menu       | park  | press 45 15                               | The file menu
view-menu       | park  | press 209 15                              | The view options menu
map             | park  | click 239 15; wait 40                     | The map window, once its picture is whole
land            | park  | click 282 15                              | The land window and its tool
water           | park  | click 312 15                              | The water window and its tool
footpath        | park  | click 372 15                              | The footpath window
scenery-tab-1   | park  | click 342 15; click 20 60                  | The scenery window, tab 1
scenery-tab-2   | park  | click 342 15; click 55 60                  | The scenery window, tab 2
scenery-tab-3   | park  | click 342 15; click 90 60                  | The scenery window, tab 3
scenery-tab-4   | park  | click 342 15; click 125 60                  | The scenery window, tab 4
scenery-tab-5   | park  | click 342 15; click 160 60                  | The scenery window, tab 5
scenery-tab-6   | park  | click 342 15; click 195 60                  | The scenery window, tab 6
scenery-tab-7   | park  | click 342 15; click 230 60                  | The scenery window, tab 7
scenery-tab-8   | park  | click 342 15; click 265 60                  | The scenery window, tab 8
scenery-tab-9   | park  | click 342 15; click 300 60                  | The scenery window, tab 9
scenery-tab-10  | park  | click 342 15; click 335 60                  | The scenery window, tab 10
scenery-tab-11  | park  | click 342 15; click 370 60                  | The scenery window, tab 11
error           | park  | click 372 15; click 250 250               | An error: a path where trees stand
options         | park  | press 45 15; release 45 90                | "Options", from the file menu
options-menu    | park  | press 45 15; release 45 90; press 150 151 | The options window's currency menu
about           | park  | press 45 15; release 45 100               | "About", from the file menu
credits         | park  | press 45 15; release 45 100; click 235 385 | The about box's credits
music-credits   | park  | press 45 15; release 45 100; click 405 385 | The about box's music acknowledgements
unsaved-prompt  | park  | wait 3900; press 45 15; release 45 70     | "New Game" after a long while unsaved: the prompt
park-entrance   | park  | click 535 15                              | The park window: its entrance, lights and land buttons
park-rating     | park  | click 535 15; click 49 62                 | The park window's rating graph
park-guests     | park  | click 535 15; click 80 62                 | The park window's guest graph
park-fee        | park  | click 535 15; click 111 62                | The park window's entrance fee
park-statistics | park  | click 535 15; click 142 62                | The park window's statistics
park-objective  | park  | click 535 15; click 173 62                | The park window's objective
park-awards     | park  | click 535 15; click 204 62                | The park window's awards
finances        | park  | click 445 15                              | The finances window's accounts and loan
finances-cash   | park  | click 445 15; click 159 62                | The finances window's cash graph
finances-value  | park  | click 445 15; click 190 62                | The finances window's park value graph
finances-profit | park  | click 445 15; click 221 62                | The finances window's weekly profit graph
finances-marketing | park | click 445 15; click 252 62              | The finances window's marketing campaigns
campaign        | park  | click 445 15; click 252 62; click 200 196 | A new campaign: free rides on a ride
research-funding | park | click 475 15                              | The research window's funding and priorities
research-development | park | click 475 15; click 18 278            | The research window's development
messages        | park  | click 625 15                              | The recent messages window
shortcuts       | park  | press 45 15; release 45 90; click 150 280 | "Customize Keys...": the shortcut list
shortcut-change | park  | press 45 15; release 45 90; click 150 280; click 340 55 | Changing a shortcut
footpath-tool   | park  | click 372 15; move 420 300; wait 4        | The footpath tool over the park
tooltip         | park  | move 282 15; wait 40                      | The land button's tooltip
coaster-park    | coaster | wait 1                                  | The coaster park
ride-view       | coaster | click 119 15; click 119 15; move 160 160; click 160 160   | Zoomed out, a click on the coaster: its window, the view page
ride-vehicle    | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 49 62  | The ride window's vehicle page
ride-operation  | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 80 62  | The ride window's operation page
ride-colour     | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 111 62 | The ride window's colour page
ride-measurements | coaster | wait 4000; click 119 15; click 119 15; move 160 160; click 160 160; click 142 62 | The ride window's measurements page, once the coaster has run a test
ride-graphs     | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 173 62; wait 3000 | The ride window's graphs page, logging the coaster's first run
ride-income     | coaster | wait 8000; click 119 15; click 119 15; move 160 160; click 160 160; click 204 62 | The ride window's income page, once the park has run a while
ride-customers  | coaster | wait 8000; click 119 15; click 119 15; move 160 160; click 160 160; click 235 62 | The ride window's customers page, once the park has run a while
guest-list      | coaster | click 565 15                          | The guest list, its individual tab (no guests yet)
guest-groups    | coaster | click 565 15; click 56 64              | The guest list's summarised tab
staff-list      | coaster | click 595 15                          | The staff list, handymen
staff-list-entertainers | coaster | click 595 15; click 126 64    | The staff list's entertainers: no uniform colour
staff-hire      | coaster | click 595 15; click 237 56; move 320 200; wait 4 | A handyman hired: his window, held over the park
staff-view      | coaster | click 595 15; click 237 56; click 320 200; wait 4 | The handyman set down: his view page
staff-orders    | coaster | click 595 15; click 237 56; click 320 200; click 500 63 | The handyman's orders page
staff-statistics | coaster | click 595 15; click 237 56; click 320 200; click 531 63 | The handyman's statistics page
staff-patrol    | coaster | click 595 15; click 237 56; click 320 200; click 622 115; move 300 300; wait 4 | The patrol-area tool
staff-sack      | coaster | click 595 15; click 237 56; click 320 200; click 622 162 | "Sack this Staff Member": the prompt
ride-demolish   | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 242 205 | "Demolish Entire Ride/Attraction": the prompt
ride-list       | coaster | wait 200; click 505 15; move 100 112; wait 2 | The ride list: each ride's status, the row under the pointer lit
ride-list-reliability | coaster | wait 3000; click 505 15; click 266 81; click 200 148; click 294 81 | The ride list sorted by reliability (stalls show none), once the park has run a while
new-ride-transport | coaster | click 402 15                         | The new ride window: transport rides, none invented yet
new-ride-gentle   | coaster | click 402 15; click 49 62; click 186 139 | The new ride window: gentle rides, the merry-go-round chosen
new-ride-coasters | coaster | click 402 15; click 80 62; click 64 139  | The new ride window: roller coasters, the wooden one chosen
new-ride-thrill   | coaster | click 402 15; click 111 62               | The new ride window: thrill rides
new-ride-water    | coaster | click 402 15; click 142 62               | The new ride window: water rides
new-ride-shops    | coaster | click 402 15; click 173 62; click 186 139 | The new ride window: shops and stalls, the drink stall chosen
maze-first-tile | coaster | click 402 15; click 49 62; click 64 139; click 375 368; move 449 72; wait 4 | A new hedge maze: its window, the tool over the clear plot for the first tile
maze-carved     | coaster | click 402 15; click 49 62; click 64 139; click 375 368; move 449 72; click 449 72; click 107 171; click 107 171; click 107 171; click 107 171; wait 9 | The maze window in build mode: three tiles of hedge with a path carved through them
maze-move       | coaster | click 402 15; click 49 62; click 64 139; click 375 368; move 449 72; click 449 72; click 107 171; click 107 171; click 107 171; click 83 76; wait 2 | Move mode: the blinking mark of the cursor on a carved quarter
ride-construction | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 242 111; click 242 132; wait 13 | The coaster closed, "Construction": the construction window on its track
ride-construction-selected | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 242 111; click 242 132; click 32 381; wait 7 | The construction window with a piece selected
ride-construction-arrow | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 242 111; click 242 132; click 82 381; click 133 381; wait 14 | A piece removed, the arrow after the track: the next piece's preview and cost
new-ride-first-piece | coaster | hold 38 32; hold 37 3; click 402 15; click 80 62; click 64 139; click 375 368; move 400 250; wait 4 | "Build this...": the new coaster's station on the pointer over the clear ground, with its arrow
ride-construction-new | coaster | hold 38 32; hold 37 3; click 402 15; click 80 62; click 64 139; click 375 368; move 216 318; click 216 318; click 82 280; click 82 280; click 82 72; click 92 131; click 145 131; click 82 280; click 82 280; wait 2 | A new coaster's station and lift hill, the arrow where its next piece goes
ride-construction-entrance | coaster | click 119 15; click 119 15; move 160 160; click 160 160; click 242 111; click 242 132; click 43 409; move 300 200; wait 2 | The construction window's "Entrance": the tool on, the arrow and preview put away
ride-entrance-tool | coaster | click 402 15; click 49 62; click 186 139; click 375 368; click 301 120; move 410 150; wait 2 | A merry-go-round set down: the entrance tool pressed for the player, a place beside it
EOF
}

if [ "$list" = 1 ]; then
  gallery_entries | while IFS='|' read -r name start _; do echo $name $start; done
  exit 0
fi

if [ -z "$build" ]; then
  source scripts/setup.sh
  gyrovale_install_missing
  cmake --preset release >/dev/null
  cmake --build --preset release
  build="build/release"
fi
command -v convert >/dev/null || { echo "gallery: ImageMagick's convert is missing" >&2; exit 1; }
[ -x "$build/gyrovale" ] || { echo "gallery: no game at $build/gyrovale" >&2; exit 1; }

mkdir -p "$out"
out="$(cd "$out" && pwd)"
build="$(cd "$build" && pwd)"

# A copy of the install: the executable (linked, else copied) and links to its data, so that what
# the game writes (its settings, the scenario index) stays here.
install="$out/.install"
rm -rf "$install"
mkdir -p "$install/Data" "$install/Scenarios" "$install/config"
ln "$build/gyrovale" "$install/gyrovale" 2>/dev/null || cp "$build/gyrovale" "$install/gyrovale"
for file in "$build"/Data/*; do
  case "$(basename "$file")" in GAME.CFG*) ;; *) ln -s "$file" "$install/Data/" ;; esac
done
for file in "$build"/Scenarios/*.SC4; do ln -s "$file" "$install/Scenarios/"; done
[ -e "$build/gyrovale.ini" ] && ln -s "$build/gyrovale.ini" "$install/"

# Turns an entry's steps into an --input script; prints the frame count the run needs.
input_script() {
  local start="$1" steps="$2" script="$3" frame=2
  # The pointer starts in the middle of the screen, where it scrolls nothing.
  echo '1 move 320 240' >"$script"
  if [ "$start" = title ]; then
    # Two clicks end the intro: the first skips the notice, the second the pictures.
    printf '2 left-down 320 240\n2 left-up 320 240\n4 left-down 320 240\n4 left-up 320 240\n' >>"$script"
    frame=8
  else
    # A scenario begins with the park window on its objective: its close box puts it away.
    printf '2 left-down 222 39\n3 left-up 222 39\n' >>"$script"
    frame=5
  fi
  local step
  IFS=';' read -ra step_list <<<"$steps"
  for step in "${step_list[@]}"; do
    read -r verb a b <<<"$step"
    case "$verb" in
      click) printf '%d left-down %d %d\n%d left-up %d %d\n' "$frame" "$a" "$b" $((frame + 1)) "$a" "$b" >>"$script"
             frame=$((frame + 3)) ;;
      press) printf '%d move %d %d\n%d left-down %d %d\n' "$frame" "$a" "$b" "$frame" "$a" "$b" >>"$script"
             frame=$((frame + 2)) ;;
      release) printf '%d move %d %d\n%d left-up %d %d\n' "$frame" "$a" "$b" "$frame" "$a" "$b" >>"$script"
               frame=$((frame + 2)) ;;
      move) printf '%d move %d %d\n' "$frame" "$a" "$b" >>"$script"; frame=$((frame + 2)) ;;
      key) printf '%d key %d\n' "$frame" "$a" >>"$script"; frame=$((frame + 2)) ;;
      hold) printf '%d key-down %d\n%d key-up %d\n' "$frame" "$a" $((frame + b)) "$a" >>"$script"
            frame=$((frame + b + 2)) ;;
      wait) frame=$((frame + a)) ;;
      *) echo "gallery: unknown step '$step'" >&2; exit 2 ;;
    esac
  done
  echo $((frame + 4))
}

# Runs one entry in a copy of the install of its own (the game rewrites its settings file).
run_entry() {
  local name="$1" start="$2" steps="$3"
  local folder="$out/.run/$name"
  rm -rf "$folder"
  mkdir -p "$out/.run"
  cp -al "$install" "$folder"
  local script="$folder/input.txt" shot="$folder/screen.pcx" frames
  frames="$(input_script "$start" "$steps" "$script")"
  local arguments=(--headless --frames "$frames" --input "$script" --screenshot "$shot")
  [ "$start" = park ] && arguments+=(--scenario "$folder/Scenarios/SC0.SC4")
  [ "$start" = coaster ] && arguments+=(--scenario "$folder/Scenarios/SC2.SC4")
  if ! (cd "$folder" && XDG_CONFIG_HOME="$folder/config" ./gyrovale "${arguments[@]}" >"$folder/log.txt" 2>&1); then
    echo "gallery: $name: the game failed (see $folder/log.txt)" >&2
    return 1
  fi
  convert "$shot" "$out/$name.png"
}

# Every entry runs at once, each in its own copy of the install, a few at a time.
jobs="$(nproc 2>/dev/null || echo 2)"
names=()
whats=()
while IFS='|' read -r name start steps what; do
  read -r name <<<"$name"; read -r start <<<"$start"; read -r steps <<<"$steps"; read -r what <<<"$what"
  [[ "$name" =~ $only ]] || continue
  names+=("$name")
  whats+=("$what")
  rm -f "$out/$name.png"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_entry "$name" "$start" "$steps" &
done < <(gallery_entries)
wait || true

failed=0
{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Gyrovale: every window</title>'
  echo '<style>body{background:#333;color:#eee;font-family:sans-serif}figure{display:inline-block;margin:8px}</style>'
  echo '</head><body><h1>Gyrovale: every window</h1>'
  for i in "${!names[@]}"; do
    if [ -f "$out/${names[$i]}.png" ]; then
      echo "<figure><img src=\"${names[$i]}.png\" alt=\"${names[$i]}\"><figcaption>${names[$i]}: ${whats[$i]}</figcaption></figure>"
    else
      failed=1
    fi
  done
  echo '</body></html>'
} >"$out/index.html"
echo "gallery: $out/index.html"
exit "$failed"
