#!/usr/bin/env bash
# Fills the APK's assets and launcher icons from a desktop build of the same checkout:
#   android/pack-assets.sh BUILD_DIR SDL2_SOURCE_DIR
# BUILD_DIR is a finished desktop build (it makes the fonts, shaders, sounds and pictures);
# SDL2_SOURCE_DIR is the SDL2 release whose Java activity the APK uses (the same version as the
# SDL2 built for the NDK).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${1:?usage: pack-assets.sh BUILD_DIR SDL2_SOURCE_DIR}"
sdl="${2:?usage: pack-assets.sh BUILD_DIR SDL2_SOURCE_DIR}"
[ -d "$build/assets" ] || { echo "no built assets in $build/assets: build the desktop game first" >&2; exit 1; }

out="$here/app/src/main/assets"
rm -rf "$out"
mkdir -p "$out"
# The source assets first, the built ones over them: the game looks in the built folder first.
cp -R "$root/assets/." "$out/"
cp -R "$build/assets/." "$out/"

# Launcher icons from the game's logo, one per density.
for pair in mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192; do
  density="${pair%%:*}"
  size="${pair##*:}"
  mkdir -p "$here/app/src/main/res/mipmap-$density"
  rsvg-convert -w "$size" -h "$size" --keep-aspect-ratio "$root/assets/art/UI/Logo.svg" \
    -o "$here/app/src/main/res/mipmap-$density/ic_launcher.png"
done

# SDL's activity classes, from the SDL2 release the native side is built from.
rm -rf "$here/app/src/main/java/org/libsdl"
cp -R "$sdl/android-project/app/src/main/java/org/libsdl" "$here/app/src/main/java/"
echo "packed $(find "$out" -type f | wc -l) asset files into $out"
