// What the three virtual sports share: each board's selections as the screens send them, the
// exact chance of every selection from the match model (public/fair/virtual.js draws the
// matches), the prices cut from those chances, what a bet pays on a match, a scripted match and
// the bots' picks. A sport's settlement reads a few facts of the match (the runs of each side,
// the score, ...) and every selection is a rule over those facts, so the same rule prices the
// bet from the model and settles it on the match.

import { ApiError } from '../errors.js';
import { formatMoney, money } from '../money.js';
import { roundStream } from './fairness.js';
import { readTableStake } from './stakes.js';
import { fraction, priceOf } from './racing.js';
import {
  CRICKET_FLOATS, DELIVERY_OUTCOMES, DELIVERY_WEIGHTS, FOOTBALL_FLOATS, INNINGS_BALLS, INNINGS_WICKETS,
  KABADDI_FLOATS, MATCH_MINUTES, METHOD_KEYS, METHOD_WEIGHTS, MOST_GOALS, RAID_LAW, SCORE_WEIGHTS, afterRaid,
  cricketMatch, cricketOutcome, duelOver, footballMatch, footballOutcome, kabaddiDuel, kabaddiOutcome,
} from '../../public/fair/virtual.js';

// What a selection returns on its exact chance, in percent, before its price is cut down to
// whole hundredths: the main bets 95, the side bets 90.
export const RATES = { main: 95, side: 90 };

// The most one player's bets on one match may stand to return, their stakes included.
export const MAX_MATCH_RETURN = money('100000.0000');

const WIN_CHANCE_PLACES = 10;

/** A fraction's decimal text to `places` places, the last rounded half up. */
export function decimalText({ num, den }, places) {
  const scale = 10n ** BigInt(places);
  const scaled = (2n * num * scale + den) / (2n * den);
  return `${scaled / scale}.${(scaled % scale).toString().padStart(places, '0')}`;
}

// A selection: its board key, the question it answers (the selections of one question are
// exclusive and cover every match), whether it is a main bet, its wire form and its rule.
const pick = (key, question, main, selection, wins) => ({ key, question, main, selection, wins });
const lineKey = (line) => String(Math.round(line * 10));
const bandKey = (band) => band.replace('-', '_').replace('+', '_plus');

// ---- Cricket ----

const TOTAL_LINES = [14.5, 18.5, 22.5, 26.5];
// A band counts one side's innings runs.
const RUN_BANDS = [['0-6', 0, 6], ['7-10', 7, 10], ['11-15', 11, 15], ['16+', 16, Infinity]];

/** What a cricket bet is settled on: each side's runs, whether a six was hit, the first
 *  wicket's method ("none" when none fell). */
export function cricketFacts(outcome) {
  return { runs: outcome.innings.map((i) => i.runs), six: outcome.sixes > 0, method: outcome.firstWicketMethod };
}

const CRICKET_BOARD = [
  pick('result_a', 'result', true, { type: 'result', pick: 'a' }, (f) => f.runs[0] > f.runs[1]),
  pick('result_b', 'result', true, { type: 'result', pick: 'b' }, (f) => f.runs[1] > f.runs[0]),
  pick('result_tie', 'result', true, { type: 'result', pick: 'tie' }, (f) => f.runs[0] === f.runs[1]),
  ...TOTAL_LINES.flatMap((line) => [
    pick(`total_over_${lineKey(line)}`, `total_${line}`, true, { type: 'total', side: 'over', line }, (f) => f.runs[0] + f.runs[1] > line),
    pick(`total_under_${lineKey(line)}`, `total_${line}`, true, { type: 'total', side: 'under', line }, (f) => f.runs[0] + f.runs[1] < line),
  ]),
  ...['a', 'b'].flatMap((team, side) => RUN_BANDS.map(([band, lo, hi]) => pick(
    `${team}_band_${bandKey(band)}`, `band_${team}`, false, { type: 'band', team, band }, (f) => f.runs[side] >= lo && f.runs[side] <= hi,
  ))),
  ...[...METHOD_KEYS, 'none'].map((method) => pick(
    `wkt_${method}`, 'wicket', false, { type: 'wicket_method', method }, (f) => f.method === method,
  )),
  pick('six_yes', 'six', false, { type: 'six', pick: 'yes' }, (f) => f.six),
  pick('six_no', 'six', false, { type: 'six', pick: 'no' }, (f) => !f.six),
];

