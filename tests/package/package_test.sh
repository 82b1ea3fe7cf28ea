#!/usr/bin/env bash
# The Windows release as a user gets it: builds it with scripts/package.sh,
# unpacks the zip into a scratch folder and checks what is inside (and what
# the kit zip for tool authors beside it holds), renders
# the HTML guide in Chromium and checks its figures, reads the version
# information and the manifest back from the packaged m517.exe, runs that
# m517.exe under Wine on an example as the host would, and builds the
# release a second time in another folder (the test run's Windows build, or
# a second fresh folder): both zips must be the same, byte for byte. Needs
# the packages of scripts/test-all.sh; run by its stage "package".
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

source "$ROOT/tests/support/checks.sh"

version=$(sed -n 's/^project(m517 VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
folder="m517-$version-win64"
zip="$ROOT/build-release/$folder.zip"
kit_folder="JwwGaibu-$version-win64"
kit_zip="$ROOT/build-release/$kit_folder.zip"
# The release as a user gets it comes from a fresh folder.
rm -rf "${ROOT:?}/build-release"
bash "$ROOT/scripts/package.sh" || exit 1
[[ -f $zip ]] || {
  echo "no package $zip" >&2
  exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/m517-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && cmake -E tar xf "$zip") || exit 1
unpacked="$scratch/$folder"
exe="$unpacked/m517.exe"

# ---- Contents ----

listing=$(cd "$scratch" && find . -type f | sort | tr '\n' ' ')
expected="./$folder/LICENSE.txt ./$folder/m517-guide-ja.html ./$folder/m517-guide-ja.txt ./$folder/m517.exe "
if [[ $listing == "$expected" ]]; then pass "contents"; else fail "contents: $listing"; fi

guide="$unpacked/m517-guide-ja.txt"
if ! cmp -s "$guide" "$ROOT/doc/m517-guide-ja.txt"; then
  fail "the guide is not doc/m517-guide-ja.txt"
elif [[ $(head -c 3 "$guide" | od -An -tx1 | tr -d ' ') != efbbbf ]]; then
  fail "the guide does not start with the UTF-8 mark, which Notepad needs"
elif grep -q $'[^\r]$' "$guide" || grep -q '^$' "$guide"; then
  fail "the guide has a line that does not end in CR LF"
elif ! iconv -f UTF-8 -t UTF-16 "$guide" >/dev/null 2>&1; then
  fail "the guide is not valid UTF-8"
else
  pass "guide: UTF-8 with mark, CR LF"
fi
if cmp -s "$unpacked/LICENSE.txt" <(sed 's/$/\r/' "$ROOT/LICENSE"); then
  pass "licence, with CR LF line ends"
else
  fail "licence is not the project's LICENSE with CR LF line ends"
fi
html="$unpacked/m517-guide-ja.html"
if ! cmp -s "$html" "$ROOT/doc/m517-guide-ja.html"; then
  fail "the HTML guide is not doc/m517-guide-ja.html"
elif ! iconv -f UTF-8 -t UTF-16 "$html" >/dev/null 2>&1; then
  fail "the HTML guide is not valid UTF-8"
else
  pass "HTML guide"
fi
# Its figures, as a browser shows them; the picture stays in build-release/.
bash "$ROOT/tests/package/guide_render_check.sh" "$html" "$ROOT/build-release/guide-render" ||
  fail "the HTML guide's rendering (pictures in build-release/guide-render/)"
if x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.debug_'; then
  fail "m517.exe still carries debugging information"
else
  pass "m517.exe stripped"
fi
if grep -qa -- "$ROOT" "$exe"; then
  fail "m517.exe holds the build's folder $ROOT"
else
  pass "m517.exe holds no build folder"
fi

# The kit: what `cmake --install` of the Windows build gives (the stage
# "kit" builds on it), with the API reference.
(cd "$scratch" && cmake -E tar xf "$kit_zip") || fail "kit zip: cannot unpack"
kit="$scratch/$kit_folder"
kit_listing=$(cd "$kit" 2>/dev/null && find . -type f ! -path './share/doc/JwwGaibu/reference/*' |
  sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
kit_expected="include/JwwGaibu/JwwGaibu.h include/JwwGaibu/JwwTool.h include/JwwGaibu/MyFunc.h \
include/JwwGaibu/TJGdata.h include/JwwGaibu/entities.h include/JwwGaibu/sizes.h \
lib/cmake/JwwGaibu/JwwGaibuConfig.cmake \
lib/cmake/JwwGaibu/JwwGaibuConfigVersion.cmake \
lib/cmake/JwwGaibu/JwwGaibuTargets-relwithdebinfo.cmake lib/cmake/JwwGaibu/JwwGaibuTargets.cmake \
lib/libjwwgaibu.a lib/libjwwgaibu_platform.a lib/libmyfunc.a share/doc/JwwGaibu/LICENSE.txt \
share/doc/JwwGaibu/examples/centre-lines/CMakeLists.txt \
share/doc/JwwGaibu/examples/centre-lines/README.md \
share/doc/JwwGaibu/examples/centre-lines/centre_lines.cpp \
share/doc/JwwGaibu/examples/centre-lines/circles.txt share/doc/JwwGaibu/exchange-format.md \
share/doc/JwwGaibu/kit-guide-ja.txt share/doc/JwwGaibu/mingw-w64-x86_64.cmake "
if [[ $kit_listing == "$kit_expected" ]]; then pass "kit zip: contents"; else fail "kit zip: contents: $kit_listing"; fi
# Its main page says where to start and what each group is for.
if grep -q 'Where to start' "$kit/share/doc/JwwGaibu/reference/index.html" 2>/dev/null &&
  grep -q 'What each group is for' "$kit/share/doc/JwwGaibu/reference/index.html"; then
  pass "kit zip: API reference with its main page"
else
  fail "kit zip: no API reference, or an empty main page"
fi
if grep -qa -- "$ROOT" "$kit"/lib/*.a "$kit"/lib/cmake/JwwGaibu/*.cmake; then
  fail "kit zip: a library or the package holds the build's folder $ROOT"
else
  pass "kit zip: no build folder in the libraries and the package"
fi

# ---- Version information and manifest, read back from m517.exe ----

resources="$scratch/resources.rc"
x86_64-w64-mingw32-windres -i "$exe" -O rc -o "$resources" || fail "windres cannot read m517.exe"

expect_resource() {  # what regular-expression
  if grep -Eq -- "$2" "$resources"; then pass "$1"; else fail "$1: no match for $2"; fi
}
commas="${version//./, }, 0"
expect_resource "FILEVERSION" "^ *FILEVERSION $commas\$"
expect_resource "PRODUCTVERSION" "^ *PRODUCTVERSION $commas\$"
expect_resource "FileVersion" "VALUE \"FileVersion\", \"$version\""
expect_resource "ProductVersion" "VALUE \"ProductVersion\", \"$version\""
expect_resource "ProductName" 'VALUE "ProductName", "m517"'
# windres writes text outside ASCII as UTF-16 code units: 接線の作図.
expect_resource "FileDescription" \
  'VALUE "FileDescription", L"m517 - \\x63a5\\x7dda\\x306e\\x4f5c\\x56f3"'

# The manifest: resource type 24, identifier 1, which windres writes as
# quoted lines; unquoted, it is the XML text again.
manifest="$scratch/manifest.xml"
sed -n '/^1 24 /,/^END/p' "$resources" | sed -n 's/^  "\(.*\)"$/\1/p' |
  sed 's/""/"/g; s/\\n$//' >"$manifest"
expect_manifest() {  # what regular-expression
  if tr -s ' \n' ' ' <"$manifest" | grep -Eq -- "$2"; then
    pass "manifest: $1"
  else
    fail "manifest: $1: no match for $2"
  fi
}
expect_manifest "common controls 6" \
  'name="Microsoft.Windows.Common-Controls" version="6\.0\.0\.0" [^>]*publicKeyToken="6595b64144ccf1df"'
expect_manifest "per-monitor DPI awareness" \
  '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>'
expect_manifest "per-monitor fallback for Windows 8.1" '<dpiAware [^>]*>true/pm</dpiAware>'
expect_manifest "long paths" '<longPathAware [^>]*>true</longPathAware>'
expect_manifest "version" "<assemblyIdentity type=\"win32\" name=\"m517\" version=\"$version\\.0\""
if grep -qi activeCodePage "$manifest"; then
  fail "manifest: sets the ANSI code page (activeCodePage)"
else
  pass "manifest: leaves the ANSI code page to the system"
fi

# ---- The packaged program under Wine ----

use_wine
# Without a display, as a refused run's message would wait for a click there.
run_packaged() {  # example mode
  cp "$ROOT/examples/$1" "$unpacked/JWC_TEMP.TXT"
  (cd "$unpacked" && env -u DISPLAY timeout 120 wine ./m517.exe "$2" </dev/null >/dev/null 2>&1)
}
if run_packaged line-and-points.txt 7 &&
  [[ $(cat "$unpacked/JWC_TEMP.TXT") == $'hd\r\nlg2\r\nly1\r\nlc3\r\nlt2\r\nlw2\r\n150 100 210 100\r\nlg0\r\nly0\r' ]]; then
  pass "mode 7 keeps 150..210 of the line"
else
  fail "mode 7 on line-and-points.txt wrote: $(od -An -c "$unpacked/JWC_TEMP.TXT" | tr -s ' ' | tr -d '\n')"
fi
if [[ -f $unpacked/m517.dat ]]; then pass "m517.dat beside m517.exe"; else fail "no m517.dat beside m517.exe"; fi
# A line is no pair of circles: the drawing stays as it was.
if run_packaged line-and-points.txt 4 && cmp -s "$unpacked/JWC_TEMP.TXT" "$ROOT/examples/line-and-points.txt"; then
  pass "mode 4 without two circles leaves JWC_TEMP.TXT unchanged"
else
  fail "mode 4 without two circles changed JWC_TEMP.TXT"
fi
wineserver -k 2>/dev/null || true

# ---- Reproducible: the same commit built again elsewhere, later ----

if (cd "$ROOT/build-release" && sha256sum --quiet -c SHA256SUMS) &&
  [[ $(cut -d' ' -f3 "$ROOT/build-release/SHA256SUMS" | tr '\n' ' ') == "$folder.zip $kit_folder.zip " ]]; then
  pass "SHA256SUMS lists both zips and matches them"
else
  fail "SHA256SUMS does not list or match both zips"
fi
# The release built a second time in another folder, by other options:
# the test run's Windows build (tests on, warnings as errors) when it is
# there, else a second fresh folder. Both zips and SHA256SUMS must be the
# same, byte for byte.
again="build-win"
if [[ -f $ROOT/$again/CMakeCache.txt ]]; then
  build_again() { cmake --build "$ROOT/$again" -j "$JOBS" --target release; }
else
  again="build-release-again"
  rm -rf "${ROOT:?}/$again"
  build_again() { bash "$ROOT/scripts/package.sh" "$again"; }
fi
if ! build_again >"$scratch/again.log" 2>&1; then
  cat "$scratch/again.log"
  fail "the second build of the release in $again/"
elif cmp "$zip" "$ROOT/$again/$folder.zip" && cmp "$kit_zip" "$ROOT/$again/$kit_folder.zip" &&
  cmp -s "$ROOT/build-release/SHA256SUMS" "$ROOT/$again/SHA256SUMS"; then
  pass "a second build in $again/ gives the same zips: $(cut -d' ' -f1 "$ROOT/$again/SHA256SUMS" | tr '\n' ' ')"
else
  fail "the second build in $again/ gives other zips (diff the folders' release-stage/ and kit-stage/)"
fi

checks_done package
