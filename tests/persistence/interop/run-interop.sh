#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Save files between the game and .NET's BinaryFormatter (Mono), both ways:
#   run-interop.sh TOOL WORKDIR
# TOOL is the game-side sg_save_interop. Exits 77 (skipped) where Mono is absent.
set -u
tool=$1
work=$2

if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
    echo "SKIP: Mono (mcs, mono) is not installed; Debian's mono-mcs and mono-runtime provide it"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work"
exe="$work/Shroomguard.exe"  # the assembly must be named Shroomguard, as the files say
if ! mcs -nologo -warnaserror -out:"$exe" "$here/SaveInterop.cs"; then
    echo "FAIL: the C# side does not compile"
    exit 1
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for case in empty one three forty oldversion; do
    ours="$work/$case/game"
    theirs="$work/$case/mono"
    untyped="$work/$case/mono-untyped"
    mkdir -p "$ours" "$theirs" "$untyped"

    # The game writes; .NET reads it as the game does.
    "$tool" write "$ours" "$case" || { fail "$case: the game could not write"; continue; }
    expected=$("$tool" read "$ours") || { fail "$case: the game cannot read its own files"; continue; }
    got=$(mono "$exe" read "$ours") || { fail "$case: .NET cannot read the game's files"; continue; }
    [ "$got" = "$expected" ] || fail "$case: .NET reads the game's files as"$'\n'"$got"$'\n'"instead of"$'\n'"$expected"

    # .NET reads the game's files and writes them again: the same bytes.
    for file in gm.dat ads.dat; do
        mono "$exe" rewrite "$ours/$file" "$work/$case/rewritten-$file" || { fail "$case: .NET cannot rewrite $file"; continue; }
        cmp -s "$ours/$file" "$work/$case/rewritten-$file" || fail "$case: .NET writes the game's $file back differently"
    done

    # .NET writes the same case from scratch: the same bytes as the game's.
    mono "$exe" write "$theirs" "$case" || { fail "$case: .NET could not write"; continue; }
    for file in gm.dat ads.dat; do
        cmp -s "$ours/$file" "$theirs/$file" || fail "$case: .NET's $file differs from the game's"
    done
    got=$("$tool" read "$theirs") || fail "$case: the game cannot read .NET's files"
    [ "$got" = "$expected" ] || fail "$case: the game reads .NET's files as"$'\n'"$got"

    # .NET writes without member types (another arrangement); the game reads it the same.
    mono "$exe" write "$untyped" "$case" untyped || { fail "$case: .NET could not write untyped"; continue; }
    got=$("$tool" read "$untyped") || fail "$case: the game cannot read .NET's untyped files"
    [ "$got" = "$expected" ] || fail "$case: the game reads .NET's untyped files as"$'\n'"$got"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures interop checks failed"
    exit 1
fi
echo "save files interoperate with .NET's BinaryFormatter (Mono $(mono --version | head -n 1 | sed 's/.*version \([^ ]*\).*/\1/'))"
