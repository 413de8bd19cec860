# Shared by scripts/build, scripts/test and scripts/run: installing what is missing and
# building both builds. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

host_packages=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev)
windows_packages=(mingw-w64 g++-mingw-w64-x86-64-posix)
bench_packages=(wine wine64 xvfb xdotool imagemagick cups cups-client cups-bsd
  printer-driver-cups-pdf fonts-noto-cjk fonts-wine)
# The package: the manuals (Markdown to HTML to PDF), the zip, the installer and the MSI
# package (wixl builds it, msibuild from msitools finishes it).
package_packages=(pandoc weasyprint nsis zip unzip wixl msitools)

# Installs the packages that are not installed yet; quiet, and idempotent.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# Configures and builds a preset (host, win64 or fuzz); release builds by default.
# Builds never run side by side: the machine has two cores.
build_preset() {
  mkdir -p "$root/build"
  (cd "$root" && flock "$root/build/.lock" sh -c \
    "cmake --preset '$1' >/dev/null && cmake --build --preset '$1' -j $(nproc)")
}

# The version as the program shows it: 1.3 in CMakeLists.txt is "1.03".
dovevar_version() {
  local numbers
  numbers=$(sed -nE 's/^project\(Dovevar VERSION ([0-9]+)\.([0-9]+).*/\1 \2/p' "$root/CMakeLists.txt")
  printf '%d.%02d' $numbers
}

# The MSI package's version: 1.3 in CMakeLists.txt is "1.3.0"; a third number may follow.
msi_version() {
  sed -nE 's/^project\(Dovevar VERSION ([0-9]+)\.([0-9]+).*/\1.\2/p' "$root/CMakeLists.txt"
}

# Makes the MSI package OUT from the portable folder STAGE, as version MSI_VERSION:
# wixl builds dist/installer/dovevar.wxs, and msibuild then says what wixl's subset of
# the schema cannot: the settings folder's files stay when the package is removed (the
# Script sets are never written over), and each manual shortcut has its language.
make_msi() {
  local stage=$1 msi_version=$2 out=$3 icon query
  icon=$(realpath --relative-to="$stage" "$root/res/dovevar.ico")
  (cd "$stage" && wixl -a x64 -D VERSION="$(dovevar_version)" -D MSIVERSION="$msi_version" -D ICON="$icon" \
    -o "$out" "$root/dist/installer/dovevar.wxs") 2>"$out.log" || { cat "$out.log"; return 1; }
  local others='UserLanguageID = 1041 OR UserLanguageID = 1042 OR UserLanguageID = 2052 OR UserLanguageID = 1028 OR UserLanguageID = 3076 OR UserLanguageID = 4100'
  for query in \
    "UPDATE Component SET Attributes = 16 WHERE Component = 'SettingsTexts'" \
    "UPDATE Component SET Attributes = 144 WHERE Component = 'SettingsSetJ' OR Component = 'SettingsSetE' OR Component = 'SettingsSetK' OR Component = 'SettingsSetC'" \
    "UPDATE Component SET Condition = 'UserLanguageID = 1041' WHERE Component = 'ManualShortcutJa'" \
    "UPDATE Component SET Condition = 'UserLanguageID = 1042' WHERE Component = 'ManualShortcutKo'" \
    "UPDATE Component SET Condition = 'UserLanguageID = 2052 OR UserLanguageID = 1028 OR UserLanguageID = 3076 OR UserLanguageID = 4100' WHERE Component = 'ManualShortcutZh'" \
    "UPDATE Component SET Condition = 'NOT ($others)' WHERE Component = 'ManualShortcutEn'"; do
    msibuild "$out" -q "$query" || return 1
  done
  rm -f "$out.log"
}

# Makes build/dist/ from the Windows build, with the Wine bench up: the manual's
# screenshots (a scenario on the bench), Dovevar.pdf, the portable folder, its zip and
# the installer. Prints what it made; fails on the first step that fails, also where the
# caller tests its result (and so set -e does not hold inside).
package_dist() {
  local build="$root/build/win64" dist="$root/build/dist" version
  version=$(dovevar_version)
  local stage="$dist/Dovevar-$version" manual="$dist/manual"
  rm -rf "$dist"
  mkdir -p "$stage/demo" "$manual"

  bash "$root/tests/e2e/run-scenario.sh" "$build" "$root/dist/manual/screenshots.scn" \
    >"$dist/screenshots.log" || { cat "$dist/screenshots.log"; return 1; }
  cp "$build/e2e/screenshots/work/shots/"*.png "$manual/" || return 1
  # Notepad on the run report is another program's window, taken with the screen around
  # it: the empty screen goes.
  convert "$manual/en_run_report.png" -trim +repage "$manual/en_run_report.png" || return 1

  # One manual per interface language; pictures are found beside the HTML.
  cp "$root/dist/manual/manual.css" "$manual/" || return 1
  local language
  for language in ja en ko zh; do
    pandoc --quiet --standalone --metadata title="Dovevar $version" --metadata lang="$language" --css manual.css \
      "$root/dist/manual/manual_$language.md" -o "$manual/manual_$language.html" || return 1
    weasyprint "$manual/manual_$language.html" "$stage/Dovevar-$language.pdf" 2>"$dist/weasyprint.log" ||
      { cat "$dist/weasyprint.log"; return 1; }
  done

  cp "$build/Dovevar.exe" "$build/wchar_set.ini" "$build"/sprct_set_?.ini "$stage/" || return 1
  cp "$root/dist/demo/"*.dxf "$stage/demo/" || return 1
  # Notepad reads UTF-8 with a byte-order mark and CR LF lines on every Windows.
  { printf '\xef\xbb\xbf'; sed -e "s/@VERSION@/$version/" -e 's/$/\r/' "$root/dist/readme.txt"; } \
    >"$stage/readme.txt"

  (cd "$stage" && zip -qr "$dist/Dovevar-$version-win64.zip" .) || return 1
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$root/res/dovevar.ico" \
    -DOUTFILE="$dist/Dovevar-$version-setup.exe" "$root/dist/installer/dovevar.nsi" >"$dist/makensis.log" ||
    { cat "$dist/makensis.log"; return 1; }
  make_msi "$stage" "$(msi_version)" "$dist/Dovevar-$version-win64.msi" || return 1
  # The upgrade scenario installs this package over the one above: the same files, a
  # higher version.
  mkdir -p "$root/build/package-tests"
  make_msi "$stage" "$(msi_version).1" "$root/build/package-tests/Dovevar-next-win64.msi" || return 1
  echo "packaged: $dist/Dovevar-$version-win64.zip, $dist/Dovevar-$version-setup.exe, $dist/Dovevar-$version-win64.msi"
}
