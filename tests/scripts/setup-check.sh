#!/usr/bin/env bash
# Checks that scripts/setup stops early, saying which node is needed, when the node it finds is
# older than "engines" in tests/server/package.json, and goes on with one that is new enough. It
# runs the real script in a scratch tree with stand-ins for dpkg-query, node and npm, so nothing
# is installed.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scripts" "$scratch/bin" "$scratch/tests/server"
cp "$source_dir/scripts/setup" "$scratch/scripts/setup"
cp "$source_dir/tests/server/package.json" "$source_dir/tests/server/package-lock.json" "$scratch/tests/server/"
# Every Debian package is there, so apt-get is never reached.
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$scratch/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get must not run here" >&2\nexit 1\n' >"$scratch/bin/apt-get"
printf '#!/bin/sh\necho "v$FAKE_NODE_VERSION"\n' >"$scratch/bin/node"
printf '#!/bin/sh\nmkdir -p node_modules && touch node_modules/.package-lock.json ../npm-ran\n' >"$scratch/bin/npm"
chmod +x "$scratch/scripts/setup" "$scratch/bin/"*

wanted="$(sed -n 's/^ *"node": *">=\([0-9.]*\)".*/\1/p' "$source_dir/tests/server/package.json")"
[ -n "$wanted" ] || { echo "FAIL: tests/server/package.json names no minimum node" >&2; exit 1; }

failures=0
fail() {
  echo "FAIL: $1" >&2
  echo "--- what scripts/setup printed:" >&2
  cat "$scratch/out" >&2
  failures=$((failures + 1))
}

# Runs the scratch setup with node reporting the given version; exit code in $code.
setup_with_node() {
  rm -rf "$scratch/tests/server/node_modules" "$scratch/tests/npm-ran"
  code=0
  PATH="$scratch/bin:$PATH" FAKE_NODE_VERSION="$1" "$scratch/scripts/setup" >"$scratch/out" 2>&1 || code=$?
}

# 18.2 sorts before 18.19 as versions, though not as text.
for old in 16.20.2 18.2.0 18.18.2; do
  setup_with_node "$old"
  [ "$code" -ne 0 ] || fail "node $old passed setup"
  grep -q "setup: node $old is too old: .* need node $wanted or newer" "$scratch/out" \
    || fail "node $old is refused without naming the node needed"
  [ ! -e "$scratch/tests/npm-ran" ] || fail "npm ci ran under node $old"
done

for fine in "$wanted.0" 18.20.4 20.20.2 22.1.0; do
  setup_with_node "$fine"
  [ "$code" -eq 0 ] || fail "node $fine was refused"
  [ -e "$scratch/tests/npm-ran" ] || fail "the server's packages were not installed under node $fine"
done

if ((failures)); then
  echo "$failures check(s) of scripts/setup failed" >&2
  exit 1
fi
echo "scripts/setup: all checks passed"
