// Provably-fair records that are real commitments.
//
// Shared rounds draw their server seeds from a hash chain: a random last link, each earlier link
// the SHA-256 of the next, and the SHA-256 of the first link published as the commitment before
// any round runs. Round i reveals link i at settlement; hashing it i + 1 times gives the
// commitment, so no seed can be swapped after the fact.
//
// Outcomes follow "hmac-v1": the stream HMAC-SHA256(key = server seed, message = client seed ":"
// nonce ":" cursor) for cursor 0, 1, ...; each block gives eight floats of four bytes each
// (b0 / 256 + b1 / 256^2 + b2 / 256^3 + b3 / 256^4). A round's client seed is its game's slug and
// its nonce the round id (its record's context "slug:roundId"); an instant bet uses the player's
// seed pair and the nonce that counts their bets. The stream and each game's dealing from it live
// in public/fair/, which the verifier page imports too.

import { createHash, createHmac, randomBytes } from 'node:crypto';
import { ALGO, FLOATS_PER_BLOCK, floatOfDigest, messageOf } from '../../public/fair/stream.js';
import {
  CRASH_CAP_HUNDREDTHS, CRASH_HOUSE_EDGE, CURVE_RATE_PER_MS, crashPointOfFloat, curveAt, msToReach,
} from '../../public/fair/crash.js';

export { ALGO };
export const CHAIN_ALGO = 'sha256-chain';
// Links per chain; a used-up chain is followed by a new one.
export const CHAIN_LENGTH = 10000;

export const sha256 = (text) => createHash('sha256').update(text).digest('hex');

/** The float (0 <= f < 1) at `index` of the hmac-v1 stream. */
export function floatAt(serverSeed, clientSeed, nonce, index = 0) {
  const cursor = Math.floor(index / FLOATS_PER_BLOCK);
  const digest = createHmac('sha256', serverSeed).update(messageOf(clientSeed, nonce, cursor)).digest();
  return floatOfDigest(digest, index % FLOATS_PER_BLOCK);
}

/** Hashes `seed` `times` times. */
export function hashTimes(seed, times) {
  let h = seed;
  for (let i = 0; i < times; i++) h = sha256(h);
  return h;
}

export class HashChain {
  /** `lastLink` (hex) ends the chain; tests give their own. */
  constructor({ gameSlug, chainId, length = CHAIN_LENGTH, lastLink = randomBytes(32).toString('hex') }) {
    this.links = new Array(length);
    this.links[length - 1] = lastLink;
    for (let i = length - 2; i >= 0; i--) this.links[i] = sha256(this.links[i + 1]);
    this.record = {
      gameSlug,
      chainId,
      algo: CHAIN_ALGO,
      commitment: sha256(this.links[0]),
      length,
      nextIndex: 0,
      createdAt: new Date().toISOString(),
    };
  }

  get exhausted() {
    return this.record.nextIndex >= this.record.length;
  }

  /** The next round's server seed, its hash and its index in the chain. */
  next() {
    const chainIndex = this.record.nextIndex++;
    const serverSeed = this.links[chainIndex];
    return { serverSeed, seedHash: sha256(serverSeed), chainIndex };
  }

  toJson() {
    return { ...this.record };
  }
}

/** Whether a revealed round seed at chainIndex hashes back to the commitment. */
export function linksToCommitment(serverSeed, chainIndex, commitment) {
  return hashTimes(serverSeed, chainIndex + 1) === commitment;
}

/** A round's outcome float. */
export function roundFloat(slug, roundId, serverSeed, index = 0) {
  return floatAt(serverSeed, slug, roundId, index);
}

/** A round's float stream, as the shared dealing reads it. */
export const roundStream = (slug, roundId, serverSeed) => (index) => roundFloat(slug, roundId, serverSeed, index);

// ---- Crash ----

export { CRASH_CAP_HUNDREDTHS, CRASH_HOUSE_EDGE, CURVE_RATE_PER_MS, crashPointOfFloat, curveAt, msToReach };

/** Where a flight of at most `longestMs` ends: the cap, or what the curve shows by then. */
export function crashCeiling(longestMs) {
  return Math.min(CRASH_CAP_HUNDREDTHS, curveAt(longestMs));
}

/**
 * How a crash bet still riding leaves a flight to `point` that ends at `ceiling`: at its target
 * when the flight passes it ("auto"), at the ceiling when the flight reaches it ("forced": the
 * cash-out the bet reply's capMultiplier promises, which a target at the cap also takes), or
 * not at all (it flies into the crash). Hundredths; a null target is a manual bet.
 */
export function crashExitOf(target, point, ceiling) {
  if (target !== null && target < point) return { mode: 'auto', hundredths: target };
  if (point >= ceiling) return { mode: 'forced', hundredths: point };
  return { mode: null, hundredths: 0 };
}

/** A crash round's point from its revealed seed: the round's first hmac-v1 float. */
export function crashPointOf(slug, roundId, serverSeed) {
  return crashPointOfFloat(roundFloat(slug, roundId, serverSeed));
}

// ---- Instant seed pairs ----

function newPair(clientSeed) {
  return { serverSeed: randomBytes(32).toString('hex'), clientSeed: clientSeed || randomBytes(8).toString('hex'), nonce: 0 };
}

/** The player's seed pair, made on first use. */
export function seedsOf(player) {
  if (!player.seeds) player.seeds = newPair('');
  return player.seeds;
}

export function seedsJson(seeds) {
  return { configured: true, serverSeedHash: sha256(seeds.serverSeed), clientSeed: seeds.clientSeed, nonce: seeds.nonce, algo: ALGO };
}

/** Puts a given pair in place of the player's current one, unrevealed and at nonce 0 (the test
 *  control: a capture that shows the seed's hash reads the same every run). */
export function pinSeeds(player, serverSeed, clientSeed) {
  player.seeds = { serverSeed, clientSeed: clientSeed ?? seedsOf(player).clientSeed, nonce: 0 };
  return seedsJson(player.seeds);
}

/** Reveals the player's seed pair and starts a new one (with the given client seed, if any). */
export function rotateSeeds(player, clientSeed) {
  const old = seedsOf(player);
  player.seeds = newPair(clientSeed);
  return {
    configured: true,
    revealed: { serverSeed: old.serverSeed, serverSeedHash: sha256(old.serverSeed), clientSeed: old.clientSeed, nonce: old.nonce },
    current: seedsJson(player.seeds),
  };
}

/** The draw the player's next instant bet would use: its seeds and nonce. Nothing is counted
 *  until `spendDraw`, so a refused bet leaves the nonce where it was. */
export function peekDraw(player) {
  const seeds = seedsOf(player);
  return { serverSeed: seeds.serverSeed, clientSeed: seeds.clientSeed, nonce: seeds.nonce };
}

/** Counts an accepted bet's draw; the pair may not have moved since it was peeked. */
export function spendDraw(player, draw) {
  const seeds = seedsOf(player);
  if (seeds.serverSeed !== draw.serverSeed || seeds.nonce !== draw.nonce) throw new Error('the seed pair moved under a bet');
  seeds.nonce += 1;
}

/** The draw of the player's next instant bet, counted at once. */
export function takeDraw(player) {
  const draw = peekDraw(player);
  spendDraw(player, draw);
  return draw;
}

/** What a bet's reply and history row say of its draw: enough to find it again once the seed
 *  is revealed. */
export function drawRecord(draw) {
  return { algo: ALGO, clientSeed: draw.clientSeed, seedHash: sha256(draw.serverSeed), nonce: draw.nonce };
}
