#!/usr/bin/env bash
# The whole upgrade on each file system a home may live on: loop-mounted ext4, XFS (reflink=1)
# and btrfs images as mkfs and mount make them, each holding the resource root and the home.
# On each, two packages: 2,000 files of mixed sizes (about 180 MB) and 8,000 small files (the
# cost per file). The peer is `cp -r && sync`, which reflinks where the file system can.
# Alternating rounds; wall-time medians, per-round ranges and CPU time (user + system).
#
# Usage: bench/filesystems.sh [BUILD_DIR]  (default build-bench; configured with -DVR_BUILD_BENCH=ON)
# Needs root (mount) and mkfs.xfs / mkfs.btrfs (scripts/bootstrap installs them); a file system
# that cannot be made or mounted here is skipped with a message. ROUNDS (default 5), RUNS (3);
# FILESYSTEMS (default "ext4 xfs btrfs") names the ones to measure.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
program=$PWD/$build/bin/copy-path
rounds=${ROUNDS:-5}
runs=${RUNS:-3}
[ -x "$program" ] || { echo "filesystems.sh: build $program first (-DVR_BUILD_BENCH=ON)" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
  echo "filesystems.sh: skipped: mounting loop images needs root"
  exit 0
fi

images=$(mktemp -d /var/tmp/fs-bench-XXXXXX)
cleanup() {
  for mounted in "$images"/mnt-*; do mountpoint -q "$mounted" 2>/dev/null && umount "$mounted"; done
  rm -rf "$images"
}
trap cleanup EXIT

# FILES files in 40 folders (some nested), sizes spread from 1 KiB to MAX_KIB KiB, and an INFO,
# as a resource root's package folder below $1.
make_package() {
  local package=$1/root/package/misthaven files=$2 max=$3
  for i in $(seq 0 $((files - 1))); do
    local folder=$package/d$((i % 40))
    [ $((i % 40)) -lt 10 ] && folder=$folder/sub$((i % 3))
    mkdir -p "$folder"
    head -c $(( (i * 7919 % (max * 1000)) + 1024 )) /dev/urandom > "$folder/f$i.bin"
  done
  printf '[Version]\nbuild_version=2\n' > "$package/INFO"
}

# One file system: the whole upgrade of a home's copy against cp -r && sync, per package.
measure() {
  local kind=$1 mnt=$2
  for shape in "2000 179" "8000 8"; do
    set -- $shape
    local work=$mnt/w$1
    make_package "$work" "$1" "$2"
    local package=$work/root/package/misthaven home=$work/home target=$work/copy
    local old="rm -rf '$home' '$target' && mkdir -p '$home/.VendaneRidod/VendaneRidod.app' && echo old > '$home/.VendaneRidod/VendaneRidod.app/INFO'; sync"
    rm -f "$work"/round-*.json
    for round in $(seq 1 "$rounds"); do
      local ours=(-n "whole upgrade" "'$program' --upgrade '$work/root' '$home'")
      local peer=(-n "cp -r + sync" "cp -r '$package' '$target' && sync")
      if [ $((round % 2)) -eq 1 ]; then order=("${ours[@]}" "${peer[@]}"); else order=("${peer[@]}" "${ours[@]}"); fi
      hyperfine --runs "$runs" --warmup 1 --style none --prepare "$old" --export-json "$work/round-$round.json" \
        "${order[@]}" >/dev/null 2>&1
    done
    jq -s -r --arg fs "$kind" --arg files "$1" '
      def med: sort | .[length / 2 | floor];
      [.[] | .results | map({(.command): {t: .median, c: (.user + .system)}}) | add] as $r
      | ($r | map(.["whole upgrade"].t / .["cp -r + sync"].t)) as $ratio
      | ($r | map(.["whole upgrade"].c / .["cp -r + sync"].c)) as $cpu
      | "\($fs) \($files) files: whole upgrade \($r | map(.["whole upgrade"].t) | med * 1000 | round) ms"
        + " (cpu \($r | map(.["whole upgrade"].c) | med * 1000 | round) ms), cp -r + sync"
        + " \($r | map(.["cp -r + sync"].t) | med * 1000 | round) ms (cpu \($r | map(.["cp -r + sync"].c) | med * 1000 | round) ms),"
        + " ratio \($ratio | med * 100 | round / 100) (per round \($ratio | min * 100 | round / 100) to \($ratio | max * 100 | round / 100)),"
        + " cpu ratio \($cpu | med * 100 | round / 100)"' "$work"/round-*.json
    rm -rf "$work"
  done
}

for kind in ${FILESYSTEMS:-ext4 xfs btrfs}; do
  image=$images/$kind.img mnt=$images/mnt-$kind
  truncate -s 3G "$image"
  mkdir -p "$mnt"
  case $kind in
    ext4) make=(mkfs.ext4 -q -F "$image") ;;
    xfs) make=(mkfs.xfs -q -m reflink=1 "$image") ;;
    btrfs) make=(mkfs.btrfs -q "$image") ;;
  esac
  if ! "${make[@]}" >/dev/null 2>&1 || ! mount -o loop "$image" "$mnt" 2>/dev/null; then
    echo "$kind: skipped: cannot make or mount a loop image here"
    continue
  fi
  echo "$kind: mounted $(findmnt -n -o OPTIONS "$mnt")"
  measure "$kind" "$mnt"
  umount "$mnt"
  rm -f "$image"
done
