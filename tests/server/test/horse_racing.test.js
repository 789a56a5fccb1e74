// Horse racing: the card as the screens print it, the finishing order and margins from the
// round's floats, the exact chances and the prices cut from them, what each market pays on an
// order, the selections refused, a scripted race, the bots' bets and the race-finish option;
// then whole races over "/rt" (test/racing-kit.js).

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import * as horse from '../lib/games/horseracing.js';
import { forecastChance, harvilleRows } from '../lib/games/racing.js';
import { horseRace } from '../public/fair/racing.js';
import { outcomeOf } from '../public/fair/games.js';
import { parseOptions } from '../lib/options.js';
import { raceBots, raceRounds } from './racing-kit.js';

// The card, and each runner's chance to finish first or second to eight places, as the screen
// prints them.
const PRINTED_CARD = [
  [1, 'Rani Jaan', 25, 0.46730143], [2, 'Bijli', 20, 0.39050781], [3, 'Mirza', 16, 0.32193006], [4, 'Tara', 12, 0.24794105],
  [5, 'Sultan', 10, 0.20914279], [6, 'Kajal', 8, 0.1692466], [7, 'Neelam', 5, 0.10749537], [8, 'Baadal', 4, 0.08643489],
];
const asDouble = (f) => Number(f.num) / Number(f.den);
const listFloats = (list) => (i) => list[i];

// Floats worked by hand: 0.255 x 100 = 25.5 is band 25, Bijli's (25-44); then 0.505 x 80 = 40.4
// is Mirza's 25-40 among the seven left; 0.39 x 64 = 24.96 Rani Jaan's 0-24; 0.9 x 39 = 35.1
// Baadal's 35-38; 0.3 x 35 = 10.5 Tara's 0-11; 0.5 x 23 = 11.5 Kajal's 10-17; 0.7 x 15 = 10.5
// Neelam's 10-14; Sultan is left last. Then a margin per gap out of 100: nose 0-5, short head
// 6-11, head 12-21, neck 22-35, half a length 36-53, a length 54-73, two lengths 74-89, three
// lengths or more 90-99.
const WORKED_FLOATS = [0.255, 0.505, 0.39, 0.9, 0.3, 0.5, 0.7, 0.03, 0.09, 0.15, 0.3, 0.45, 0.6, 0.8];
const WORKED_ORDER = [2, 3, 1, 8, 4, 6, 7, 5];

