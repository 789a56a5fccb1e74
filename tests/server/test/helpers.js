// Starting the server as a child process, as the client's tests do, and small REST and
// Socket.IO helpers.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { io } from 'socket.io-client';

const SERVER = fileURLToPath(new URL('../server.js', import.meta.url));
const START_TIMEOUT_MS = 5000;

// The seed every test run shares, so rounds, bots and feeds repeat; a server started without
// one draws its seeds from node:crypto.
export const TEST_SEED = '20240501';

/** `cryptoSeeds: true` starts it as a real start does, without `--seed`. */
export async function startServer(args = [], { cryptoSeeds = false } = {}) {
  const seeded = cryptoSeeds || args.includes('--seed') ? args : ['--seed', TEST_SEED, ...args];
  const proc = spawn(process.execPath, [SERVER, '--port', '0', ...seeded], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  proc.stderr.on('data', (d) => { stderr += d; });
  const port = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`server did not start: ${stderr}`)), START_TIMEOUT_MS);
    createInterface({ input: proc.stdout }).once('line', (line) => {
      clearTimeout(timer);
      resolve(JSON.parse(line).port);
    });
    proc.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`server exited with ${code}: ${stderr}`));
    });
  });
  const base = `http://127.0.0.1:${port}`;
  return {
    port,
    base,
    proc,
    stderr: () => stderr,
    async stop() {
      if (proc.exitCode !== null) return proc.exitCode;
      proc.kill('SIGTERM');
      const [code] = await once(proc, 'exit');
      return code;
    },
  };
}

export async function api(base, method, path, { body, token, headers = {} } = {}) {
  const h = { Accept: 'application/json', ...headers };
  if (body !== undefined) h['Content-Type'] = 'application/json';
  if (token) h.Authorization = `Bearer ${token}`;
  const res = await fetch(base + path, { method, headers: h, body: body === undefined ? undefined : JSON.stringify(body) });
  const text = await res.text();
  return { status: res.status, body: text ? JSON.parse(text) : null };
}

export async function login(base, username = 'player1', password = 'secret123') {
  const r = await api(base, 'POST', '/auth/login', { body: { username, password } });
  if (r.status !== 200) throw new Error(`login failed: ${JSON.stringify(r)}`);
  return r.body;
}

/** A fresh player, so tests that spend money do not share a wallet. */
export async function newPlayer(base, name) {
  const username = `${name}_${Math.floor(Math.random() * 1e9)}`;
  const r = await api(base, 'POST', '/auth/register', {
    body: { username, password: 'password-1', birthdate: '1990-01-01' },
  });
  if (r.status !== 201) throw new Error(`register failed: ${JSON.stringify(r)}`);
  return { username, ...r.body };
}

export function claims(accessToken) {
  return JSON.parse(Buffer.from(accessToken.split('.')[1], 'base64url').toString('utf8'));
}

export function connect(base, ns, token, extra = {}) {
  return io(base + ns, {
    path: '/socket.io',
    transports: ['websocket'],
    auth: token === undefined ? {} : { token },
    reconnection: false,
    forceNew: true,
    ...extra,
  });
}

/** Resolves on "connect", rejects with the connect error. */
export function connected(socket, timeoutMs = 3000) {
  if (socket.connected) return Promise.resolve(socket);
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no connect')), timeoutMs);
    socket.once('connect', () => { clearTimeout(timer); resolve(socket); });
    socket.once('connect_error', (err) => { clearTimeout(timer); reject(err); });
  });
}

/** The first argument of the next matching event. */
export function nextEvent(emitter, event, timeoutMs = 3000, accept = () => true) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      emitter.off(event, handler);
      reject(new Error(`no "${event}" within ${timeoutMs}ms`));
    }, timeoutMs);
    function handler(first) {
      if (!accept(first)) return;
      clearTimeout(timer);
      emitter.off(event, handler);
      resolve(first);
    }
    emitter.on(event, handler);
  });
}

export const FOUR_DECIMALS = /^-?\d+\.\d{4}$/;
export const ISO_TIME = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?Z$/;
