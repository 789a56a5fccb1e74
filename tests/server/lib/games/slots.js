// The slot machines ("slots_lantern" and the five themed ones): one engine over the machines'
// data in public/fair/slots.js, where the verifier page reads the same strips and paytables. A
// spin draws its stops (and a trigger's free spins) from the bet's floats, pays lines, scatter and
// bonus as one multiplier of the whole stake, and publishes the most one spin can return, found
// by trying every one of the 8000 stop combinations.

import { validationError } from '../errors.js';
import {
  REELS, ROWS, SLOTS_MACHINES, SLOTS_SLUGS, STRIP_LENGTH, drawnStops, evaluateLines, prizeKey, scattered, slotsOutcome,
  triggers, unitsText, windowOf,
} from '../../public/fair/slots.js';

export { SLOTS_MACHINES, SLOTS_SLUGS };
export const isSlots = (slug) => Object.hasOwn(SLOTS_MACHINES, slug);

/** Every stop combination of the three reels, in order. */
export function* everyStops() {
  for (let a = 0; a < STRIP_LENGTH; a++) for (let b = 0; b < STRIP_LENGTH; b++) for (let c = 0; c < STRIP_LENGTH; c++) yield [a, b, c];
}

/** The most one spin returns per 1 staked, in units: the best window's lines and scatter and,
 *  where that window triggers, every free spin landing the best free-spin lines. */
export function topUnits(machine) {
  let bestLines = 0;
  for (const stops of everyStops()) bestLines = Math.max(bestLines, evaluateLines(machine, windowOf(machine, stops)).units);
  let top = 0;
  for (const stops of everyStops()) {
    const window = windowOf(machine, stops);
    let units = evaluateLines(machine, window).units + (scattered(machine, window) ? machine.scatterUnits : 0);
    if (triggers(machine, window)) units += machine.bonus.freeSpins * machine.bonus.spinMultiplier * bestLines;
    top = Math.max(top, units);
  }
  return top;
}

const published = new Map();
/** The machine's published price: one entry (the themed machines under their title) whose
 *  outcomes are the paytable. */
export function slotsPrices(slug) {
  if (!published.has(slug)) {
    const machine = SLOTS_MACHINES[slug];
    const outcomes = Object.entries(machine.payUnits).map(([category, units]) => ({ key: prizeKey(machine, category), multiplier: unitsText(units) }));
    outcomes.push({ key: 'scatter', multiplier: unitsText(machine.scatterUnits) });
    const label = machine.id ? machine.title : 'spin';
    published.set(slug, [{ label, maxMultiplier: unitsText(topUnits(machine)), outcomes }]);
  }
  return published.get(slug);
}

const isStops = (v) => Array.isArray(v) && v.length === REELS && v.every((s) => Number.isInteger(s) && s >= 0 && s < STRIP_LENGTH);

/** A control body's script for the next spin of its slug; throws a validation_error naming the
 *  field that is wrong. */
export function readSlotsScript(b) {
  const machine = SLOTS_MACHINES[b.slug];
  const script = {};
  if (b.stops !== undefined) {
    if (!isStops(b.stops)) throw validationError({ stops: ['Three stops, each 0 to 19.'] });
    script.stops = [...b.stops];
  }
  if (b.freeStops !== undefined) {
    if (!machine.bonus || !Array.isArray(b.freeStops) || !b.freeStops.every(isStops)) {
      throw validationError({ freeStops: ['Free spins\' stops, three each, on a machine with free spins.'] });
    }
    script.freeStops = b.freeStops.map((s) => [...s]);
  }
  if (b.blank !== undefined) {
    const ok = b.blank && Number.isInteger(b.blank.reel) && Number.isInteger(b.blank.row)
      && b.blank.reel >= 0 && b.blank.reel < REELS && b.blank.row >= 0 && b.blank.row < ROWS;
    if (!ok) throw validationError({ blank: ['{"reel": 0 to 2, "row": 0 to 2}.'] });
    script.blank = { reel: b.blank.reel, row: b.blank.row };
  }
  if (b.machine !== undefined) {
    if (typeof b.machine !== 'string') throw validationError({ machine: ['A machine id to send instead.'] });
    script.machine = b.machine;
  }
  if (b.bonusSpins !== undefined) {
    if (!machine.bonus || !Number.isInteger(b.bonusSpins) || b.bonusSpins < 0 || b.bonusSpins > machine.bonus.freeSpins) {
      throw validationError({ bonusSpins: [`0 to the machine's free spins, on a machine with free spins.`] });
    }
    script.bonusSpins = b.bonusSpins;
  }
  return script;
}

export class SlotMachines {
  constructor() {
    // Test control: each slug's script for its next spin, taken once.
    this.next = new Map();
  }

  /** Plays the machine's spin (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle) {
    const machine = SLOTS_MACHINES[bet.slug];
    const script = this.next.get(bet.slug) ?? {};
    this.next.delete(bet.slug);
    const drawn = drawnStops(floatOf);
    const stopsOf = (k) => (k === 0 ? script.stops : script.freeStops?.[k - 1]) ?? drawn(k);
    const outcome = slotsOutcome(machine, stopsOf, script.bonusSpins === undefined ? {} : { freeSpins: script.bonusSpins });
    // The faults a client must survive: they change what is sent, never what is paid.
    if (script.blank) outcome.window[script.blank.reel][script.blank.row] = '';
    if (script.machine !== undefined) outcome.machine = script.machine;
    bet.step = 1;
    bet.outcome = outcome;
    const units = BigInt(Math.round(Number(outcome.multiplier) * 10000));
    settle(units > 0n, units);
  }
}
