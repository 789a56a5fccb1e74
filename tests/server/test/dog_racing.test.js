// Greyhound racing: the six-trap card as the screens print it, the finishing order and margins
// from the round's floats, the prices cut from the exact chances, what each market pays on an
// order, the selections refused, a scripted race and the bots' bets; then whole races over "/rt"
// (test/racing-kit.js).

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import * as dog from '../lib/games/dogracing.js';
import { forecastChance, harvilleRows } from '../lib/games/racing.js';
import { dogRace } from '../public/fair/racing.js';
import { outcomeOf } from '../public/fair/games.js';
import { raceBots, raceRounds } from './racing-kit.js';

// The card, and each trap's chance to finish first or second to six places, as the screen
// prints them.
const PRINTED_CARD = [
  [1, 'Raftaar', 30, 0.550309], [2, 'Jugnu', 22, 0.435794], [3, 'Chandni', 17, 0.34988],
  [4, 'Sikandar', 13, 0.274756], [5, 'Titli', 10, 0.215182], [6, 'Badshah', 8, 0.174078],
];

// Floats worked by hand: 0.6 x 100 = 60 is Chandni's 52-68; 0.1 x 83 = 8.3 Raftaar's 0-29 among
// the five left; 0.95 x 53 = 50.35 Badshah's 45-52; 0.5 x 45 = 22.5 Sikandar's 22-34; 0.75 x 32
// = 24 Titli's 22-31; Jugnu is left last. Margins out of 100: 8 a short head (6-11), 20 a head
// (12-21), 50 half a length (36-53), 70 a length (54-73), 95 three lengths or more (90-99).
const WORKED_FLOATS = [0.6, 0.1, 0.95, 0.5, 0.75, 0.08, 0.2, 0.5, 0.7, 0.95];
const WORKED_ORDER = [3, 1, 6, 4, 5, 2];

