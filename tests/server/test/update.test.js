// The update manifest: the build the client is built as by default, a newer optional or
// mandatory build by option or by the loopback control, always with an https download link on
// the host the manifest was asked on, and never cached.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { api, startServer } from './helpers.js';

const SERVER = fileURLToPath(new URL('../server.js', import.meta.url));

async function manifest(base, path = '/app/version.json?t=1700000000') {
  const res = await fetch(base + path, { headers: { 'Cache-Control': 'no-cache' } });
  return { status: res.status, body: await res.json() };
}

describe('update manifest', () => {
  let server;
  before(async () => { server = await startServer(); });
  after(async () => { await server.stop(); });

  it('publishes the current build by default, with the query of a cache-busting client ignored', async () => {
    const r = await manifest(server.base);
    assert.equal(r.status, 200);
    assert.equal(r.body.version, '1.0.0');
    assert.equal(r.body.versionCode, 1);
    assert.equal(r.body.mandatory, false);
    assert.equal(r.body.url, 'https://127.0.0.1/downloads/zorvan-1.0.0.apk');
    assert.match(r.body.sha256, /^[0-9a-f]{64}$/);
  });

  it('switches to a newer optional, then a newer mandatory build on the control route', async () => {
    const optional = await api(server.base, 'POST', '/__control/update-manifest', { body: { kind: 'optional' } });
    assert.equal(optional.status, 200);
    let r = await manifest(server.base);
    assert.deepEqual([r.body.version, r.body.versionCode, r.body.mandatory], ['1.1.0', 2, false]);
    assert.ok(r.body.notes.length > 0, 'an optional build says what is new');

    await api(server.base, 'GET', '/__control/update-manifest?kind=mandatory');
    r = await manifest(server.base);
    assert.deepEqual([r.body.version, r.body.versionCode, r.body.mandatory], ['2.0.0', 3, true]);
    assert.equal(r.body.url, 'https://127.0.0.1/downloads/zorvan-2.0.0.apk');
  });

  it('publishes a raw document as sent, for clients that must survive a broken manifest', async () => {
    await api(server.base, 'POST', '/__control/update-manifest', { body: { manifest: { version: 7, url: 'http://x' } } });
    const r = await manifest(server.base);
    assert.deepEqual(r.body, { version: 7, url: 'http://x' });
    await api(server.base, 'POST', '/__control/update-manifest', { body: { kind: 'current' } });
    assert.equal((await manifest(server.base)).body.version, '1.0.0', 'a kind replaces the raw document');
  });

  it('refuses an unknown kind with a validation error and keeps the manifest', async () => {
    const r = await api(server.base, 'POST', '/__control/update-manifest', { body: { kind: 'beta' } });
    assert.equal(r.status, 400);
    assert.equal(r.body.error, 'validation_error');
    assert.equal((await manifest(server.base)).body.version, '1.0.0');
  });

  it('does not echo a Host header that is not a plain name into the link', async () => {
    const { request } = await import('node:http');
    const body = await new Promise((resolve, reject) => {
      const req = request({ host: '127.0.0.1', port: server.port, path: '/app/version.json',
        headers: { Host: 'evil.example@127.0.0.1' } }, (res) => {
        let text = '';
        res.on('data', (d) => { text += d; });
        res.on('end', () => resolve(JSON.parse(text)));
      });
      req.on('error', reject);
      req.end();
    });
    assert.ok(body.url.startsWith('https://127.0.0.1/'), body.url);
  });
});

describe('update manifest option', () => {
  it('publishes a newer mandatory build from the start with --update-manifest mandatory', async () => {
    const server = await startServer(['--update-manifest', 'mandatory']);
    try {
      const r = await manifest(server.base);
      assert.equal(r.body.versionCode, 3);
      assert.equal(r.body.mandatory, true);
    } finally {
      await server.stop();
    }
  });

  it('refuses an unknown --update-manifest at start with exit code 2', async () => {
    const proc = spawn(process.execPath, [SERVER, '--port', '0', '--update-manifest', 'nightly'], { stdio: ['ignore', 'pipe', 'pipe'] });
    let stderr = '';
    proc.stderr.on('data', (d) => { stderr += d; });
    const [code] = await once(proc, 'exit');
    assert.equal(code, 2);
    assert.match(stderr, /--update-manifest needs one of current, optional, mandatory/);
  });
});
