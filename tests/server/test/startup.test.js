// Starting the server where it cannot listen: one line on stderr that says why, and an exit code
// that says it failed, so scripts/run can go on without it; and what a plain start plays.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { CRASH_CAP_HUNDREDTHS, curveAt } from '../lib/games/fairness.js';
import { parseOptions } from '../lib/options.js';

const SERVER = fileURLToPath(new URL('../server.js', import.meta.url));
const EXIT_TIMEOUT_MS = 5000;

async function runUntilExit(args) {
  const proc = spawn(process.execPath, [SERVER, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stdout = '';
  let stderr = '';
  proc.stdout.on('data', (d) => { stdout += d; });
  proc.stderr.on('data', (d) => { stderr += d; });
  const timer = setTimeout(() => proc.kill('SIGKILL'), EXIT_TIMEOUT_MS);
  const [code, signal] = await once(proc, 'exit');
  clearTimeout(timer);
  return { code, signal, stdout, stderr };
}

describe('startup', () => {
  it('says in one line that a taken port is taken and exits non-zero', async () => {
    const holder = createServer();
    holder.listen(0, '127.0.0.1');
    await once(holder, 'listening');
    const { port } = holder.address();
    try {
      const r = await runUntilExit(['--port', String(port)]);
      assert.equal(r.signal, null, 'the server exits by itself instead of waiting for ever');
      assert.notEqual(r.code, 0);
      assert.equal(r.stdout, '', 'no {"port":N} line for a server that does not listen');
      const lines = r.stderr.trimEnd().split('\n');
      assert.equal(lines.length, 1, r.stderr);
      assert.match(lines[0], new RegExp(`^dev-server: port ${port} is taken; set PORT=`));
    } finally {
      holder.close();
    }
  });

  it('says in one line why it cannot listen on an address this machine does not have', async () => {
    // 192.0.2.1 is reserved for documentation, so no interface here carries it.
    const r = await runUntilExit(['--host', '192.0.2.1', '--port', '0']);
    assert.equal(r.signal, null);
    assert.notEqual(r.code, 0);
    const lines = r.stderr.trimEnd().split('\n');
    assert.equal(lines.length, 1, r.stderr);
    assert.match(lines[0], /^dev-server: cannot listen on 192\.0\.2\.1:0: /);
  });
});

describe('options', () => {
  // What a plain start plays: flights long enough for the curve's cap, the public rounds open
  // to guests, and none of the games only tests play.
  it('fly a crash round to its cap by default and keep the test world behind flags', () => {
    const plain = parseOptions([]);
    assert.ok(curveAt(plain.crashFlightMs) >= CRASH_CAP_HUNDREDTHS, `${plain.crashFlightMs} ms shows ${curveAt(plain.crashFlightMs)}`);
    assert.ok(curveAt(plain.crashFlightMs - 1) < CRASH_CAP_HUNDREDTHS, 'no longer than it takes');
    assert.deepEqual(plain.guestNamespaces, ['/rt']);
    assert.equal(plain.roundSlugs.includes('roulette'), false);
    const quick = parseOptions(['--phase-ms', '200']);
    assert.equal(quick.crashFlightMs, 200, 'quick test rounds keep short flights');
    assert.deepEqual(parseOptions(['--guest-namespaces', '']).guestNamespaces, []);
    assert.deepEqual(parseOptions(['--test-games']).roundSlugs.slice(0, 2), ['crash', 'roulette']);
    assert.deepEqual(parseOptions(['--test-games', '--round-slugs', 'crash']).roundSlugs, ['crash']);
  });

  it('refuses a test-only round game without --test-games, saying which flag it needs', async () => {
    const r = await runUntilExit(['--port', '0', '--round-slugs', 'crash,roulette']);
    assert.notEqual(r.code, 0);
    assert.match(r.stderr, /roulette.*--test-games/);
  });
});
