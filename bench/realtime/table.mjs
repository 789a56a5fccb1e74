// Prints the table of bench/realtime/run from the JSON lines realtime_bench and js-peer.mjs
// wrote (one line per invocation): every run of a client is pooled, then the median is taken.
//
// usage: node table.mjs ours.jsonl js.jsonl

import { readFileSync } from 'node:fs';

const THROUGHPUT_TARGET = 2;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

function load(path) {
  const lines = readFileSync(path, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
  if (lines.length === 0) throw new Error(`${path} holds no result`);
  const bySize = new Map();
  for (const line of lines) {
    for (const row of line.throughput) {
      const pooled = bySize.get(row.size) ?? { ...row, runs: [] };
      pooled.runs.push(...row.runs);
      bySize.set(row.size, pooled);
    }
  }
  const ackRuns = lines.flatMap((l) => l.ack.runs);
  return {
    client: lines[0].client,
    invocations: lines.length,
    throughput: bySize,
    ack: { ...lines[0].ack, runs: ackRuns, p50: median(ackRuns.map((r) => r.p50)), p99: median(ackRuns.map((r) => r.p99)) },
  };
}

const ours = load(process.argv[2]);
const js = load(process.argv[3]);

const number = (v, digits = 0) => v.toLocaleString('en-US', { minimumFractionDigits: digits, maximumFractionDigits: digits });
const rows = [];
const verdicts = [];
for (const [size, mine] of ours.throughput) {
  const theirs = js.throughput.get(size);
  if (!theirs) continue;
  const a = median(mine.runs);
  const b = median(theirs.runs);
  const ratio = a / b;
  rows.push([`events/s, ${size} B data (${mine.frameBytes} B frame)`, number(a), number(b), `${ratio.toFixed(2)}x`]);
  verdicts.push(`throughput ${size} B: ${ratio >= THROUGHPUT_TARGET ? 'met' : 'NOT met'} (${ratio.toFixed(2)}x, target ${THROUGHPUT_TARGET}x)`);
}
rows.push([`ack round trip p50, us (${ours.ack.size} B data)`, number(ours.ack.p50, 1), number(js.ack.p50, 1), `${(ours.ack.p50 / js.ack.p50).toFixed(2)}x`]);
rows.push([`ack round trip p99, us (${ours.ack.size} B data)`, number(ours.ack.p99, 1), number(js.ack.p99, 1), `${(ours.ack.p99 / js.ack.p99).toFixed(2)}x`]);
verdicts.push(`ack p99: ${ours.ack.p99 < js.ack.p99 ? 'met' : 'NOT met'} (target: lower than the JS client)`);

const header = ['', 'ours', 'socket.io-client', 'ours/JS'];
const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
const line = (cells) => cells.map((c, i) => (i === 0 ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
const burst = [...ours.throughput.values()][0];
const runsPerSize = burst.runs.length;
console.log(`realtime benchmark, loopback: ${number(burst.count)} events per burst, ${ours.ack.count} acks per run; ` +
  `medians of ${runsPerSize} runs per client (${ours.invocations} invocations, taken in turns)`);
console.log(`ours: ${ours.client}; JS: ${js.client}`);
console.log(line(header));
for (const r of rows) console.log(line(r));
for (const v of verdicts) console.log(`  ${v}`);
