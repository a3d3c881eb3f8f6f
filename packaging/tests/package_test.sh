#!/usr/bin/env bash
# The Debian package: cpack -G DEB from the build folder into a temporary
# folder, its control data, then the programs run from the unpacked package
# with a home of their own. Skipped (77) where dpkg-deb is missing.
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
command -v dpkg-deb >/dev/null || { echo "skipped: dpkg-deb is not installed"; exit 77; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kv-package-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cpack -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$tmp/cpack.log")"
deb=$tmp/out/kolvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$tmp/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kolvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Section)" ] || fail "no Section"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"
# Depends as dpkg-shlibdeps computed it from the programs, and the fonts.
depends=$(field Depends)
dpkg-deb -x "$deb" "$tmp/root"
expected="libsqlite3-0 libstdc++6 libc6 fonts-liberation"
[ -x "$tmp/root/usr/bin/kolvane" ] && expected="$expected libqt6widgets6 libqt6gui6 libqt6core6"
for pkg in $expected; do
    [[ ", $depends," == *", $pkg "* || ", $depends," == *", $pkg,"* ]] ||
        fail "Depends lacks $pkg: $depends"
done
# The changelog's newest entry is this version.
changelog=$tmp/root/usr/share/doc/kolvane/changelog.gz
[ -s "$changelog" ] || fail "no $changelog"
head=$(gzip -dc "$changelog" | head -n 1)
[[ "$head" == "kolvane ($version) "* ]] || fail "the changelog's newest entry: $head"

mkdir -p "$tmp/home"
env -u XDG_DATA_HOME HOME="$tmp/home" "$tmp/root/usr/bin/kolvane-cli" square 5 --save --summary \
    >"$tmp/out.txt" 2>"$tmp/err.txt" || fail "unpacked kolvane-cli: $(cat "$tmp/err.txt")"
grep -qx "This magic square was registered successfully!" "$tmp/err.txt" ||
    fail "the save said: $(cat "$tmp/err.txt")"
[ -s "$tmp/home/.local/share/kolvane/kx.mdb" ] || fail "no store in the temporary home"
[ -s "$tmp/root/usr/share/kolvane/kx.mdb" ] && fail "the save wrote into the packaged template"

if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" >"$tmp/lintian.txt" 2>&1 || fail "lintian: $(cat "$tmp/lintian.txt")"
    grep -E '^E: ' "$tmp/lintian.txt" && fail "lintian reports errors"
else
    echo "lintian is not installed: not checked"
fi
exit 0
