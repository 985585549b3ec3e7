#!/usr/bin/env bash
# Builds the packages from a configured build folder and checks what a user would get:
#   bash scripts/package-test.sh BUILD_DIR
# The Debian package is unpacked with `dpkg-deb -x` into a temporary root; its files,
# dependencies, menu entry (desktop-file-validate) and file type (xmllint, and
# update-mime-database to see *.FCR as a sub-class of text/plain) are checked; the
# unpacked quenchel-cli runs on the unpacked sample, and the unpacked program opens the
# sample on a virtual X display (its window caption names the file once it is read) and
# stops cleanly on SIGTERM. apt must resolve the computed dependencies, and dpkg must
# install the package into an empty root and remove it without a trace. The portable
# archive is unpacked and run from its folder too,
# and `cmake --install` must give the package's tree.
set -euo pipefail

build=${1:?usage: package-test.sh BUILD_DIR}
build=$(cd "$build" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d "${TMPDIR:-/tmp}/quenchel-package-test.XXXXXX")
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package-test: $*" >&2
  exit 1
}

echo "-- packaging version $version"
(cd "$build" && cpack >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$build/quenchel_${version}_amd64.deb"
tgz="$build/quenchel-${version}-Linux.tar.gz"
[[ -f "$deb" ]] || fail "no $deb"
[[ -f "$tgz" ]] || fail "no $tgz"

# Checks the tree under $1 (a prefix such as root/usr) holds every file a user needs.
check_tree() {
  local prefix=$1 file
  for file in \
      bin/Quenchel bin/quenchel-cli \
      share/applications/quenchel.desktop \
      share/mime/packages/quenchel.xml \
      share/icons/hicolor/scalable/apps/quenchel.svg \
      share/icons/hicolor/16x16/apps/quenchel.png \
      share/icons/hicolor/48x48/apps/quenchel.png \
      share/icons/hicolor/256x256/apps/quenchel.png \
      share/quenchel/examples/spring-show.FCR \
      share/doc/quenchel/guide/index.html; do
    [[ -s "$prefix/$file" ]] || fail "missing or empty: $prefix/$file"
  done
  [[ -x "$prefix/bin/Quenchel" && -x "$prefix/bin/quenchel-cli" ]] || fail "programs not executable in $prefix"
  # Every picture the guide shows is there.
  local image
  for image in $(grep -o 'src="images/[^"]*"' "$prefix/share/doc/quenchel/guide/index.html" | sed 's/src="//; s/"$//'); do
    [[ -s "$prefix/share/doc/quenchel/guide/$image" ]] || fail "the guide shows a missing picture: $image"
  done
}

# Runs the command-line tool from the tree on the tree's sample.
check_cli() {
  local prefix=$1
  "$prefix/bin/quenchel-cli" --help >"$work/help.txt" || fail "quenchel-cli --help failed"
  grep -q '^  publish ' "$work/help.txt" || fail "quenchel-cli --help does not list publish"
  "$prefix/bin/quenchel-cli" lists "$prefix/share/quenchel/examples/spring-show.FCR" >"$work/lists.txt" \
    || fail "quenchel-cli lists failed on the sample"
  grep -q '^\[ClassList\]' "$work/lists.txt" || fail "quenchel-cli lists printed no class list"
  "$prefix/bin/quenchel-cli" publish "$prefix/share/quenchel/examples/spring-show.FCR" --html-dir "$work/site" \
    2>"$work/publish.err" || { cat "$work/publish.err" >&2; fail "quenchel-cli publish failed on the sample"; }
  [[ -s "$work/site/index.html" ]] || fail "publish wrote no index.html"
  rm -rf "$work/site"
}

# Opens the tree's sample in the tree's program on a virtual X display, waits for the
# window caption to name the file (it does so once the file is read), then stops it.
check_program() {
  local prefix=$1 sample
  sample=$(mktemp -d "$work/sample.XXXX")/spring-show.FCR
  cp "$prefix/share/quenchel/examples/spring-show.FCR" "$sample"
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" 2>"$3/program.err" &
    pid=$!
    for _ in $(seq 1 60); do
      if xdotool search --name "spring-show.FCR" >/dev/null 2>&1; then
        kill -TERM "$pid"
        wait "$pid"
        exit $?
      fi
      kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself" >&2; exit 1; }
      sleep 0.5
    done
    echo "no window named the sample within 30 s" >&2
    kill -KILL "$pid"
    exit 1' _ "$prefix/bin/Quenchel" "$sample" "$work" \
    || { cat "$work/program.err" >&2; fail "the program did not open the sample (or did not stop cleanly)"; }
  [[ ! -e "$sample.lock" ]] || fail "the program left its lock file behind after SIGTERM"
}

echo "-- the Debian package"
dpkg-deb --info "$deb" >"$work/info.txt"
grep -q '^ Package: quenchel$' "$work/info.txt" || fail "package name"
grep -q "^ Version: $version\$" "$work/info.txt" || fail "package version"
grep -q '^ Depends:.*libqt6widgets6' "$work/info.txt" || fail "the computed dependencies lack Qt's widgets"
root="$work/root"
dpkg-deb -x "$deb" "$root"
check_tree "$root/usr"
desktop-file-validate "$root/usr/share/applications/quenchel.desktop"
grep -q '^Categories=.*Office;' "$root/usr/share/applications/quenchel.desktop" || fail "not in the Office menu"
grep -q '^MimeType=application/x-quenchel-competition;' "$root/usr/share/applications/quenchel.desktop" \
  || fail "the menu entry does not open competition files"
xmllint --noout "$root/usr/share/mime/packages/quenchel.xml"
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the file type"
# Globs match without regard to case, so the database keeps them in lower case.
grep -qi 'application/x-quenchel-competition:\*\.FCR$' "$root/usr/share/mime/globs2" || fail "*.FCR not in the MIME globs"
grep -q '^application/x-quenchel-competition text/plain$' "$root/usr/share/mime/subclasses" \
  || fail "the competition type is not a sub-class of text/plain"
check_cli "$root/usr"
check_program "$root/usr"

echo "-- installing and removing with the package manager"
# apt finds every computed dependency on this system (a simulation changes nothing).
apt-get install -s "$deb" </dev/null >"$work/apt.txt" 2>&1 || { cat "$work/apt.txt" >&2; fail "apt cannot install the package"; }
grep -q '^Inst quenchel ' "$work/apt.txt" || { cat "$work/apt.txt" >&2; fail "apt would not install the package"; }
# dpkg installs it into an empty root of its own and removes every file again.
fresh="$work/fresh"
mkdir -p "$fresh/var/lib/dpkg/info" "$fresh/var/lib/dpkg/updates"
touch "$fresh/var/lib/dpkg/status" "$fresh/var/lib/dpkg/available"
dpkg --root="$fresh" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$work/dpkg.txt" 2>&1 \
  || { cat "$work/dpkg.txt" >&2; fail "dpkg could not install the package"; }
dpkg --root="$fresh" -s quenchel | grep -q '^Status: install ok installed' || fail "dpkg does not list the package"
check_tree "$fresh/usr"
dpkg --root="$fresh" --force-depends --force-not-root --log=/dev/null -r quenchel >"$work/dpkg.txt" 2>&1 \
  || { cat "$work/dpkg.txt" >&2; fail "dpkg could not remove the package"; }
[[ -z "$(find "$fresh" -path "$fresh/var" -prune -o -type f -print)" ]] || fail "removing the package left files behind"

echo "-- the portable archive"
mkdir "$work/portable"
tar -xzf "$tgz" -C "$work/portable"
portable="$work/portable/quenchel-${version}-Linux"
check_tree "$portable"
check_cli "$portable"
check_program "$portable"

echo "-- cmake --install gives the same tree"
cmake --install "$build" --prefix "$work/installed" >/dev/null
(cd "$root/usr" && find . -type f | sort) >"$work/deb-files.txt"
(cd "$work/installed" && find . -type f | sort) >"$work/install-files.txt"
# update-mime-database added its caches to the unpacked root.
grep -v '^\./share/mime/[^p]' "$work/deb-files.txt" | diff - "$work/install-files.txt" \
  || fail "cmake --install and the package differ"

echo "package-test: $(basename "$deb") and $(basename "$tgz") passed"
