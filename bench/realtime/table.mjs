// Prints one table of bench/realtime/run from the JSON lines realtime_bench and js-peer.mjs
// wrote (one line per invocation): every run of a client is pooled, then the median is taken,
// with the spread (lowest to highest run) beside it.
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
      const pooled = bySize.get(row.size) ?? { ...row, runs: [], cpuRuns: [] };
      pooled.runs.push(...row.runs);
      pooled.cpuRuns.push(...(row.cpuRuns ?? []));
      bySize.set(row.size, pooled);
    }
  }
  const ackRuns = lines.flatMap((l) => l.ack.runs);
  const pick = (key) => ackRuns.map((r) => r[key]).filter((v) => v !== undefined);
  return {
    client: lines[0].client,
    pacing: lines[0].pacing ?? 'spin',
    invocations: lines.length,
    throughput: bySize,
    ack: { ...lines[0].ack, p50s: pick('p50'), p99s: pick('p99'), cpus: pick('cpuUs') },
  };
}

const ours = load(process.argv[2]);
const js = load(process.argv[3]);

const number = (v, digits = 0) => v.toLocaleString('en-US', { minimumFractionDigits: digits, maximumFractionDigits: digits });
// "median (lowest-highest)"
const spread = (values, digits = 0) =>
  values.length === 0
    ? 'n/a'
    : `${number(median(values), digits)} (${number(Math.min(...values), digits)}-${number(Math.max(...values), digits)})`;
const ratio = (a, b) => (a.length && b.length ? `${(median(a) / median(b)).toFixed(2)}x` : 'n/a');

const rows = [];
const verdicts = [];
const lowerIsBetter = (name, a, b) => {
  if (!a.length || !b.length) return;
  verdicts.push(`${name}: ${median(a) < median(b) ? 'met' : 'NOT met'} (${ratio(a, b)}, target: lower than the JS client)`);
};
for (const [size, mine] of ours.throughput) {
  const theirs = js.throughput.get(size);
  if (!theirs) continue;
  rows.push([`events/s, ${size} B data (${mine.frameBytes} B frame)`, spread(mine.runs), spread(theirs.runs), ratio(mine.runs, theirs.runs)]);
  const r = median(mine.runs) / median(theirs.runs);
  verdicts.push(`throughput ${size} B: ${r >= THROUGHPUT_TARGET ? 'met' : 'NOT met'} (${r.toFixed(2)}x, target ${THROUGHPUT_TARGET}x)`);
}
for (const [size, mine] of ours.throughput) {
  const theirs = js.throughput.get(size);
  if (!theirs) continue;
  rows.push([`CPU us per event, ${size} B data`, spread(mine.cpuRuns, 2), spread(theirs.cpuRuns, 2), ratio(mine.cpuRuns, theirs.cpuRuns)]);
  lowerIsBetter(`CPU per event ${size} B`, mine.cpuRuns, theirs.cpuRuns);
}
const ackSize = `${ours.ack.size} B data`;
rows.push([`ack round trip p50, us (${ackSize})`, spread(ours.ack.p50s, 1), spread(js.ack.p50s, 1), ratio(ours.ack.p50s, js.ack.p50s)]);
rows.push([`ack round trip p99, us (${ackSize})`, spread(ours.ack.p99s, 1), spread(js.ack.p99s, 1), ratio(ours.ack.p99s, js.ack.p99s)]);
rows.push([`CPU us per ack round trip`, spread(ours.ack.cpus, 1), spread(js.ack.cpus, 1), ratio(ours.ack.cpus, js.ack.cpus)]);
lowerIsBetter('ack p50', ours.ack.p50s, js.ack.p50s);
lowerIsBetter('ack p99', ours.ack.p99s, js.ack.p99s);
lowerIsBetter('CPU per ack', ours.ack.cpus, js.ack.cpus);

const header = ['', 'ours', 'socket.io-client', 'ours/JS'];
const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
const line = (cells) => cells.map((c, i) => (i === 0 ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
const burst = [...ours.throughput.values()][0];
const runsPerSize = burst.runs.length;
console.log(`realtime benchmark, loopback, ours paced ${ours.pacing}: ${number(burst.count)} events per burst, ` +
  `${ours.ack.count} acks per run; medians (lowest-highest) of ${runsPerSize} runs per client ` +
  `(${ours.invocations} invocations, taken in turns)`);
console.log(`ours: ${ours.client}; JS: ${js.client} (${js.pacing})`);
console.log(line(header));
for (const r of rows) console.log(line(r));
for (const v of verdicts) console.log(`  ${v}`);