describe('horse racing card and draw', () => {
  it('holds the eight runners as the screen prints them, their place chances the weighted draw\'s', () => {
    assert.deepEqual(horse.CARD.map((r) => [r.number, r.name, r.weight]), PRINTED_CARD.map(([n, name, w]) => [n, name, w]));
    const rows = harvilleRows(horse.CARD.map((r) => r.weight));
    rows.forEach((row, i) => {
      assert.equal(Number(asDouble(row.place).toFixed(8)), PRINTED_CARD[i][3], row.runner);
    });
    assert.deepEqual(rows.map((r) => asDouble(r.win)), PRINTED_CARD.map(([, , w]) => w / 100));
    const places = rows.reduce((sum, r) => ({ num: sum.num * r.place.den + r.place.num * sum.den, den: sum.den * r.place.den }), { num: 0n, den: 1n });
    assert.equal(places.num, 2n * places.den, 'two runners place: the chances add up to exactly 2');
  });

  it('draws the order place by place by weight among the runners left, then a margin per gap', () => {
    assert.deepEqual(horseRace(listFloats(WORKED_FLOATS)), {
      order: WORKED_ORDER,
      names: ['Bijli', 'Mirza', 'Rani Jaan', 'Baadal', 'Tara', 'Kajal', 'Neelam', 'Sultan'],
      margin: 'nose',
      margins: ['nose', 'short_head', 'head', 'neck', 'half_length', 'one_length', 'two_lengths'],
    });
    assert.deepEqual(horseRace(() => 0).order, [1, 2, 3, 4, 5, 6, 7, 8], 'the lowest floats take the card in order');
    assert.deepEqual(horseRace(() => 0.9999999).order, [8, 7, 6, 5, 4, 3, 2, 1], 'the highest take it from the end');
    assert.equal(horseRace(() => 0.95).margins.join(), Array(7).fill('three_plus').join());
    assert.deepEqual(outcomeOf('horse_racing', WORKED_FLOATS), horseRace(listFloats(WORKED_FLOATS)), 'the verifier reads the same fourteen floats');
    const seed = 'cd'.repeat(32);
    assert.deepEqual(horse.dealOf(7, seed), horse.dealOf(7, seed));
    assert.notDeepEqual(horse.dealOf(7, seed).order, horse.dealOf(8, seed).order, 'another round, another order');
  });

  // Prices by hand: win 0.95 / (w / 100), place 0.93 / the printed chance, forecast 0.90 / ((w1 /
  // 100) x (w2 / (100 - w1))), each cut down to whole hundredths.
  const PRICES = [
    ['win_1', 380, '0.95 x 4'], ['win_3', 593, '95 / 16 = 5.9375'], ['win_6', 1187, '95 / 8 = 11.875'], ['win_8', 2375, '95 / 4'],
    ['place_1', 199, '0.93 / 0.4673 = 1.990'], ['place_2', 238, '0.93 / 0.3905 = 2.381'], ['place_3', 288, '0.93 / 0.3219 = 2.889'],
    ['place_8', 1075, '0.93 / 0.0864 = 10.760'],
    ['fc_1_2', 1350, '0.90 x 15'], ['fc_2_3', 2250, '0.90 / 0.04'], ['fc_8_1', 8640, '0.90 x 96'],
  ];
  for (const [label, hundredths, why] of PRICES) {
    it(`prices ${label} at ${hundredths / 100} (${why})`, () => {
      const published = horse.prices().find((p) => p.label === label);
      assert.equal(published.maxMultiplier, (hundredths / 100).toFixed(4));
    });
  }

  it('gives a forecast the chance of the first winning and the second then coming second', () => {
    const weights = horse.CARD.map((r) => r.weight);
    assert.deepEqual(forecastChance(weights, 1, 2), { num: 1n, den: 15n });
    assert.deepEqual(forecastChance(weights, 8, 1), { num: 1n, den: 96n });
  });

  // On the worked order Bijli, Mirza, Rani Jaan, ... each market pays its price or nothing.
  const outcome = { order: WORKED_ORDER };
  const PAYS = [
    { selection: { type: 'win', runner: 2 }, pays: 475, why: 'the winner' },
    { selection: { type: 'win', runner: 3 }, pays: 0, why: 'second does not win' },
    { selection: { type: 'place', runner: 2 }, pays: 238, why: 'first places' },
    { selection: { type: 'place', runner: 3 }, pays: 288, why: 'second places' },
    { selection: { type: 'place', runner: 1 }, pays: 0, why: 'third does not place' },
    { selection: { type: 'forecast', first: 2, second: 3 }, pays: 2250, why: 'the first two in order' },
    { selection: { type: 'forecast', first: 3, second: 2 }, pays: 0, why: 'the first two reversed' },
    { selection: { type: 'forecast', first: 2, second: 1 }, pays: 0, why: 'the winner with the third' },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${JSON.stringify(c.selection)} (${c.why})`, () => assert.equal(horse.paysOf(c.selection, outcome), c.pays));
  }

  it('takes a win, place or forecast on the card and refuses anything else as not on this card', () => {
    for (let n = 1; n <= 8; n++) {
      assert.deepEqual(horse.readSelection({ type: 'win', runner: n }), { type: 'win', runner: n });
      assert.deepEqual(horse.readSelection({ type: 'place', runner: n }), { type: 'place', runner: n });
    }
    assert.deepEqual(horse.readSelection({ type: 'forecast', first: 8, second: 1 }), { type: 'forecast', first: 8, second: 1 });
    const BAD = [
      null, 'win_1', 3, [], { type: 'win' }, { type: 'win', runner: 0 }, { type: 'win', runner: 9 }, { type: 'place', runner: -1 },
      { type: 'win', runner: '3' }, { type: 'place', runner: 2.5 }, { type: 'WIN', runner: 1 }, { type: 'each_way', runner: 1 },
      { type: 'forecast', first: 1 }, { type: 'forecast', first: 4, second: 4 }, { type: 'forecast', first: 1, second: 9 },
      { type: 'forecast', first: '1', second: 2 }, { runner: 1 },
    ];
    for (const bad of BAD) {
      assert.throws(() => horse.readSelection(bad), (e) => e.code === 'invalid_selection' && e.message === 'That bet is not on this card.', JSON.stringify(bad));
    }
  });

  it('reads a scripted race as a whole order with the card\'s names and one margin for every gap', () => {
    assert.deepEqual(horse.readScriptedDeal({ order: [8, 7, 6, 5, 4, 3, 2, 1], margin: 'short_head' }), {
      order: [8, 7, 6, 5, 4, 3, 2, 1],
      names: ['Baadal', 'Neelam', 'Kajal', 'Sultan', 'Tara', 'Mirza', 'Bijli', 'Rani Jaan'],
      margin: 'short_head',
      margins: Array(7).fill('short_head'),
    });
    for (const bad of [null, [], { order: [1, 2, 3, 4, 5, 6, 7], margin: 'head' }, { order: [1, 2, 3, 4, 5, 6, 7, 9], margin: 'head' },
      { order: [1, 1, 3, 4, 5, 6, 7, 8], margin: 'head' }, { order: ['1', 2, 3, 4, 5, 6, 7, 8], margin: 'head' },
      { order: [1, 2, 3, 4, 5, 6, 7, 8] }, { order: [1, 2, 3, 4, 5, 6, 7, 8], margin: 'a nose' }]) {
      assert.equal(horse.readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });

  raceBots(horse);

  it('stays drawn six seconds for the finish unless told, and not at all in quick rounds', () => {
    assert.equal(parseOptions([]).raceFinishMs, 6000);
    assert.equal(parseOptions(['--phase-ms', '200']).raceFinishMs, 0);
    assert.equal(parseOptions(['--phase-ms', '200', '--race-finish-ms', '900']).raceFinishMs, 900);
    assert.equal(horse.dealingMs(null, { raceFinishMs: 900 }), 900);
    assert.ok(parseOptions([]).roundSlugs.includes('horse_racing'), 'runs by default');
  });
});

// On Bijli, Mirza, Rani Jaan, Baadal, Tara, Kajal, Neelam, Sultan by a nose: win 4.75 on Bijli,
// place 2.38 and 2.88 on Bijli and Mirza, the forecast Bijli then Mirza 22.50; an each-way on
// Bijli is its win and its place. Demo: the card in order, Rani Jaan winning 3.80.
raceRounds({
  slug: 'horse_racing',
  mod: horse,
  control: '/__control/horse-racing',
  shape: 'A finishing order {order: [1..8 once each], margin}, or null.',
  scripted: {
    order: WORKED_ORDER,
    margin: 'nose',
    bets: [
      { selection: { type: 'win', runner: 2 }, pays: 475 },
      { selection: { type: 'place', runner: 2 }, pays: 238 },
      { selection: { type: 'win', runner: 1 }, pays: 0 },
      { selection: { type: 'place', runner: 3 }, pays: 288 },
      { selection: { type: 'place', runner: 1 }, pays: 0 },
      { selection: { type: 'forecast', first: 2, second: 3 }, pays: 2250 },
      { selection: { type: 'forecast', first: 3, second: 2 }, pays: 0 },
    ],
  },
  demo: {
    order: [1, 2, 3, 4, 5, 6, 7, 8],
    margin: 'three_plus',
    bets: [{ selection: { type: 'win', runner: 1 }, pays: 380 }, { selection: { type: 'place', runner: 3 }, pays: 0 }],
  },
});