/** Every way one innings can go under the delivery model, ball by ball, merged by what the bets
 *  read: its runs, whether it hit a six, whether a wicket fell; weights out of 100^6 (an innings
 *  over at its second wicket counts every way each unbowled ball could have gone). */
function inningsModel() {
  const total = BigInt(DELIVERY_WEIGHTS.reduce((s, w) => s + w, 0));
  const add = (into, state, weight) => {
    const key = `${state.wickets}|${state.runs}|${state.six}`;
    const seen = into.get(key);
    if (seen) seen.weight += weight;
    else into.set(key, { ...state, weight });
  };
  let states = new Map([['0|0|false', { wickets: 0, runs: 0, six: false, weight: 1n }]]);
  for (let ball = 0; ball < INNINGS_BALLS; ball++) {
    const next = new Map();
    for (const s of states.values()) {
      if (s.wickets === INNINGS_WICKETS) {
        add(next, s, s.weight * total);
        continue;
      }
      DELIVERY_OUTCOMES.forEach((code, i) => {
        const w = s.weight * BigInt(DELIVERY_WEIGHTS[i]);
        if (code === 'W') add(next, { ...s, wickets: s.wickets + 1 }, w);
        else add(next, { wickets: s.wickets, runs: s.runs + Number(code), six: s.six || code === '6' }, w);
      });
    }
    states = next;
  }
  const rows = [...states.values()].map((s) => ({ runs: s.runs, six: s.six, wicket: s.wickets > 0, weight: s.weight }));
  return { rows, total: total ** BigInt(INNINGS_BALLS) };
}

/** The model's matches as weighted facts: two independent innings, and when any wicket fell
 *  the first one's method by its weight. */
function cricketModel() {
  const innings = inningsModel();
  const pairs = new Map();
  for (const a of innings.rows) {
    for (const b of innings.rows) {
      const row = { runs: [a.runs, b.runs], six: a.six || b.six, wicket: a.wicket || b.wicket, weight: a.weight * b.weight };
      const key = `${a.runs}|${b.runs}|${row.six}|${row.wicket}`;
      const seen = pairs.get(key);
      if (seen) seen.weight += row.weight;
      else pairs.set(key, row);
    }
  }
  const methodTotal = BigInt(METHOD_WEIGHTS.reduce((s, w) => s + w, 0));
  const dist = [...pairs.values()].flatMap(({ runs, six, wicket, weight }) => (wicket
    ? METHOD_KEYS.map((method, i) => ({ facts: { runs, six, method }, weight: weight * BigInt(METHOD_WEIGHTS[i]) }))
    : [{ facts: { runs, six, method: 'none' }, weight: weight * methodTotal }]));
  return { dist, total: innings.total * innings.total * methodTotal };
}

/** A test's scripted match {innings: [two innings]}, each innings its balls in order: runs (0, 1,
 *  2, 3, 4 or 6) or the method of a wicket; an innings is six balls, or fewer ending on its
 *  second wicket. Null for anything else. */
export function readScriptedCricket(deal) {
  if (!deal || typeof deal !== 'object' || !Array.isArray(deal.innings) || deal.innings.length !== 2) return null;
  const methods = [];
  const codes = [];
  for (const balls of deal.innings) {
    if (!Array.isArray(balls) || balls.length === 0 || balls.length > INNINGS_BALLS) return null;
    const innings = [];
    for (const ball of balls) {
      if (innings.filter((c) => c === 'W').length === INNINGS_WICKETS) return null;
      if (METHOD_KEYS.includes(ball)) {
        innings.push('W');
        methods.push(ball);
      } else if (typeof ball === 'number' && DELIVERY_OUTCOMES.includes(String(ball)) && Number.isInteger(ball)) {
        innings.push(String(ball));
      } else {
        return null;
      }
    }
    if (innings.length < INNINGS_BALLS && innings.filter((c) => c === 'W').length < INNINGS_WICKETS) return null;
    codes.push(innings);
  }
  return cricketOutcome(codes[0], codes[1], methods);
}

