#!/usr/bin/env bash
# The README's Uninstalling section, run as written. This build is
# installed into scratch prefixes and started once, unattended, in a scratch
# home whose mimeapps.list is a link into the user's dotfiles and whose MIME
# database holds a type of the user's:
# - the paths that first start writes are those the README lists for it;
# - the README's removal lines leave nothing of the game in the home, keep
#   the user's own files as they were and the linked list a link;
# - in a home that had no mimeapps.list, MIME database or desktop cache, they
#   leave the home as it was before the first start;
# - the install's removal lines leave the prefix as it was before the
#   install: the folders it made are gone, a folder that was there stays.
# Arguments: the cmake program and the build folder.
set -uo pipefail
# sort and comm must order the snapshots alike, whatever the caller's locale.
export LC_ALL=C
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
cmake_program="$1"
build="$2"
for tool in update-mime-database update-desktop-database flock; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP $tool is not installed"
    exit 77
  fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
check() { checks=$((checks + 1)); }

# --- What the README says ---------------------------------------------------
section="$(awk '/^## /{on = ($0 == "## Uninstalling")} on' "$readme")"
commands="$(grep -E '^    ' <<<"$section" | sed 's/^    //')"
prefix_lines="$(grep -F 'build/install_' <<<"$commands")"
home_lines="$(grep -vF 'build/install_' <<<"$commands")"
# The `~/...` paths of the list that follows "first start writes".
first_start_list="$(awk '/first start writes/{on = 1; next} on && /^- /{item = 1} on && item && /^$/{exit} on && item' \
  <<<"$section")"
named="$(grep -oE '`~/[^`]*`' <<<"$first_start_list" | tr -d '`' | sort -u)"
if [ -z "$prefix_lines" ] || [ -z "$home_lines" ] || [ -z "$named" ]; then
  echo "FAIL the README's Uninstalling section has no removal lines or no list of what the first start writes"
  exit 1
fi

# Installs this build into $1 ($3 times, 1 unless given) and keeps the
# install's own lists of files and folders in $2/build, as the README names
# them. Every test that installs this build holds the lock: an install
# rewrites the lists in the build folder, and an install again into the same
# prefix reads the folders the one before noted there.
install_into() {
  mkdir -p "$2/build"
  flock "$build/install.lock" bash -c '
    for _ in $(seq "$5"); do "$1" --install "$2" --prefix "$3" >/dev/null || exit 1; done &&
      cp "$2/install_manifest.txt" "$2/install_folders.txt" "$4/build/"' \
    _ "$cmake_program" "$build" "$1" "$2" "${3:-1}"
}

# Runs the README's lines $1 in folder $2, as the user of home $3 would.
run_lines() {
  (cd "$2" && env -i PATH="/usr/bin:/bin" HOME="$3" bash -e -c "$1" 2>&1)
}

# Every path under $1, each with what it holds: a file's checksum, a link's target.
snapshot() {
  (cd "$1" && find . -mindepth 1 | sort | while IFS= read -r p; do
    if [ -L "$p" ]; then printf '%s\tlink %s\n' "$p" "$(readlink "$p")"
    elif [ -f "$p" ]; then printf '%s\t%s\n' "$p" "$(sha1sum <"$p" | cut -d' ' -f1)"
    else printf '%s\tfolder\n' "$p"; fi
  done)
}

# --- The install's removal lines --------------------------------------------
# A prefix whose folders the install makes, all of them; and one that holds a
# program of another and an empty folder already, installed into twice.
fresh="$work/fresh/installed copy"
install_into "$fresh" "$work/fresh-lists" || { echo "FAIL the build does not install"; exit 1; }
crowded="$work/crowded"
mkdir -p "$crowded/bin" "$crowded/share/applications"
echo "another program" >"$crowded/bin/other-tool"
before_install="$(snapshot "$crowded")"
install_into "$crowded" "$work/crowded-lists" 2 || { echo "FAIL the build does not install twice"; exit 1; }
[ -x "$crowded/bin/tavlero" ] || fail "the install wrote no program"
check
out="$(run_lines "$prefix_lines" "$work/crowded-lists" "$work")" || fail "the install's removal lines failed:"$'\n'"$out"
check
[ "$(snapshot "$crowded")" = "$before_install" ] ||
  fail "the install's removal lines left the prefix changed:"$'\n'"$(diff <(echo "$before_install") <(snapshot "$crowded"))"

# --- The first start in a user's home ---------------------------------------
home="$work/home"
mkdir -p "$home/dotfiles" "$home/.config" "$home/.local/share/applications" "$work/run"
chmod 700 "$work/run"
printf '# mine\n[Default Applications]\ntext/plain=my-editor.desktop\n\n[Added Associations]\nimage/png=my-viewer.desktop;\n' \
  >"$home/dotfiles/mimeapps.list"
ln -s ../dotfiles/mimeapps.list "$home/.config/mimeapps.list"
printf '[Desktop Entry]\nType=Application\nName=My viewer\nExec=true %%f\nMimeType=image/png;\n' \
  >"$home/.local/share/applications/my-viewer.desktop"
update-desktop-database "$home/.local/share/applications"
mkdir -p "$home/.local/share/mime/packages"
printf '<?xml version="1.0"?>\n<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-my-notes"><comment>My notes</comment><glob pattern="*.mynotes"/></mime-type>
</mime-info>\n' >"$home/.local/share/mime/packages/my-notes.xml"
update-mime-database "$home/.local/share/mime" >/dev/null 2>&1
before_start="$(snapshot "$home")"

