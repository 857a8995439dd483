#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of this build, installed with dpkg and used as an ordinary user with an empty home would
# use them: the installed reader started under a private X server and led by key presses (a bookmark, the text
# marker, a zoom), closed, started again, led once more (a goto), closed, started and closed twice more
# untouched; then the packages purged.
# Checks: every start shows the window with no message; the second start read the first run's bookmark and
# zoom (its own bookmark goes into the next slot, its zoom goes on from the kept one); the marker is not
# kept (it lives as long as the window); the machine-wide settings file is unchanged byte for byte; the
# window's class is the desktop entry's; the two untouched runs reopen the place the second run left; after the
# purge, no file of the packages is left.
#   InstalledPackageTest.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }
[[ $(id -u) -eq 0 ]] || skip "installing a package needs root (the test installs and purges it with dpkg)"
for tool in cpack dpkg xvfb-run xdotool xprop setpriv; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
for package in mirtovan mirtovan-samples; do
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'; then
        skip "$package is installed on this machine already; the test leaves it alone"
    fi
done

work=$(mktemp -d)
user=65534 # nobody
home=$work/home
installed=false
cleanup() {
    if $installed; then dpkg --purge mirtovan-samples mirtovan >/dev/null 2>&1 || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== packaging"
(cd "$build" && cpack -G DEB -B "$work/packages" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
runtime=$(ls "$work"/packages/mirtovan_*.deb)
samples=$(ls "$work"/packages/mirtovan-samples_*.deb)
ls -l "$runtime" "$samples"

echo "== installing"
dpkg -i "$runtime" "$samples"
installed=true
machine_hive=/etc/xdg/mirtovan/HKEY_LOCAL_MACHINE.ini
[[ -f $machine_hive ]] || fail "the package brings no $machine_hive"
machine_sum=$(sha256sum "$machine_hive")
dpkg -L mirtovan mirtovan-samples | sort -u >"$work/files"
grep -qx /usr/bin/mirtovan "$work/files" || fail "the package holds no /usr/bin/mirtovan"
window_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/example.velkarin.Mirtovan.desktop)
[[ -n $window_class ]] || fail "the desktop entry names no window class"

mkdir -p "$home"
chown "$user" "$home"
chmod 0700 "$home"
# As the user, in a fresh environment: what a desktop session would give, and nothing of ours.
as_user() {
    setpriv --reuid="$user" --regid="$user" --clear-groups --inh-caps=-all \
        env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" USER=nobody LANG=C.UTF-8 "$@"
}

# One run of the reader under its own X server, led by the key presses of the driver below.
run_reader() {
    local run=$1 keys=$2
    cat >"$work/drive-$run.sh" <<DRIVER
set -u
MIRTOVAN_TEST_MESSAGE_FILE=$home/messages-$run.txt mirtovan >$home/reader-$run.log 2>&1 &
reader=\$!
# The main window ("Mirtovan - <collection>") comes up after the splash screen.
window=
for _ in \$(seq 120); do
    window=\$(xdotool search --onlyvisible --name '^Mirtovan( - .*)?\$' 2>/dev/null | tail -n 1)
    [ -n "\$window" ] && break
    kill -0 \$reader 2>/dev/null || break
    sleep 0.5
done
[ -n "\$window" ] || { echo "no main window"; kill \$reader 2>/dev/null; exit 1; }
xprop -id \$window WM_CLASS >$home/class-$run.txt
sleep 2
# With no window manager, a closed dialog hands the keyboard focus to no window: take it back each time.
focus() { xdotool windowfocus --sync \$window; sleep 0.3; }
$keys
# File > Exit.
focus
xdotool key alt+f Up Return
(sleep 30; kill \$reader 2>/dev/null) &
watchdog=\$!
wait \$reader
status=\$?
kill \$watchdog 2>/dev/null
[ \$status -eq 0 ] || { echo "the reader did not close by itself (status \$status)"; exit 1; }
DRIVER
    chmod 0644 "$work/drive-$run.sh"
    chmod 0711 "$work"
    as_user xvfb-run -a -s "-screen 0 1280x800x24" sh "$work/drive-$run.sh" || {
        cat "$home/reader-$run.log" 2>/dev/null; fail "run $run"; }
    if [[ -s $home/messages-$run.txt ]]; then cat "$home/messages-$run.txt"; fail "run $run showed a message"; fi
    grep -q "= \"mirtovan\", \"$window_class\"\$" "$home/class-$run.txt" ||
        fail "the window's class is not the desktop entry's $window_class: $(cat "$home/class-$run.txt")"
}

user_value() { # FILE NAME: the value of the first line whose key ends in \NAME, without its quotes
    sed -n "s/^.*\\\\$2=//p" "$home/.config/mirtovan/$1" 2>/dev/null | tr -d '"' | head -n 1
}
# Keys of a dialog of the reader: type the answer, then Return.
answer() { echo "focus; xdotool key $1; sleep 1; xdotool type --delay 50 '$2'; sleep 0.5; xdotool key Return; sleep 2"; }

echo "== first run: a bookmark at 3:144, the marker THE, one step of zoom"
run_reader 1 "$(answer ctrl+b 3:144)
$(answer F10 the)
focus; xdotool key ctrl+equal; sleep 2"
first_bookmark=$(user_value HKEY_LOCAL_MACHINE.ini Bookmark1)
first_zoom=$(user_value HKEY_CURRENT_USER.ini Zoom)
echo "kept: bookmark '$first_bookmark', zoom '$first_zoom'"
[[ -n $first_bookmark ]] || fail "the bookmark was not saved"
[[ -n $first_zoom && $first_zoom != 100 ]] || fail "the zoom was not saved"

echo "== second run: a bookmark at 2:6, one more step of zoom, a goto to 2:8"
run_reader 2 "$(answer ctrl+b 2:6)
focus; xdotool key ctrl+equal; sleep 2
$(answer F9 2:8)
sleep 2"
[[ $(user_value HKEY_LOCAL_MACHINE.ini Bookmark1) == "$first_bookmark" ]] ||
    fail "the first bookmark was lost: $(cat "$home/.config/mirtovan/HKEY_LOCAL_MACHINE.ini")"
[[ -n $(user_value HKEY_LOCAL_MACHINE.ini Bookmark2) ]] ||
    fail "the second run did not read the first run's bookmark"
second_zoom=$(user_value HKEY_CURRENT_USER.ini Zoom)
((second_zoom > first_zoom)) || fail "the second run did not go on from the kept zoom ($first_zoom, then $second_zoom)"
if grep -rqi 'marker\|=THE$' "$home/.config/mirtovan"; then fail "the marker was saved"; fi
[[ $(sha256sum "$machine_hive") == "$machine_sum" ]] || fail "the machine-wide settings file changed"
[[ ! -e $machine_hive.lock ]] || fail "a lock was made beside the machine-wide settings file"
echo "kept: $(grep -c Bookmark "$home/.config/mirtovan/HKEY_LOCAL_MACHINE.ini") bookmarks, zoom $second_zoom"

echo "== two more runs, touching nothing: the place stays"
left_place=$(user_value HKEY_CURRENT_USER.ini LastPlace)
[[ $left_place =~ ^1,3,([0-9]+)$ ]] || fail "the second run did not leave book 2 of Shahi Bukhari: '$left_place'"
left_y=${BASH_REMATCH[1]}
((left_y > 0)) || fail "the goto to 2:8 left the page at its top"
for run in 3 4; do
    run_reader $run ""
    place=$(user_value HKEY_CURRENT_USER.ini LastPlace)
    [[ $place =~ ^1,3,([0-9]+)$ ]] || fail "run $run left another book: '$place' (after '$left_place')"
    y=${BASH_REMATCH[1]}
    ((y - left_y <= 40 && left_y - y <= 40)) || fail "run $run moved the place from '$left_place' to '$place'"
done
echo "kept: the place $left_place"

echo "== purging"
dpkg --purge mirtovan-samples mirtovan
installed=false
left=()
while read -r path; do
    [[ -e $path && ! -d $path ]] && left+=("$path")
done <"$work/files"
for folder in /usr/share/mirtovan /etc/xdg/mirtovan /usr/share/doc/mirtovan /usr/share/doc/mirtovan-samples; do
    [[ -e $folder ]] && left+=("$folder")
done
((${#left[@]} == 0)) || fail "left behind: ${left[*]}"
echo "passed"
