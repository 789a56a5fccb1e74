// What the four game-show tables share: a board of keys, a landing fixed at the lock from the
// round's seed (or a test's script), and the bonus picks of the money wheels. A bonus the wheel
// lands on is announced right after the lock; when its players choose (a target, a stall, a
// flapper), the announcement carries the pick window, which runs until the draw. A pick is a
// bet's round action; a later pick replaces the earlier one, and a bet with none is paid on the
// choice the draw assigned.

import { ApiError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { roundStream } from './fairness.js';
import { DREAM_CATCHER_MULTIPLIERS, DREAM_CATCHER_MAX_APPLIED, DREAM_CATCHER_SPINS } from '../../public/fair/shows.js';

const iso = (ms) => new Date(ms).toISOString();

/** The reader of a board's bet keys (a JSON string each): anything else is invalid_selection. */
export function keyReader(keys) {
  const known = new Set(keys);
  return (selection) => {
    if (typeof selection !== 'string' || !known.has(selection)) {
      throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this wheel.');
    }
    return selection;
  };
}

/** The position a bet backs: its key, or the "position" of a settled pick's selection. */
export const positionOf = (selection) => (typeof selection === 'string' ? selection : selection?.position ?? null);

/** The hooks that fix a round's landing at its lock: the seed's deal, or a script taken once. */
export function landingHooks(slug, deal) {
  return {
    dealOf: (roundId, serverSeed) => deal(roundStream(slug, roundId, serverSeed)),
    // A read script ({script: what it fixes, deal}) deals the round's stream its own way: what it does
    // not fix still comes from the seed.
    landingOf: (round, scripted) => (scripted?.deal ?? deal)(roundStream(slug, round.id, round.serverSeed)),
    // The draw shows what the lock fixed.
    drawOf: (round) => round.landing,
  };
}

/** Published prices: one selection per key with its top multiplier and each paying outcome. */
export function pricesOf(entries) {
  const text = (hundredths) => formatMultiplier(BigInt(hundredths) * 100n);
  return entries.map(({ key, outcomes }) => ({
    label: key,
    maxMultiplier: text(Math.max(...outcomes.map((o) => o.pays))),
    outcomes: outcomes.map((o) => ({ key: o.key, multiplier: text(o.pays) })),
  }));
}

/**
 * What the two money wheels share around their tables: a number pays its price when it lands, a
 * bonus position what `bonusMultiplier(bonus, pick)` reads of its draw; the prices list each
 * number's and every value each bonus can pay; bots mostly back the numbers.
 */
export function moneyWheel({ numbers, numberPays, bonuses, bonusValues, bonusMultiplier }) {
  return {
    /** What a selection returns on an outcome, in hundredths (0 for a loss). */
    paysOf(selection, outcome) {
      const key = positionOf(selection);
      if (outcome.landed !== key) return 0;
      if (key in numberPays) return numberPays[key];
      return bonusMultiplier(outcome.bonus, selection?.pick) * 100;
    },
    prices() {
      return pricesOf([
        ...numbers.map((key) => ({ key, outcomes: [{ key, pays: numberPays[key] }] })),
        ...bonuses.map((key) => ({
          key,
          outcomes: [...new Set(bonusValues[key])].sort((a, b) => a - b).map((m) => ({ key: `${key}_${m}x`, pays: m * 100 })),
        })),
      ]);
    },
    botSelection(rng) {
      return rng.next() < 0.7 ? rng.pick(numbers) : rng.pick(bonuses);
    },
  };
}

const refusePick = (message) => new ApiError(400, 'validation_error', message);
const badPick = (message) => new ApiError(400, 'invalid_selection', message);

/**
 * The pick windows of one money wheel. `windows` maps a pickable bonus key to its window:
 * {kind: "index", targets} or {kind: "flapper", targets, options}; `assigned(bonus)` is the
 * choice the draw gives a bet that made none ({kind, index} or {kind, flapper}).
 */
export class BonusPicks {
  constructor({ windows, assigned }) {
    this.windows = windows;
    this.assigned = assigned;
  }

  /** The table hooks a money wheel exports, bound to these windows. */
  hooks() {
    return {
      bonusOf: (r) => this.bonusOf(r),
      bonusView: (r) => this.bonusView(r),
      act: (bet, action, r, game) => this.act(bet, action, r, game),
      betView: (bet, r) => this.betView(bet, r),
      settledSelection: (bet, r) => this.settledSelection(bet, r),
    };
  }

  isPickable(key) {
    return Object.hasOwn(this.windows, key);
  }

  /** The announcement of the round's bonus (without the round head), or null on a plain
   *  landing. The window opens at the lock and closes at the draw. */
  bonusOf(r) {
    const type = r.landing?.bonus?.type;
    if (!type) return null;
    const window = this.windows[type];
    r.pickWindow = window ? { bonus: type, ...window, opensAt: r.lockedAt, closesAt: r.drawsAt } : null;
    return r.pickWindow ? { bonus: type, pick: this.windowJson(r.pickWindow) } : { bonus: type };
  }

  windowJson(w, now = Date.now()) {
    const json = { kind: w.kind, targets: w.targets };
    if (w.options) json.options = w.options;
    return { ...json, opensAt: iso(w.opensAt), closesAt: iso(w.closesAt), closesInMs: Math.max(0, w.closesAt - now) };
  }

  /** The announcement as a late subscriber gets it: the window's time left counted now. */
  bonusView(r) {
    if (!r.bonus?.pick || !r.pickWindow) return r.bonus;
    return { ...r.bonus, pick: this.windowJson(r.pickWindow) };
  }

  isOpen(r, now = Date.now()) {
    return Boolean(r?.pickWindow) && r.phase === 'locked' && now < r.pickWindow.closesAt;
  }

  /** A bet's pick ({"type": "pick", "index"} or {"type": "pick", "flapper"}): recorded, the
   *  earlier one replaced, and answered as the pick acknowledgement. */
  act(bet, action, r, game) {
    const key = positionOf(bet.selection);
    if (!this.isPickable(key)) throw refusePick('This bet has no pick to make.');
    if (!this.isOpen(r) || r.pickWindow.bonus !== key) throw refusePick('The pick window for this bet is closed.');
    const a = action && typeof action === 'object' && !Array.isArray(action) ? action : {};
    if (a.type !== 'pick') throw refusePick('A round action here is a pick: {"type": "pick"} with an index or a flapper.');
    const w = r.pickWindow;
    let pick;
    if (w.kind === 'index') {
      if (!Number.isInteger(a.index) || a.index < 0 || a.index >= w.targets) throw badPick(`Pick a target from 0 to ${w.targets - 1}.`);
      pick = { kind: 'index', index: a.index };
    } else {
      if (!w.options.includes(a.flapper)) throw badPick(`Pick a flapper: ${w.options.join(', ')}.`);
      pick = { kind: 'flapper', flapper: a.flapper };
    }
    const replacedEarlierPick = Boolean(bet.pick);
    bet.pick = pick;
    return {
      ok: true,
      betId: bet.id,
      roundId: bet.roundId,
      gameSlug: game.slug,
      bonus: key,
      pick,
      replacedEarlierPick,
      at: new Date().toISOString(),
    };
  }

  /** What a bet read adds: the bet's pick window, its recorded pick in it, or null when its
   *  bonus is not in play. */
  betView(bet, r) {
    const key = positionOf(bet.selection);
    const w = r?.pickWindow;
    if (!w || w.bonus !== key) return { pick: null };
    return { pick: { betId: bet.id, roundId: bet.roundId, bonus: key, ...this.windowJson(w), pick: bet.pick ?? null } };
  }

  /** The selection a bet settles on: a bet whose bonus played names the choice it was paid
   *  on, its own pick or the assigned one. */
  settledSelection(bet, r) {
    const key = positionOf(bet.selection);
    const bonus = r.landing?.bonus;
    if (!this.isPickable(key) || bonus?.type !== key) return bet.selection;
    return { position: key, pick: bet.pick ?? { ...this.assigned(bonus), assigned: true } };
  }
}

// ---- Scripted landings (test controls) ----

const isWhole = (v, lo, hi) => Number.isInteger(v) && v >= lo && v <= hi;
const MAX_SCRIPTED_MULTIPLIER = 100000;

/** The rim position a script names, by {position} or by {landed} (the key's first segment);
 *  null when it names none, or two that disagree. */
export function scriptedPosition(script, rim) {
  const byKey = script.landed === undefined ? null : rim.indexOf(script.landed);
  if (byKey === -1) return null;
  if (script.position === undefined) return byKey;
  if (!isWhole(script.position, 0, rim.length - 1)) return null;
  return byKey === null || rim[script.position] === script.landed ? script.position : null;
}

/** The round's stream with float 0 landing `position` of a rim of `size`. */
export const landingAt = (floatOf, position, size) => (i) => (i === 0 ? (position + 0.5) / size : floatOf(i));

/**
 * A script's bonus details laid over what the round's seed drew, by the bonus's rules: a coin
 * between two sides ({side, <side>: multiplier}), a slot on a board ({slot}), shuffled targets
 * ({defaultIndex, <list>: [multipliers]}) or a bonus wheel's spin ({offset}); `rules.keys` names
 * the details a script may give. Returns the
 * function that lays them over, or null when a detail is malformed.
 */
export function bonusScript(given, rules) {
  if (given === undefined || given === null) return (bonus) => bonus;
  if (typeof given !== 'object' || Array.isArray(given)) return null;
  if (Object.keys(given).some((k) => !rules.keys.includes(k))) return null;
  const multiplierOk = (v) => isWhole(v, 1, MAX_SCRIPTED_MULTIPLIER);
  if (rules.sides) {
    if (given.side !== undefined && !rules.sides.includes(given.side)) return null;
    if (rules.sides.some((s) => given[s] !== undefined && !multiplierOk(given[s]))) return null;
    return (bonus) => {
      const b = { ...bonus, ...given };
      return { ...b, multiplier: b[b.side] };
    };
  }
  if (rules.board) {
    if (given.slot !== undefined && !isWhole(given.slot, 0, rules.board.length - 1)) return null;
    return (bonus) => {
      const slot = given.slot ?? bonus.slot;
      return { ...bonus, slot, multiplier: rules.board[slot] };
    };
  }
  if (rules.list) {
    const list = given[rules.list];
    if (given.defaultIndex !== undefined && !isWhole(given.defaultIndex, 0, rules.count - 1)) return null;
    if (list !== undefined && !(Array.isArray(list) && list.length === rules.count && list.every(multiplierOk))) return null;
    return (bonus) => ({ ...bonus, ...given });
  }
  if (rules.wheel) {
    if (given.offset !== undefined && !isWhole(given.offset, 0, rules.wheel.length - 1)) return null;
    return (bonus) => {
      const offset = given.offset ?? bonus.offset;
      return { ...bonus, offset, flappers: rules.flappersAt(offset) };
    };
  }
  return null;
}

/**
 * A money wheel's scripted landing: {position} or {landed}, and optional `bonus` details by
 * `bonusRules[type]`. Returns {script, deal} (the deal of the round's stream), or null.
 */
export function readWheelScript(script, rim, deal, bonusRules) {
  if (!script || typeof script !== 'object' || Array.isArray(script)) return null;
  const position = scriptedPosition(script, rim);
  if (position === null) return null;
  const landed = rim[position];
  const rules = bonusRules[landed];
  if (!rules && script.bonus !== undefined && script.bonus !== null) return null;
  const over = rules ? bonusScript(script.bonus, rules) : (b) => b;
  if (!over) return null;
  return {
    script: { position, landed, bonus: script.bonus ?? null },
    deal: (floatOf) => {
      const o = deal(landingAt(floatOf, position, rim.length));
      return o.bonus ? { ...o, bonus: over(o.bonus) } : o;
    },
  };
}

/**
 * Dream Catcher's scripted chain: {segments: [...]}, each a rim key (its first segment) or a
 * rim index, the multipliers first and a number last; the chain applies as a drawn one does.
 */
export function readChainScript(script, rim) {
  const steps = script && typeof script === 'object' ? script.segments : undefined;
  if (!Array.isArray(steps) || steps.length < 1 || steps.length > DREAM_CATCHER_SPINS) return null;
  const positions = steps.map((s) => (typeof s === 'string' ? rim.indexOf(s) : isWhole(s, 0, rim.length - 1) ? s : -1));
  if (positions.includes(-1)) return null;
  const segments = positions.map((p) => rim[p]);
  const isMultiplier = (key) => key in DREAM_CATCHER_MULTIPLIERS;
  if (segments.slice(0, -1).some((k) => !isMultiplier(k)) || isMultiplier(segments.at(-1))) return null;
  const applied = segments.filter(isMultiplier).slice(0, DREAM_CATCHER_MAX_APPLIED);
  const chain = applied.reduce((c, k) => c * DREAM_CATCHER_MULTIPLIERS[k], 1);
  const outcome = { positions, segments, number: segments.at(-1), applied, chain };
  return { script: { segments }, deal: () => outcome };
}