describe('greyhound racing card and draw', () => {
  it('holds the six traps as the screen prints them, their place chances the weighted draw\'s', () => {
    assert.deepEqual(dog.CARD.map((r) => [r.number, r.name, r.weight]), PRINTED_CARD.map(([n, name, w]) => [n, name, w]));
    const rows = harvilleRows(dog.CARD.map((r) => r.weight));
    rows.forEach((row, i) => assert.equal(Number((Number(row.place.num) / Number(row.place.den)).toFixed(6)), PRINTED_CARD[i][3], row.runner));
  });

  it('draws the order place by place by weight among the traps left, then a margin per gap', () => {
    assert.deepEqual(dogRace((i) => WORKED_FLOATS[i]), {
      order: WORKED_ORDER,
      names: ['Chandni', 'Raftaar', 'Badshah', 'Sikandar', 'Titli', 'Jugnu'],
      margin: 'short_head',
      margins: ['short_head', 'head', 'half_length', 'one_length', 'three_plus'],
    });
    // The verifier hands over exactly the floats the game says it reads, and refuses a read past them.
    assert.deepEqual(outcomeOf('dog_racing', WORKED_FLOATS), dogRace((i) => WORKED_FLOATS[i]));
    assert.deepEqual(dogRace(() => 0).order, [1, 2, 3, 4, 5, 6], 'the lowest floats take the card in order');
  });

  // Prices by hand: win 0.95 / (w / 100), place 0.93 / the printed chance, forecast 0.90 / ((w1 /
  // 100) x (w2 / (100 - w1))), each cut down to whole hundredths.
  const PRICES = [
    ['win_1', 316, '95 / 30 = 3.167'], ['win_3', 558, '95 / 17 = 5.588'], ['win_5', 950, '95 / 10'], ['win_6', 1187, '95 / 8 = 11.875'],
    ['place_1', 168, '0.93 / 0.5503 = 1.690'], ['place_3', 265, '0.93 / 0.3499 = 2.658'], ['place_4', 338, '0.93 / 0.2748 = 3.385'],
    ['place_5', 432, '0.93 / 0.2152 = 4.322'],
    ['fc_1_2', 954, '0.90 x 70 / 6.6 = 9.545'], ['fc_3_1', 1464, '0.90 x 83 / 5.1 = 14.647'], ['fc_6_1', 3450, '0.90 x 92 / 2.4'],
  ];
  for (const [label, hundredths, why] of PRICES) {
    it(`prices ${label} at ${hundredths / 100} (${why})`, () => {
      assert.equal(dog.prices().find((p) => p.label === label).maxMultiplier, (hundredths / 100).toFixed(4));
    });
  }

  it('gives a forecast the chance of the first winning and the second then coming second', () => {
    const weights = dog.CARD.map((r) => r.weight);
    assert.deepEqual(forecastChance(weights, 6, 1), { num: 3n, den: 115n });
    assert.deepEqual(forecastChance(weights, 1, 2), { num: 33n, den: 350n });
  });

  // On the worked order Chandni, Raftaar, Badshah, ... each market pays its price or nothing.
  const outcome = { order: WORKED_ORDER };
  const PAYS = [
    { selection: { type: 'win', runner: 3 }, pays: 558, why: 'the winner' },
    { selection: { type: 'win', runner: 1 }, pays: 0, why: 'second does not win' },
    { selection: { type: 'place', runner: 3 }, pays: 265, why: 'first places' },
    { selection: { type: 'place', runner: 1 }, pays: 168, why: 'second places' },
    { selection: { type: 'place', runner: 6 }, pays: 0, why: 'third does not place' },
    { selection: { type: 'forecast', first: 3, second: 1 }, pays: 1464, why: 'the first two in order' },
    { selection: { type: 'forecast', first: 1, second: 3 }, pays: 0, why: 'the first two reversed' },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${JSON.stringify(c.selection)} (${c.why})`, () => assert.equal(dog.paysOf(c.selection, outcome), c.pays));
  }

  it('refuses a trap off the card, a forecast on one trap twice and any other shape as not on this card', () => {
    assert.deepEqual(dog.readSelection({ type: 'place', runner: 6 }), { type: 'place', runner: 6 });
    assert.deepEqual(dog.readSelection({ type: 'forecast', first: 6, second: 1 }), { type: 'forecast', first: 6, second: 1 });
    const BAD = [
      { type: 'win', runner: 7 }, { type: 'place', runner: 0 }, { type: 'forecast', first: 1, second: 7 },
      { type: 'forecast', first: 5, second: 5 }, { type: 'win', runner: '2' }, 'fc_6_1', { type: 'forecast', runner: 1 },
    ];
    for (const bad of BAD) {
      assert.throws(() => dog.readSelection(bad), (e) => e.code === 'invalid_selection' && e.message === 'That bet is not on this card.', JSON.stringify(bad));
    }
  });

  it('reads a scripted race of six traps only', () => {
    assert.deepEqual(dog.readScriptedDeal({ order: [6, 5, 4, 3, 2, 1], margin: 'nose' }).names,
      ['Badshah', 'Titli', 'Sikandar', 'Chandni', 'Jugnu', 'Raftaar']);
    assert.equal(dog.readScriptedDeal({ order: [1, 2, 3, 4, 5, 6, 7, 8], margin: 'nose' }), null, 'a horse card');
    assert.equal(dog.readScriptedDeal({ order: [1, 2, 3, 4, 5, 7], margin: 'nose' }), null);
  });

  raceBots(dog);
});

// On Chandni, Raftaar, Badshah, Sikandar, Titli, Jugnu by a short head: win 5.58 on Chandni,
// place 1.68 on Raftaar, the forecast Chandni then Raftaar 14.64. Demo: the card reversed,
// Badshah winning 11.87 and Titli placing 4.32.
raceRounds({
  slug: 'dog_racing',
  mod: dog,
  control: '/__control/dog-racing',
  shape: 'A finishing order {order: [1..6 once each], margin}, or null.',
  scripted: {
    order: WORKED_ORDER,
    margin: 'short_head',
    bets: [
      { selection: { type: 'win', runner: 3 }, pays: 558 },
      { selection: { type: 'win', runner: 1 }, pays: 0 },
      { selection: { type: 'place', runner: 1 }, pays: 168 },
      { selection: { type: 'place', runner: 6 }, pays: 0 },
      { selection: { type: 'forecast', first: 3, second: 1 }, pays: 1464 },
      { selection: { type: 'forecast', first: 1, second: 3 }, pays: 0 },
    ],
  },
  demo: {
    order: [6, 5, 4, 3, 2, 1],
    margin: 'head',
    bets: [
      { selection: { type: 'win', runner: 6 }, pays: 1187 },
      { selection: { type: 'place', runner: 5 }, pays: 432 },
      { selection: { type: 'place', runner: 4 }, pays: 0 },
    ],
  },
});
