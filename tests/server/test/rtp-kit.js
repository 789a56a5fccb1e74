// The exact return-to-player kit of the round tables' tests: the float buckets of the seed
// stream, weighted tallies of outcomes, a bet's return over them, the bounds every row keeps and
// the markdown table RTP_TABLE=1 prints.

import assert from 'node:assert/strict';
import { after } from 'node:test';

export const GRID = 2n ** 32n;
export const MAIN = 0.9;

/** A table of rows, printed as markdown on stdout under RTP_TABLE=1 once the file's tests ran. */
export function rtpTable() {
  const rows = [];
  after(() => {
    if (process.env.RTP_TABLE !== '1') return;
    const lines = ['| game | bet | pays | RTP | method | floor |', '|---|---|---|---|---|---|'];
    for (const r of rows) lines.push(`| ${r.game} | ${r.bet} | ${r.pays} | ${r.rtpText ?? r.rtp.toFixed(6)} | ${r.method} | ${r.floor.toFixed(3)} |`);
    console.log(lines.join('\n'));
  });
  return rows;
}

/** num / den as a double, from BigInts too large for one. */
export const ratio = (num, den) => Number((num * 10n ** 18n) / den) / 1e18;

/**
 * The buckets floor(f * n) makes of the 2^32 floats f = k / 2^32: how many floats each holds,
 * and its first and last float. Products like k * n stay exact in a double (below 2^53).
 */
export function buckets(n) {
  const N = BigInt(n);
  const start = (i) => (BigInt(i) * GRID + N - 1n) / N;
  return Array.from({ length: n }, (_, i) => ({
    weight: start(i + 1) - start(i),
    first: Number(start(i)) / 2 ** 32,
    last: Number(start(i + 1) - 1n) / 2 ** 32,
  }));
}

/** The outcomes of `deal` over weighted inputs, merged by value: [{outcome, weight}]. */
export function tally(inputs, deal) {
  const byKey = new Map();
  for (const { args, weight } of inputs) {
    const outcome = deal(...args);
    const key = JSON.stringify(outcome);
    const seen = byKey.get(key);
    if (seen) seen.weight += weight;
    else byKey.set(key, { outcome, weight });
  }
  return [...byKey.values()];
}

/** A bet's return over a weighted distribution, with the multipliers it ever pays ("2x, 0.5x"). */
export function returnOf(dist, total, pays) {
  let sum = 0n;
  const paid = new Set();
  for (const { outcome, weight } of dist) {
    const h = pays(outcome);
    if (h > 0) paid.add(h);
    sum += weight * BigInt(h);
  }
  return {
    rtp: ratio(sum, total * 100n),
    pays: [...paid].sort((a, b) => b - a).map((h) => `${h / 100}x`).join(', '),
    chance: (winning) => ratio(dist.filter((d) => winning(d.outcome)).reduce((s, d) => s + d.weight, 0n), total),
  };
}

/** Every row's checks at once, so one run names every bet out of bounds. */
export function holdsBounds(rows) {
  const bad = rows.filter((r) => !(r.rtp + (r.margin ?? 0) < 1 && r.rtp - (r.margin ?? 0) >= r.floor));
  assert.deepEqual(bad.map((r) => `${r.game} ${r.bet}: ${r.rtp.toFixed(6)} (floor ${r.floor})`), []);
}
