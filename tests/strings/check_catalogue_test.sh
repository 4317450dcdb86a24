#!/bin/sh
# The catalogue check passes on every shipped catalogue, and catches what a translator can
# break in the access keys: two controls of one dialog on one key, and a key lost.
set -eu
root=$1
check=$root/scripts/check-catalogue
codes="chs cht csy dan enu fre ger hun ita jpn krn nld nor plk ptb ptg rus spn sve tha trk"

# shellcheck disable=SC2086
"$check" $codes

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expect_problem() {  # description, sed expression on ger.ts, expected line
    cp -r "$root/translations" "$work/t"
    sed -i "$2" "$work/t/ger.ts"
    if "$check" --folder "$work/t" ger >"$work/out"; then
        echo "not caught: $1"; exit 1
    fi
    grep -F -- "$3" "$work/out" >/dev/null || { echo "wrong report for $1:"; cat "$work/out"; exit 1; }
    rm -rf "$work/t"
}
# German "&Drucken" (Print) moved onto the D of "&Weiter >" (Next) in the licence dialog.
expect_problem "a shared key" 's|<translation>&amp;Weiter &gt;</translation>|<translation>\&amp;Dalej \&gt;</translation>|' \
    "access key 'd' shared in msi_eula_dlg"
expect_problem "a lost key" 's|<translation>&amp;Drucken</translation>|<translation>Drucken</translation>|' \
    "access key not kept: '&Print'"
echo "check-catalogue: clean, and both planted faults caught"