# The game's first start in home $1, as the user's terminal would start it.
first_start() {
  local out status
  out="$(cd "$1" && env -i PATH="$fresh/bin:/usr/bin:/bin" HOME="$1" XDG_DATA_HOME="$1/.local/share" \
    XDG_CONFIG_HOME="$1/.config" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen \
    TAVLERO_PROFILE=Default TAVLERO_QUIT_AFTER_START=1 timeout 120 tavlero 2>&1 </dev/null)"
  status=$?
  check
  [ "$status" -eq 0 ] || fail "the first start ended with status $status:"$'\n'"$out"
}
# What later use writes in home $1, as the game writes it.
later_use() {
  mkdir -p "$1/.local/share/applications/tavlero"
  printf '[Desktop Entry]\nType=Application\nName=My machine\nExec=tavlero\n' \
    >"$1/.local/share/applications/tavlero/My machine.desktop"
  printf '[FileDialog]\nhistory=file://%s/machines\n' "$1" >"$1/.config/QtProject.conf"
}
first_start "$home"

# The paths the start wrote: each new path whose folder was there before,
# and each file whose bytes changed; through a link, the file it names.
written="$(comm -13 <(echo "$before_start") <(snapshot "$home") | cut -f1 | while IFS= read -r p; do
  parent="$(dirname "$p")"
  if [ "$parent" = . ] || grep -qxF "$parent"$'\t'"folder" <<<"$before_start"; then echo "$home/${p#./}"; fi
done)"
canonical() { realpath -m "${1/#\~/$home}"; }
# Qt or a library it uses may keep a cache of its own; that is not the game's.
written="$(grep -v "^$home/.cache" <<<"$written")"
covers() { [ "$1" = "$2" ] || [[ "$2" == "$1"/* ]]; }
while IFS= read -r path; do
  check
  found=false
  while IFS= read -r name; do covers "$(canonical "$name")" "$path" && found=true; done <<<"$named"
  $found || fail "the first start wrote ${path#"$home"/}, which the README does not list"
done <<<"$written"
while IFS= read -r name; do
  check
  found=false
  while IFS= read -r path; do
    { covers "$(canonical "$name")" "$path" || covers "$path" "$(canonical "$name")"; } && found=true
  done <<<"$written"
  $found || fail "the README lists $name, which the first start did not write"
done <<<"$named"

# --- The home's removal lines -----------------------------------------------
later_use "$home"
check
out="$(run_lines "$home_lines" "$home" "$home")" || fail "the README's removal lines failed:"$'\n'"$out"
check
left="$(cd "$home" && { find . -iname '*tavlero*' -o -iname '*kvx*' -o -name QtProject.conf; grep -rl -e tavlero -e kvx .; })"
[ -z "$left" ] || fail "the README's removal lines left the game's:"$'\n'"$left"
check
[ -L "$home/.config/mimeapps.list" ] && [ "$(readlink "$home/.config/mimeapps.list")" = ../dotfiles/mimeapps.list ] ||
  fail "the linked mimeapps.list is no longer the same link"
for own in dotfiles/mimeapps.list .local/share/applications/my-viewer.desktop .local/share/applications/mimeinfo.cache \
  .local/share/mime/packages/my-notes.xml; do
  check
  [ "$(grep -F "./$own"$'\t' <<<"$before_start")" = "$(snapshot "$home" | grep -F "./$own"$'\t')" ] ||
    fail "~/$own is not as the user had it"
done
check
grep -qF ':text/x-my-notes:*.mynotes' "$home/.local/share/mime/globs2" 2>/dev/null ||
  fail "the user's MIME database lost the user's own type"

# --- A home that had none of the desktop's lists and caches -----------------
# Its folders are there, empty; the first start and later use fill them, and
# the removal lines leave the home as it was.
bare="$work/bare home"
mkdir -p "$bare/.config" "$bare/.local/share/applications"
before_bare="$(snapshot "$bare")"
first_start "$bare"
later_use "$bare"
check
[ -f "$bare/.config/mimeapps.list" ] && [ -d "$bare/.local/share/mime" ] &&
  { ! command -v update-desktop-database >/dev/null || [ -f "$bare/.local/share/applications/mimeinfo.cache" ]; } ||
  fail "the first start did not register the game files in a home that had no lists"
check
out="$(run_lines "$home_lines" "$bare" "$bare")" || fail "the README's removal lines failed in a bare home:"$'\n'"$out"
check
after_bare="$(snapshot "$bare" | grep -v '^\./\.cache')"
[ "$after_bare" = "$before_bare" ] ||
  fail "the README's removal lines left a bare home changed:"$'\n'"$(diff <(echo "$before_bare") <(echo "$after_bare"))"

# The prefix the first start ran from goes whole, with the folders above it
# that the install made.
check
out="$(run_lines "$prefix_lines" "$work/fresh-lists" "$work")" || fail "the install's removal lines failed:"$'\n'"$out"
check
[ ! -e "$work/fresh" ] || fail "the install's removal lines left:"$'\n'"$(find "$work/fresh")"

if [ "$failures" -eq 0 ]; then echo "$checks passed, 0 failed"; exit 0; fi
echo "the README's uninstall lines: $failures of $checks checks failed"
exit 1
