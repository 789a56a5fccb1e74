// The peer of realtime_bench: the same work with the npm socket.io-client (WebSocket transport
// only, as our client), in node's own event loop, so both run against one server in one run.
// Prints one JSON line in the shape realtime_bench prints (CPU time from process.cpuUsage: the
// whole process, user and system); bench/realtime/run starts both and prints the tables.
//
// usage: node js-peer.mjs --port N [--count 100000] [--sizes 32,1024] [--reps 5] [--acks 5000]
//                         [--ack-size 32]

import { createRequire } from 'node:module';

// The dev server's devDependency; required (its CommonJS build) from the server's folder.
const requireFromServer = createRequire(new URL('../../tests/server/package.json', import.meta.url));
const { io } = requireFromServer('socket.io-client');
const { version } = requireFromServer('socket.io-client/package.json');

const USERNAME = 'player1';
const PASSWORD = 'secret123';
const CONNECT_TIMEOUT_MS = 10000;
// A burst's events must all arrive within this, or the run fails.
const BURST_TIMEOUT_MS = 120000;
// Warm-up before measuring: a burst of this share of --count, and this many acks.
const WARMUP_SHARE = 0.2;
const WARMUP_ACKS = 1000;
const NS_PER_SECOND = 1e9;
const NS_PER_MICROSECOND = 1e3;

// CPU time of the whole process so far, user and system, in µs.
const cpuUs = () => {
  const { user, system } = process.cpuUsage();
  return user + system;
};

function parseArgs(argv) {
  const out = { port: 0, count: 100000, sizes: [32, 1024], reps: 5, acks: 5000, ackSize: 32 };
  for (let i = 0; i < argv.length; i++) {
    const value = argv[i + 1];
    switch (argv[i]) {
      case '--port': out.port = Number(value); i++; break;
      case '--count': out.count = Number(value); i++; break;
      case '--sizes': out.sizes = value.split(',').map(Number); i++; break;
      case '--reps': out.reps = Number(value); i++; break;
      case '--acks': out.acks = Number(value); i++; break;
      case '--ack-size': out.ackSize = Number(value); i++; break;
      default: throw new Error(`unknown argument ${argv[i]}`);
    }
  }
  if (!out.port) throw new Error('--port is required');
  return out;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Nearest rank, as realtime_bench computes it.
const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(p * sorted.length) - 1))];

async function login(base) {
  const res = await fetch(`${base}/auth/login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
    body: JSON.stringify({ username: USERNAME, password: PASSWORD }),
  });
  if (res.status !== 200) throw new Error(`login failed with ${res.status}`);
  return (await res.json()).accessToken;
}

function connect(base, token) {
  const socket = io(`${base}/rt`, { transports: ['websocket'], auth: { token }, reconnection: false });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('connect timed out')), CONNECT_TIMEOUT_MS);
    socket.once('connect', () => { clearTimeout(timer); resolve(socket); });
    socket.once('connect_error', (err) => { clearTimeout(timer); reject(err); });
  });
}

// One burst: events per second from the request to the last event's dispatch, and the
// process's CPU time over the same span per event.
async function burst(socket, count, size) {
  let received = 0;
  let outOfOrder = 0;
  let last = 0n;
  let done;
  const finished = new Promise((resolve) => { done = resolve; });
  const handler = (payload) => {
    if (payload.seq !== received || payload.data.length !== size) outOfOrder++;
    if (++received === count) {
      last = process.hrtime.bigint();
      done();
    }
  };
  socket.on('bench.event', handler);
  const cpuStarted = cpuUs();
  const started = process.hrtime.bigint();
  const ack = await socket.emitWithAck('bench.burst', { count, size });
  if (!ack || !ack.ok) throw new Error(`bench.burst refused: ${JSON.stringify(ack)}`);
  let timer;
  await Promise.race([finished, new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`burst: ${received} of ${count} events arrived`)), BURST_TIMEOUT_MS);
  })]);
  const cpu = cpuUs() - cpuStarted;
  clearTimeout(timer);
  socket.off('bench.event', handler);
  if (outOfOrder) throw new Error(`burst: ${outOfOrder} events out of order or of the wrong size`);
  return {
    eventsPerSecond: count / (Number(last - started) / NS_PER_SECOND),
    cpuUsPerEvent: cpu / count,
    frameBytes: ack.frameBytes,
  };
}

// Sequential acked echoes: one in flight at a time; round trips in microseconds, and the
// process's CPU time per round trip.
async function acks(socket, count, size) {
  const data = 'x'.repeat(size);
  const samples = new Array(count);
  const cpuStarted = cpuUs();
  for (let i = 0; i < count; i++) {
    const started = process.hrtime.bigint();
    const answer = await socket.emitWithAck('bench.echo', { seq: i, data });
    samples[i] = Number(process.hrtime.bigint() - started) / NS_PER_MICROSECOND;
    if (answer.seq !== i) throw new Error(`echo ${i} answered ${answer.seq}`);
  }
  const cpu = cpuUs() - cpuStarted;
  samples.sort((a, b) => a - b);
  return { p50: percentile(samples, 0.5), p99: percentile(samples, 0.99), cpuUs: cpu / count };
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  const base = `http://127.0.0.1:${options.port}`;
  const socket = await connect(base, await login(base));

  for (const size of options.sizes) await burst(socket, Math.ceil(options.count * WARMUP_SHARE), size);
  await acks(socket, WARMUP_ACKS, options.ackSize);

  const throughput = [];
  for (const size of options.sizes) {
    const runs = [];
    const cpuRuns = [];
    let frameBytes = 0;
    for (let rep = 0; rep < options.reps; rep++) {
      const result = await burst(socket, options.count, size);
      runs.push(result.eventsPerSecond);
      cpuRuns.push(result.cpuUsPerEvent);
      frameBytes = result.frameBytes;
    }
    throughput.push({
      size, frameBytes, count: options.count, eventsPerSecond: median(runs), runs, cpuUsPerEvent: median(cpuRuns), cpuRuns,
    });
  }
  const ackRuns = [];
  for (let rep = 0; rep < options.reps; rep++) ackRuns.push(await acks(socket, options.acks, options.ackSize));
  socket.disconnect();

  const result = {
    client: `socket.io-client ${version} (node ${process.versions.node})`,
    pacing: 'node event loop',
    throughput,
    ack: {
      size: options.ackSize,
      count: options.acks,
      p50Us: median(ackRuns.map((r) => r.p50)),
      p99Us: median(ackRuns.map((r) => r.p99)),
      cpuUsPerAck: median(ackRuns.map((r) => r.cpuUs)),
      runs: ackRuns,
    },
  };
  process.stdout.write(`${JSON.stringify(result)}\n`);
}

main().catch((err) => {
  console.error(`js-peer: ${err.stack ?? err}`);
  process.exit(1);
});