// ---- Kabaddi ----

const RAID_LINES = [11.5, 13.5];
const MARGIN_BANDS = [['1-3', 1, 3], ['4-6', 4, 6], ['7+', 7, Infinity]];

/** What a kabaddi bet is settled on: the final score, the raids run, the first raid's kind,
 *  whether any raid was a super raid. */
export function kabaddiFacts(outcome) {
  return {
    score: [outcome.score.a, outcome.score.b],
    raids: outcome.raids.length,
    first: outcome.raids[0]?.event ?? null,
    superRaid: outcome.raids.some((r) => r.event === 'super_raid'),
  };
}

const KABADDI_BOARD = [
  pick('winner_a', 'winner', true, { type: 'winner', pick: 'a' }, (f) => f.score[0] > f.score[1]),
  pick('winner_b', 'winner', true, { type: 'winner', pick: 'b' }, (f) => f.score[1] > f.score[0]),
  ...MARGIN_BANDS.map(([band, lo, hi]) => pick(`margin_${bandKey(band)}`, 'margin', false, { type: 'margin', band }, (f) => {
    const margin = Math.abs(f.score[0] - f.score[1]);
    return margin >= lo && margin <= hi;
  })),
  ...RAID_LINES.flatMap((line) => [
    pick(`raids_under_${lineKey(line)}`, `raids_${line}`, true, { type: 'raids', side: 'under', line }, (f) => f.raids < line),
    pick(`raids_over_${lineKey(line)}`, `raids_${line}`, true, { type: 'raids', side: 'over', line }, (f) => f.raids > line),
  ]),
  ...RAID_LAW.map(({ event }) => pick(`first_${event}`, 'first', false, { type: 'first_raid', event }, (f) => f.first === event)),
  pick('super_yes', 'super', false, { type: 'super_raid', pick: 'yes' }, (f) => f.superRaid),
  pick('super_no', 'super', false, { type: 'super_raid', pick: 'no' }, (f) => !f.superRaid),
];

/** The model's duels as weighted facts, raid by raid over the score: weights out of
 *  100^KABADDI_FLOATS (a duel over in fewer raids counts every way the rest could have gone). */
function kabaddiModel() {
  const total = BigInt(RAID_LAW.reduce((s, k) => s + k.weight, 0));
  let live = new Map([['0|0||false', { score: { a: 0, b: 0 }, first: null, superRaid: false, weight: 1n }]]);
  const done = new Map();
  for (let raid = 0; live.size > 0; raid++) {
    const next = new Map();
    for (const s of live.values()) {
      for (const kind of RAID_LAW) {
        const score = afterRaid(s.score, raid, kind);
        const row = { score, first: s.first ?? kind.event, superRaid: s.superRaid || kind.event === 'super_raid', weight: s.weight * BigInt(kind.weight) };
        const key = `${score.a}|${score.b}|${row.first}|${row.superRaid}`;
        const into = duelOver(score) ? done : next;
        const k = into === done ? `${key}|${raid + 1}` : key;
        const seen = into.get(k);
        if (seen) seen.weight += row.weight;
        else into.set(k, { ...row, raids: raid + 1 });
      }
    }
    live = next;
  }
  const dist = [...done.values()].map((d) => ({
    facts: { score: [d.score.a, d.score.b], raids: d.raids, first: d.first, superRaid: d.superRaid },
    weight: d.weight * total ** BigInt(KABADDI_FLOATS - d.raids),
  }));
  return { dist, total: total ** BigInt(KABADDI_FLOATS) };
}

/** A test's scripted duel {raids: [raid kinds in order]}: a side on ten points after the last
 *  raid and neither before it. Null for anything else. */
export function readScriptedKabaddi(deal) {
  if (!deal || typeof deal !== 'object' || !Array.isArray(deal.raids) || deal.raids.length === 0) return null;
  let score = { a: 0, b: 0 };
  for (let i = 0; i < deal.raids.length; i++) {
    const kind = RAID_LAW.find((k) => k.event === deal.raids[i]);
    if (!kind || duelOver(score)) return null;
    score = afterRaid(score, i, kind);
  }
  return duelOver(score) ? kabaddiOutcome([...deal.raids]) : null;
}

