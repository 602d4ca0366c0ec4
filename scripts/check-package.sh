#!/usr/bin/env bash
# Builds the Debian package from a release build (argument: the build folder), checks that it holds the program,
# its data, the desktop entry, the MIME type, the icons and the software centre's metadata, validates the last
# two, runs the packaged vorda-cli (which must start without Qt and hand its map command to the packaged drawing
# program), lists its files, and asks apt whether it would install here.
set -euo pipefail
build=${1:?usage: scripts/check-package.sh BUILD_DIR}
rm -f "$build"/vorda_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vorda_*.deb)
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"

expected=(
  usr/bin/vorda
  usr/bin/vorda-cli
  usr/libexec/vorda-cli-map
  usr/share/applications/vorda.desktop
  usr/share/mime/packages/vorda.xml
  usr/share/metainfo/org.vorda.Vorda.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/vorda.svg
  usr/share/vorda/help/index.html
  usr/share/vorda/heraldry/CHEVRON.HER
)
for size in 16 22 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/vorda.png"); done
for file in "${expected[@]}"; do
  [ -f "$contents/$file" ] || { echo "the package lacks /$file" >&2; exit 1; }
done

desktop-file-validate "$contents/usr/share/applications/vorda.desktop"
appstreamcli validate --no-net --pedantic "$contents/usr/share/metainfo/org.vorda.Vorda.metainfo.xml" >/dev/null
demo=$(realpath "$(dirname "$0")/../examples/demo/XK7T12.K3")
if readelf -d "$contents/usr/bin/vorda-cli" | grep -q 'NEEDED.*libQt'; then
  echo "the packaged vorda-cli needs Qt" >&2
  exit 1
fi
"$contents/usr/bin/vorda-cli" summary "$demo" >/dev/null
"$contents/usr/bin/vorda-cli" map "$demo" "$contents/map.png"
[ "$(head -c 4 "$contents/map.png" | od -An -c | tr -d ' ')" = "211PNG" ] || {
  echo "the packaged vorda-cli drew no PNG" >&2
  exit 1
}
dpkg-deb -f "$deb" Package Version Depends
dpkg-deb -c "$deb" | awk '{print $NF}'
apt-get install --simulate "$(realpath "$deb")" >/dev/null
echo "package $(basename "$deb") checked"
