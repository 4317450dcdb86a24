#!/usr/bin/env bash
# Package copy: the service's recursive copy (every file and folder on disk when it returns; also
# as an upgrade runs it, with its progress counted and reported, and the whole upgrade of a home's
# copy: lock, backup, copy with INFO last, flushes, removal of the backup) against
# `rsync -r --fsync` (files flushed one by one) and `cp -r` followed by `sync`, timed together by
# hyperfine, on a generated package of 2,000 files and about 180 MB; then the peak memory of each,
# and of the copy program copying an empty folder (its idle size).
#
# Usage: bench/copy.sh [BUILD_DIR]  (default build; configured with -DVR_BUILD_BENCH=ON)
# BENCH_DIR (default BUILD_DIR/bench-copy) holds the package and the copies: keep it on the
# disk the client is installed on, not on tmpfs. ROUNDS (default 5) rounds of RUNS (default 3)
# runs per command.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
program=$build/bin/copy-path
work=${BENCH_DIR:-$build/bench-copy}
rounds=${ROUNDS:-5}
runs=${RUNS:-3}
[ -x "$program" ] || { echo "copy.sh: build $program first (-DVR_BUILD_BENCH=ON)" >&2; exit 1; }

# 2,000 files in 40 folders (some nested), sizes spread from 1 KiB to about 180 KiB, and an INFO;
# laid out as a resource root's package folder, so that the whole upgrade reads it from there.
package=$work/root/package/misthaven
if [ ! -f "$work/root.complete" ]; then
  rm -rf "$package"
  for i in $(seq 0 1999); do
    folder=$package/d$((i % 40))
    [ $((i % 40)) -lt 10 ] && folder=$folder/sub$((i % 3))
    mkdir -p "$folder"
    head -c $(( (i * 7919 % 179000) + 1024 )) /dev/urandom > "$folder/f$i.bin"
  done
  printf '[Version]\nbuild_version=2\n' > "$package/INFO"
  touch "$work/root.complete"
fi
# The whole upgrade replaces a small older copy in a home of its own.
home=$work/home
old_copy="rm -rf '$home' && mkdir -p '$home/.VendaneRidod/VendaneRidod.app' && echo old > '$home/.VendaneRidod/VendaneRidod.app/INFO'"
echo "package: $(find "$package" -type f | wc -l) files, $(du -sm "$package" | cut -f1) MB"

target=$work/copy
# Shared machines drift: several short rounds, each timing every command back to back; the
# ratios are the medians of the per-round ratios.
rm -f "$work"/round-*.json
for round in $(seq 1 "$rounds"); do
  hyperfine --runs "$runs" --warmup 1 --style basic --export-json "$work/round-$round.json" \
    --prepare "rm -rf '$target'; $old_copy; sync" \
    -n FSCopyPath "'$program' '$package' '$target'" \
    -n "with progress" "'$program' --progress '$package' '$target'" \
    -n "whole upgrade" "'$program' --upgrade '$work/root' '$home'" \
    -n "rsync -r --fsync" "rsync -r --fsync '$package/' '$target'" \
    -n "cp -r + sync" "cp -r '$package' '$target' && sync" >/dev/null
done

median() { jq -s --arg n "$1" '[.[].results[] | select(.command == $n) | .times[]] | sort | .[length / 2 | floor]' "$work"/round-*.json; }
# Time ratio against a peer (our time over the peer's): below 1 is faster than the peer.
ratio() {
  jq -s --arg o "$1" --arg n "$2" '[.[] | (.results | map({(.command): .median}) | add) | .[$o] / .[$n]] | sort | .[length / 2 | floor]' "$work"/round-*.json
}
echo "$rounds rounds of $runs runs per command"
printf 'median FSCopyPath %.3f s (with progress, as an upgrade copies: %.3f s), rsync -r --fsync %.3f s, cp -r + sync %.3f s\n' \
  "$(median FSCopyPath)" "$(median "with progress")" "$(median "rsync -r --fsync")" "$(median "cp -r + sync")"
printf 'median whole upgrade %.3f s\n' "$(median "whole upgrade")"
for ours in FSCopyPath "with progress" "whole upgrade"; do
  printf '%s time ratio vs rsync -r --fsync: %.2f   vs cp -r + sync: %.2f   (median of rounds)\n' "$ours" \
    "$(ratio "$ours" "rsync -r --fsync")" "$(ratio "$ours" "cp -r + sync")"
done
per_round() { jq -s -c --arg o "$1" --arg n "$2" '[.[] | (.results | map({(.command): .median}) | add) | (.[$o] / .[$n] * 100 | round / 100)]' "$work"/round-*.json; }
echo "per-round ratio of FSCopyPath vs rsync: $(per_round FSCopyPath "rsync -r --fsync"), vs cp + sync: $(per_round FSCopyPath "cp -r + sync")"

peak() { rm -rf "$target"; sync; /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}'; }
mkdir -p "$work/empty"
echo "peak RSS (KiB): FSCopyPath idle $(peak "$program" "$work/empty" "$target"), FSCopyPath $(peak "$program" "$package" "$target")," \
  "rsync $(peak rsync -r --fsync "$package/" "$target")," \
  "cp $(peak cp -r "$package" "$target")"
rm -rf "$target"