// ---- Football ----

/** What a football bet is settled on: the goals of each side. */
export const footballFacts = (outcome) => ({ home: outcome.home, away: outcome.away });

const GOALS = Array.from({ length: MOST_GOALS + 1 }, (_, n) => n);

const FOOTBALL_BOARD = [
  pick('result_home', 'result', true, { type: 'result', pick: 'home' }, (f) => f.home > f.away),
  pick('result_draw', 'result', true, { type: 'result', pick: 'draw' }, (f) => f.home === f.away),
  pick('result_away', 'result', true, { type: 'result', pick: 'away' }, (f) => f.away > f.home),
  pick('total_over_25', 'total', true, { type: 'total', side: 'over', line: 2.5 }, (f) => f.home + f.away > 2.5),
  pick('total_under_25', 'total', true, { type: 'total', side: 'under', line: 2.5 }, (f) => f.home + f.away < 2.5),
  pick('btts_yes', 'btts', false, { type: 'btts', pick: 'yes' }, (f) => f.home > 0 && f.away > 0),
  pick('btts_no', 'btts', false, { type: 'btts', pick: 'no' }, (f) => f.home === 0 || f.away === 0),
  ...GOALS.flatMap((home) => GOALS.map((away) => pick(
    `cs_${home}_${away}`, 'score', false, { type: 'score', home, away }, (f) => f.home === home && f.away === away,
  ))),
];

/** The model's matches: every final score at its weight out of 10,000. */
function footballModel() {
  const dist = GOALS.flatMap((home) => GOALS.map((away) => ({ facts: { home, away }, weight: BigInt(SCORE_WEIGHTS[home][away]) })));
  return { dist, total: dist.reduce((s, d) => s + d.weight, 0n) };
}

/** A test's scripted match {timeline: [{team: "home" | "away", minute: 1..90}]}: six goals a
 *  side at most, in any order (the outcome lists them by minute). Null for anything else. */
export function readScriptedFootball(deal) {
  if (!deal || typeof deal !== 'object' || !Array.isArray(deal.timeline)) return null;
  const goals = [];
  for (const g of deal.timeline) {
    if (!g || typeof g !== 'object' || (g.team !== 'home' && g.team !== 'away')) return null;
    if (!Number.isInteger(g.minute) || g.minute < 1 || g.minute > MATCH_MINUTES) return null;
    goals.push({ team: g.team, minute: g.minute });
  }
  if (['home', 'away'].some((team) => goals.filter((g) => g.team === team).length > MOST_GOALS)) return null;
  return footballOutcome(goals);
}

// ---- The books ----

// The members each wire type names, so a selection is known by its type and those alone.
const cricketShapes = { result: ['pick'], total: ['side', 'line'], band: ['team', 'band'], wicket_method: ['method'], six: ['pick'] };
const kabaddiShapes = { winner: ['pick'], margin: ['band'], raids: ['side', 'line'], first_raid: ['event'], super_raid: ['pick'] };
const footballShapes = { result: ['pick'], total: ['side', 'line'], btts: ['pick'], score: ['home', 'away'] };

const shapeKey = (shapes, selection) => {
  if (!selection || typeof selection !== 'object' || Array.isArray(selection)) return null;
  const members = shapes[selection.type];
  return members ? JSON.stringify([selection.type, ...members.map((m) => selection[m] ?? null)]) : null;
};

const refused = () => new ApiError(400, 'invalid_selection', 'That bet is not on this card.');

/** A sport's book: each selection with its exact chance (a fraction), its price in hundredths
 *  of the stake (stake included) and its published win chance. */
function bookOf({ board, shapes, model }) {
  const { dist, total } = model;
  const rows = board.map((p) => {
    const won = dist.reduce((s, d) => (p.wins(d.facts) ? s + d.weight : s), 0n);
    const chance = fraction(won, total);
    const rate = p.main ? RATES.main : RATES.side;
    return { ...p, rate, chance, hundredths: priceOf(rate, chance), winChance: decimalText(chance, WIN_CHANCE_PLACES) };
  });
  const byShape = new Map(rows.map((r) => [shapeKey(shapes, r.selection), r]));
  return { rows, byKey: new Map(rows.map((r) => [r.key, r])), byShape, shapes };
}

