#!/usr/bin/env bash
# Checks what scripts/run tells and returns, in a scratch tree that holds the real script with
# stand-ins for setup, cmake and the client (and the real development server when node is
# here), so nothing is built and the source tree is left alone.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scripts" "$scratch/bin" "$scratch/build/default" "$scratch/tests"
cp "$source_dir/scripts/run" "$scratch/scripts/run"
printf '#!/bin/sh\nexit 0\n' >"$scratch/scripts/setup"
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/cmake"
ln -s "$source_dir/tests/server" "$scratch/tests/server"
# The client stand-in does what FAKE_CLIENT says: write the screenshot it is given, fail, or
# succeed without writing one.
cat >"$scratch/build/default/zorvan-casino" <<'CLIENT'
#!/usr/bin/env bash
shot=""
while [ $# -gt 0 ]; do
  if [ "$1" = --screenshot ]; then shot="$2"; shift; fi
  shift
done
case "$FAKE_CLIENT" in
  write) mkdir -p "$(dirname "$shot")"; echo png >"$shot" ;;
  fail) echo "zorvan-casino: could not write the screenshot $shot: Permission denied" >&2; exit 3 ;;
  quiet) ;;
esac
CLIENT
chmod +x "$scratch/scripts/run" "$scratch/scripts/setup" "$scratch/bin/cmake" "$scratch/build/default/zorvan-casino"

failures=0
fail() {
  echo "FAIL: $1" >&2
  echo "--- what scripts/run printed:" >&2
  cat "$scratch/out" >&2
  failures=$((failures + 1))
}

# Runs the scratch scripts/run headless; its exit code lands in $code, its output in out.
run() {
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY PATH="$scratch/bin:$PATH" PORT="${PORT:-0}" FAKE_CLIENT="$1" \
    "$scratch/scripts/run" >"$scratch/out" 2>&1 </dev/null || code=$?
}

run write
[ "$code" -eq 0 ] || fail "a client that wrote its screenshot: exit $code, not 0"
grep -q '^run: wrote build/screenshot.png$' "$scratch/out" || fail "the written screenshot is not announced"

run fail
[ "$code" -eq 3 ] || fail "a failing client's exit code 3 came back as $code"
if grep -q 'run: wrote' "$scratch/out"; then fail "a failed client's screenshot is announced"; fi

mkdir -p "$scratch/build" && echo old >"$scratch/build/screenshot.png"
run quiet
[ "$code" -eq 0 ] || fail "a client that wrote nothing but succeeded: exit $code, not 0"
if grep -q 'run: wrote' "$scratch/out"; then fail "an older screenshot passes for this run's"; fi

# A taken port: the server's one line says so, scripts/run adds one of its own, no stack, and
# the client still runs.
if command -v node >/dev/null 2>&1; then
  exec {holder_out}< <(exec node -e "require('net').createServer().listen(0, '127.0.0.1', function () {
    console.log(this.address().port); })")
  holder=$!
  read -r taken <&"$holder_out"
  PORT="$taken" run write
  kill "$holder"
  [ "$(grep -c "^dev-server: port $taken is taken; set PORT=" "$scratch/out")" -eq 1 ] \
    || fail "a taken port is not told in the server's one line"
  grep -q '^run: going on without the development server$' "$scratch/out" \
    || fail "scripts/run does not say it goes on without the server"
  if grep -qE '^ +at |node:internal' "$scratch/out"; then fail "a taken port prints node's stack"; fi
  [ "$code" -eq 0 ] && grep -q '^run: wrote' "$scratch/out" || fail "the client did not run without the server"
else
  echo "node is missing: the taken-port check is skipped"
fi

if ((failures)); then
  echo "$failures check(s) of scripts/run failed" >&2
  exit 1
fi
echo "scripts/run: all checks passed"