/** The book's row a selection names; exactly the board's wire shapes (a line a JSON number on the
 *  board), else an invalid_selection refusal. */
export function readSportSelection(book, selection) {
  const row = book.byShape.get(shapeKey(book.shapes, selection));
  if (!row) throw refused();
  return row;
}

/** The published prices: every selection under its board key, its price and exact win chance. */
export function sportPrices(book) {
  return book.rows.map((r) => {
    const multiplier = (r.hundredths / 100).toFixed(4);
    return { label: r.key, maxMultiplier: multiplier, winChance: r.winChance, outcomes: [{ key: r.key, multiplier }] };
  });
}

/** A bot's bet: a question of the board at random, then one of its selections by its chance, so
 *  the likelier answers draw the most bets. */
export function sportBotSelection(book, rng) {
  const questions = [...new Set(book.rows.map((r) => r.question))];
  const question = questions[Math.min(questions.length - 1, Math.floor(rng.next() * questions.length))];
  const answers = book.rows.filter((r) => r.question === question);
  const f = rng.next();
  let upTo = 0;
  for (const r of answers) {
    upTo += Number(r.chance.num) / Number(r.chance.den);
    if (f < upTo) return { ...r.selection };
  }
  return { ...answers[answers.length - 1].selection };
}

/** Refuses a bet whose possible return, with the player's earlier bets on the match (`mine`,
 *  stakes in units), would pass `MAX_MATCH_RETURN`; no stake is taken. */
export function checkMatchReturn(book, selection, stake, { mine }) {
  const returnOf = (sel, units) => (units * BigInt(readSportSelection(book, sel).hundredths)) / 100n;
  const already = mine.reduce((sum, b) => sum + returnOf(b.selection, b.stake), 0n);
  if (already + returnOf(selection, stake) <= MAX_MATCH_RETURN) return;
  throw new ApiError(400, 'max_win_exceeded',
    `Your bets on this match could return more than ${formatMoney(MAX_MATCH_RETURN)}, the most one player may win on it. Lower the stake.`,
    { details: { maxReturn: formatMoney(MAX_MATCH_RETURN), onMatch: formatMoney(already) } });
}

export const CRICKET = {
  slug: 'virtual_cricket', floats: CRICKET_FLOATS, match: cricketMatch, facts: cricketFacts, readScripted: readScriptedCricket,
  book: bookOf({ board: CRICKET_BOARD, shapes: cricketShapes, model: cricketModel() }),
};
export const KABADDI = {
  slug: 'virtual_kabaddi', floats: KABADDI_FLOATS, match: kabaddiDuel, facts: kabaddiFacts, readScripted: readScriptedKabaddi,
  book: bookOf({ board: KABADDI_BOARD, shapes: kabaddiShapes, model: kabaddiModel() }),
};
export const FOOTBALL = {
  slug: 'virtual_football', floats: FOOTBALL_FLOATS, match: footballMatch, facts: footballFacts, readScripted: readScriptedFootball,
  book: bookOf({ board: FOOTBALL_BOARD, shapes: footballShapes, model: footballModel() }),
};

/** What a bet on `sport` pays on a match, in hundredths with the stake (0 for a loss). */
export function sportPays(sport, selection, outcome) {
  const row = readSportSelection(sport.book, selection);
  return row.wins(sport.facts(outcome)) ? row.hundredths : 0;
}

/** A sport's hooks for the round engine (the round modules add their timing). */
export function sportTable(sport) {
  const { slug, book } = sport;
  return {
    SLUG: slug,
    BOOK: book,
    dealOf: (roundId, serverSeed) => sport.match(roundStream(slug, roundId, serverSeed)),
    readScriptedDeal: sport.readScripted,
    readSelection: (selection) => readSportSelection(book, selection),
    // Outside the limits: stake_out_of_range naming them.
    readStake: readTableStake,
    checkStake: (selection, stake, context) => checkMatchReturn(book, selection, stake, context),
    paysOf: (selection, outcome) => sportPays(sport, selection, outcome),
    prices: () => sportPrices(book),
    botSelection: (rng) => sportBotSelection(book, rng),
  };
}
