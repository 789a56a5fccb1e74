// The virtual sports without a server: which float draws what in each match, what every market
// settles on, the wire shapes a bet may name, the scripted matches a test may pin, the prices and
// win chances published, the cap on one player's return on a match, and the bots' picks.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { Rng } from '../lib/rng.js';
import { money } from '../lib/money.js';
import {
  CRICKET, FOOTBALL, KABADDI, MAX_MATCH_RETURN, checkMatchReturn, decimalText, readSportSelection, sportBotSelection,
  sportPays, sportPrices,
} from '../lib/games/virtual.js';
import {
  CRICKET_FLOATS, DELIVERY_OUTCOMES, DELIVERY_WEIGHTS, FOOTBALL_FLOATS, KABADDI_FLOATS, METHOD_KEYS, METHOD_WEIGHTS, RAID_LAW,
  cricketMatch, footballMatch, kabaddiDuel,
} from '../public/fair/virtual.js';

// The middle of an entry's band among weights out of `total`: the float that draws it.
const middleOf = (weights, index, total = 100) => (weights.slice(0, index).reduce((s, w) => s + w, 0) + 0.5) / total;
const ball = (code) => middleOf(DELIVERY_WEIGHTS, DELIVERY_OUTCOMES.indexOf(code));
const method = (key) => middleOf(METHOD_WEIGHTS, METHOD_KEYS.indexOf(key));
const raid = (event) => middleOf(RAID_LAW.map((k) => k.weight), RAID_LAW.findIndex((k) => k.event === event));

/** A float stream of the given floats by index; reading any other index is a fault. */
function floats(byIndex) {
  const read = new Set();
  const floatOf = (i) => {
    if (!(i in byIndex)) throw new RangeError(`float ${i} is not for this match`);
    read.add(i);
    return byIndex[i];
  };
  return { floatOf, read };
}

const scoring = (runs) => ({ runs, wicket: false });
const out = (how) => ({ runs: 0, wicket: true, method: how });

describe('the cricket draw', () => {
  it('bowls each innings from its own six floats, stops at the second wicket and skips the rest', () => {
    // Floats 2-5 would be sixes, but the first innings is over after two balls.
    const { floatOf, read } = floats({
      0: ball('W'), 1: ball('W'), 2: ball('6'), 3: ball('6'), 4: ball('6'), 5: ball('6'),
      6: ball('4'), 7: ball('0'), 8: ball('6'), 9: ball('1'), 10: ball('W'), 11: ball('2'),
      12: method('lbw'), 13: method('stumped'), 14: method('bowled'),
    });
    assert.deepEqual(cricketMatch(floatOf), {
      innings: [
        { team: 'Sher XI', balls: [out('lbw'), out('stumped')], runs: 0, wickets: 2 },
        { team: 'Baaz XI', balls: [scoring(4), scoring(0), scoring(6), scoring(1), out('bowled'), scoring(2)], runs: 13, wickets: 1 },
      ],
      teams: ['Sher XI', 'Baaz XI'], total: 13, sixes: 1, firstWicketMethod: 'lbw', result: 'b',
    });
    assert.deepEqual([...read].sort((a, b) => a - b), [0, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14]);
  });

  it('gives the match\'s first wicket float 12 even when it falls in the second innings', () => {
    const { floatOf } = floats({
      0: ball('1'), 1: ball('1'), 2: ball('1'), 3: ball('1'), 4: ball('1'), 5: ball('1'),
      6: ball('0'), 7: ball('W'), 8: ball('0'), 9: ball('0'), 10: ball('0'), 11: ball('0'), 12: method('run_out'),
    });
    const o = cricketMatch(floatOf);
    assert.deepEqual([o.firstWicketMethod, o.result, o.total, o.innings[1].balls[1]], ['run_out', 'a', 6, out('run_out')]);
  });

  it('reads no method float when no wicket falls, and calls equal runs a tie', () => {
    const { floatOf, read } = floats(Object.fromEntries([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11].map((i) => [i, ball(i < 6 ? '2' : i % 2 ? '4' : '0')])));
    const o = cricketMatch(floatOf);
    assert.deepEqual([o.firstWicketMethod, o.result, o.innings[0].runs, o.innings[1].runs, read.size], ['none', 'tie', 12, 12, 12]);
  });

  it('reads float 15 for the fourth wicket\'s method, the last float its verifier entry names', () => {
    const { floatOf, read } = floats({
      0: ball('W'), 1: ball('W'), 6: ball('W'), 7: ball('W'),
      12: method('caught'), 13: method('bowled'), 14: method('lbw'), 15: method('stumped'),
    });
    const o = cricketMatch(floatOf);
    assert.deepEqual(o.innings.map((i) => i.balls.map((b) => b.method)), [['caught', 'bowled'], ['lbw', 'stumped']]);
    assert.equal(Math.max(...read), CRICKET_FLOATS - 1);
  });
});

describe('the kabaddi draw', () => {
  const duelOf = (events) => {
    const { floatOf, read } = floats(Object.fromEntries(events.map((e, i) => [i, raid(e)])));
    return { outcome: kabaddiDuel(floatOf), read };
  };

  it('ends a duel the moment a side has ten, the sides raiding in turn', () => {
    // A's super raids score for A; B's raids end in super tackles, which score for A, the defence.
    const { outcome, read } = duelOf(['super_raid', 'super_tackle', 'super_raid', 'super_tackle', 'touch']);
    assert.deepEqual(outcome, {
      raids: [{ by: 'a', event: 'super_raid' }, { by: 'b', event: 'super_tackle' }, { by: 'a', event: 'super_raid' }, { by: 'b', event: 'super_tackle' }],
      score: { a: 10, b: 0 }, winner: 'a', teams: ['Angaar', 'Toofan'],
    });
    assert.equal(read.size, 4, 'the fifth float is never read');
  });

  it('runs to the nineteenth raid at the longest, at 9-9 after eighteen', () => {
    const { outcome: touches, read } = duelOf(Array(19).fill('touch'));
    assert.deepEqual([touches.raids.length, touches.score, touches.winner], [19, { a: 10, b: 9 }, 'a']);
    assert.equal(read.size, KABADDI_FLOATS, 'the longest duel reads every float its verifier entry names');
    // Every raid tackled: the defence scores, so A's nineteenth raid gives B the tenth point.
    const tackles = duelOf(Array(19).fill('tackle')).outcome;
    assert.deepEqual([tackles.raids.length, tackles.score, tackles.winner], [19, { a: 9, b: 10 }, 'b']);
  });
});

describe('the football draw', () => {
  // Row-major cumulative weights: rows 0 and 1 weigh 2691 and 3642 and (2, 0) weighs 628, so 2-1
  // is the band from 6961 out of 10,000.
  it('draws the score from float 0 row by row, home goals the row', () => {
    const score = (f, extra = {}) => {
      const { floatOf } = floats({ 0: f, 1: 0.5, 2: 0.5, 3: 0.5, 4: 0.5, 5: 0.5, 6: 0.5, 7: 0.5, 8: 0.5, 9: 0.5, 10: 0.5, 11: 0.5, 12: 0.5, ...extra });
      const o = footballMatch(floatOf);
      return [o.home, o.away];
    };
    assert.deepEqual([score(0), score(0.0741), score(0.0742), score(0.69605), score(0.69615), score(0.99999)],
      [[0, 0], [0, 0], [0, 1], [2, 0], [2, 1], [6, 6]]);
  });

  it('times home goal i from float 1 + i and away goal i from float 7 + i, a home goal first in a shared minute', () => {
    const { floatOf, read } = floats({ 0: 0.69615, 1: 0.5, 2: 0.1, 7: 0.1 });
    assert.deepEqual(footballMatch(floatOf), {
      home: 2, away: 1, teams: ['Shaan FC', 'Jazba FC'],
      timeline: [{ team: 'home', minute: 10 }, { team: 'away', minute: 10 }, { team: 'home', minute: 46 }],
    });
    assert.deepEqual([...read].sort((a, b) => a - b), [0, 1, 2, 7]);
    const last = floats({ 0: 0.99999, ...Object.fromEntries(Array.from({ length: 12 }, (_, i) => [i + 1, 0.99999])) });
    assert.ok(footballMatch(last.floatOf).timeline.every((g) => g.minute === 90));
    assert.equal(last.read.size, FOOTBALL_FLOATS);
  });
});

// Each scripted match and the selections it wins; every other selection of the board loses.
const SETTLED = [
  [CRICKET, { innings: [[1, 'caught', 4, 'bowled'], [6, 0, 1, 1, 2, 0]] },
    ['result_b', 'total_over_145', 'total_under_185', 'total_under_225', 'total_under_265', 'a_band_0_6', 'b_band_7_10', 'wkt_caught', 'six_yes']],
  [CRICKET, { innings: [[6, 6, 4, 1, 0, 0], [2, 3, 'lbw', 4, 6, 'stumped']] },
    ['result_a', 'total_over_145', 'total_over_185', 'total_over_225', 'total_over_265', 'a_band_16_plus', 'b_band_11_15', 'wkt_lbw', 'six_yes']],
  [CRICKET, { innings: [[1, 1, 1, 1, 1, 1], [0, 0, 2, 2, 1, 1]] },
    ['result_tie', 'total_under_145', 'total_under_185', 'total_under_225', 'total_under_265', 'a_band_0_6', 'b_band_0_6', 'wkt_none', 'six_no']],
  [CRICKET, { innings: [[4, 4, 3, 0, 0, 0], [6, 6, 6, 'run_out', 'bowled']] },
    ['result_b', 'total_over_145', 'total_over_185', 'total_over_225', 'total_over_265', 'a_band_11_15', 'b_band_16_plus', 'wkt_run_out', 'six_yes']],
  [KABADDI, { raids: Array(19).fill('touch') },
    ['winner_a', 'margin_1_3', 'raids_over_115', 'raids_over_135', 'first_touch', 'super_no']],
  [KABADDI, { raids: ['super_raid', 'super_tackle', 'super_raid', 'super_tackle'] },
    ['winner_a', 'margin_7_plus', 'raids_under_115', 'raids_under_135', 'first_super_raid', 'super_yes']],
  // 4-10 after eleven raids.
  [KABADDI, { raids: ['tackle', 'bonus', 'touch', 'bonus', 'touch', 'bonus', 'touch', 'touch', 'touch', 'touch', 'tackle'] },
    ['winner_b', 'margin_4_6', 'raids_under_115', 'raids_under_135', 'first_tackle', 'super_no']],
  // 9-10 on the twelfth raid, a super raid.
  [KABADDI, { raids: ['bonus', 'tackle', 'bonus', 'super_tackle', 'touch', 'touch', 'touch', 'touch', 'tackle', 'super_raid', 'tackle', 'super_raid'] },
    ['winner_b', 'margin_1_3', 'raids_over_115', 'raids_under_135', 'first_bonus', 'super_yes']],
  [FOOTBALL, { timeline: [{ team: 'home', minute: 12 }, { team: 'away', minute: 40 }, { team: 'home', minute: 77 }] },
    ['result_home', 'total_over_25', 'btts_yes', 'cs_2_1']],
  [FOOTBALL, { timeline: [] }, ['result_draw', 'total_under_25', 'btts_no', 'cs_0_0']],
  [FOOTBALL, { timeline: [{ team: 'away', minute: 3 }, { team: 'away', minute: 3 }, { team: 'away', minute: 90 }] },
    ['result_away', 'total_over_25', 'btts_no', 'cs_0_3']],
];

describe('settling every market on a match', () => {
  for (const [sport, deal, winners] of SETTLED) {
    it(`${sport.slug} ${JSON.stringify(deal)}: pays ${winners.join(', ')} at their prices and nothing else`, () => {
      const outcome = sport.readScripted(deal);
      assert.ok(outcome, 'a legal scripted match');
      const paid = sport.book.rows.filter((r) => sportPays(sport, r.selection, outcome) > 0).map((r) => r.key);
      assert.deepEqual(paid, sport.book.rows.map((r) => r.key).filter((k) => winners.includes(k)));
      for (const key of winners) assert.equal(sportPays(sport, sport.book.byKey.get(key).selection, outcome), sport.book.byKey.get(key).hundredths, key);
    });
  }
});

describe('the boards', () => {
  const bands = ['0_6', '7_10', '11_15', '16_plus'];
  const goals = [0, 1, 2, 3, 4, 5, 6];
  const BOARDS = [
    [CRICKET, ['result_a', 'result_b', 'result_tie', ...['145', '185', '225', '265'].flatMap((l) => [`total_over_${l}`, `total_under_${l}`]),
      ...bands.map((b) => `a_band_${b}`), ...bands.map((b) => `b_band_${b}`),
      'wkt_caught', 'wkt_bowled', 'wkt_lbw', 'wkt_run_out', 'wkt_stumped', 'wkt_none', 'six_yes', 'six_no']],
    [KABADDI, ['winner_a', 'winner_b', 'margin_1_3', 'margin_4_6', 'margin_7_plus', 'raids_under_115', 'raids_over_115', 'raids_under_135',
      'raids_over_135', 'first_touch', 'first_tackle', 'first_bonus', 'first_super_tackle', 'first_super_raid', 'super_yes', 'super_no']],
    [FOOTBALL, ['result_home', 'result_draw', 'result_away', 'total_over_25', 'total_under_25', 'btts_yes', 'btts_no',
      ...goals.flatMap((h) => goals.map((a) => `cs_${h}_${a}`))]],
  ];
  for (const [sport, keys] of BOARDS) {
    it(`lists ${sport.slug}'s ${keys.length} selections under the keys the screen looks prices up by`, () => {
      assert.deepEqual(sport.book.rows.map((r) => r.key), keys);
      assert.deepEqual(sportPrices(sport.book).map((p) => p.label), keys);
    });
  }

  it('takes each selection in the wire form the screens send', () => {
    const SENT = [
      [CRICKET, '{"type":"result","pick":"tie"}', 'result_tie'],
      [CRICKET, '{"type":"total","side":"over","line":14.5}', 'total_over_145'],
      [CRICKET, '{"type":"total","side":"under","line":26.5}', 'total_under_265'],
      [CRICKET, '{"type":"band","team":"a","band":"16+"}', 'a_band_16_plus'],
      [CRICKET, '{"type":"band","team":"b","band":"7-10"}', 'b_band_7_10'],
      [CRICKET, '{"type":"wicket_method","method":"none"}', 'wkt_none'],
      [CRICKET, '{"type":"six","pick":"no"}', 'six_no'],
      [KABADDI, '{"type":"winner","pick":"b"}', 'winner_b'],
      [KABADDI, '{"type":"margin","band":"7+"}', 'margin_7_plus'],
      [KABADDI, '{"type":"raids","side":"under","line":11.5}', 'raids_under_115'],
      [KABADDI, '{"type":"first_raid","event":"super_tackle"}', 'first_super_tackle'],
      [KABADDI, '{"type":"super_raid","pick":"yes"}', 'super_yes'],
      [FOOTBALL, '{"type":"result","pick":"draw"}', 'result_draw'],
      [FOOTBALL, '{"type":"total","side":"over","line":2.5}', 'total_over_25'],
      [FOOTBALL, '{"type":"btts","pick":"no"}', 'btts_no'],
      [FOOTBALL, '{"type":"score","home":2,"away":1}', 'cs_2_1'],
      [FOOTBALL, '{"type":"score","home":6,"away":0}', 'cs_6_0'],
    ];
    assert.deepEqual(SENT.map(([sport, json]) => readSportSelection(sport.book, JSON.parse(json)).key), SENT.map(([, , key]) => key));
  });

  it('refuses anything that is not on the card as invalid_selection', () => {
    const REFUSED = [
      [CRICKET, null], [CRICKET, 'result_a'], [CRICKET, [{ type: 'result', pick: 'a' }]], [CRICKET, {}],
      [CRICKET, { type: 'result', pick: 'A' }], [CRICKET, { type: 'result' }],
      [CRICKET, { type: 'total', side: 'over', line: '14.5' }], [CRICKET, { type: 'total', side: 'over', line: 15.5 }],
      [CRICKET, { type: 'total', side: 'over' }], [CRICKET, { type: 'band', team: 'c', band: '0-6' }],
      [CRICKET, { type: 'band', team: 'a', band: '16' }], [CRICKET, { type: 'wicket_method', method: 'hit_wicket' }],
      [CRICKET, { type: 'winner', pick: 'a' }],
      [KABADDI, { type: 'raids', side: 'over', line: 12.5 }], [KABADDI, { type: 'super', pick: 'yes' }],
      [KABADDI, { type: 'first_raid', event: 'raid' }], [KABADDI, { type: 'margin', band: '7-9' }], [KABADDI, { type: 'result', pick: 'a' }],
      [FOOTBALL, { type: 'score', home: 7, away: 0 }], [FOOTBALL, { type: 'score', home: '1', away: 1 }],
      [FOOTBALL, { type: 'score', home: 2 }], [FOOTBALL, { type: 'total', side: 'over', line: 3.5 }],
      [FOOTBALL, { type: 'result', pick: 'a' }], [FOOTBALL, { type: 'btts', pick: true }],
    ];
    for (const [sport, selection] of REFUSED) {
      assert.throws(() => readSportSelection(sport.book, selection),
        (e) => e.status === 400 && e.code === 'invalid_selection' && e.message === 'That bet is not on this card.', `${sport.slug} ${JSON.stringify(selection)}`);
    }
  });
});

describe('scripted matches', () => {
  it('takes a legal match and refuses the rest as null', () => {
    const LEGAL = [
      [CRICKET, { innings: [['caught', 'bowled'], [0, 0, 0, 0, 0, 0]] }],
      [CRICKET, { innings: [[1, 2, 3, 4, 6, 'stumped'], [6, 6, 6, 6, 'lbw', 'run_out']] }],
      [KABADDI, { raids: ['super_raid', 'super_tackle', 'super_raid', 'super_tackle'] }],
      [FOOTBALL, { timeline: [{ team: 'home', minute: 1 }, { team: 'away', minute: 90 }] }],
      [FOOTBALL, { timeline: Array.from({ length: 6 }, (_, i) => ({ team: 'away', minute: 10 + i })) }],
    ];
    for (const [sport, deal] of LEGAL) assert.ok(sport.readScripted(deal), `${sport.slug} ${JSON.stringify(deal)}`);
    const ILLEGAL = [
      [CRICKET, null], [CRICKET, {}], [CRICKET, { innings: [[1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [[1, 1, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [['caught', 'bowled', 4], [1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [[1, 1, 'caught', 1, 1], [1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [[], [1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [[5, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [['W', 'W'], [1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [['1', 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]] }],
      [CRICKET, { innings: [[2.5, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]] }],
      [KABADDI, { raids: [] }], [KABADDI, { raids: ['touch', 'touch'] }],
      [KABADDI, { raids: ['super_raid', 'super_tackle', 'super_raid', 'super_tackle', 'touch'] }],
      [KABADDI, { raids: ['super_raid', 'raid', 'super_raid', 'super_tackle'] }], [KABADDI, { raids: 'touch' }],
      [FOOTBALL, null], [FOOTBALL, { timeline: [{ team: 'home', minute: 0 }] }], [FOOTBALL, { timeline: [{ team: 'home', minute: 91 }] }],
      [FOOTBALL, { timeline: [{ team: 'home', minute: 12.5 }] }], [FOOTBALL, { timeline: [{ team: 'visitors', minute: 12 }] }],
      [FOOTBALL, { timeline: [{ team: 'home' }] }], [FOOTBALL, { timeline: [null] }],
      [FOOTBALL, { timeline: Array.from({ length: 7 }, (_, i) => ({ team: 'home', minute: 10 + i })) }],
    ];
    for (const [sport, deal] of ILLEGAL) assert.equal(sport.readScripted(deal), null, `${sport.slug} ${JSON.stringify(deal)}`);
  });
});

describe('published prices', () => {
  it('cuts each price to whole hundredths below the rate over the chance: main bets 0.95, side bets 0.90', () => {
    // Worked by hand from the boards' chances: 0.95 / 0.38 = 2.5; 0.95 / 0.24 = 3.958...;
    // 0.90 / 0.12 = 7.5; 0.90 / 0.0001 = 9000; 0.90 / 0.38 = 2.368...; 0.90 / 0.08 = 11.25;
    // 0.90 / 0.93^12 = 2.15004...
    const PRICES = [
      [FOOTBALL, 'result_home', '2.5000'], [FOOTBALL, 'result_draw', '3.9500'], [FOOTBALL, 'cs_1_1', '7.5000'],
      [FOOTBALL, 'cs_6_6', '9000.0000'], [KABADDI, 'first_touch', '2.3600'], [KABADDI, 'first_super_raid', '11.2500'],
      [CRICKET, 'wkt_none', '2.1500'],
    ];
    const published = (sport, key) => sportPrices(sport.book).find((p) => p.label === key);
    assert.deepEqual(PRICES.map(([sport, key]) => published(sport, key).maxMultiplier), PRICES.map(([, , m]) => m));
    const entry = published(KABADDI, 'first_touch');
    assert.deepEqual(entry, { label: 'first_touch', maxMultiplier: '2.3600', winChance: '0.3800000000', outcomes: [{ key: 'first_touch', multiplier: '2.3600' }] });
  });

  it('publishes every win chance with ten decimals, rounded half up', () => {
    assert.deepEqual([decimalText({ num: 1n, den: 3n }, 4), decimalText({ num: 2n, den: 3n }, 4), decimalText({ num: 1n, den: 8n }, 2),
      decimalText({ num: 1n, den: 1n }, 4), decimalText({ num: 0n, den: 7n }, 3)], ['0.3333', '0.6667', '0.13', '1.0000', '0.000']);
    for (const sport of [CRICKET, KABADDI, FOOTBALL]) {
      for (const p of sportPrices(sport.book)) assert.match(p.winChance, /^0\.\d{10}$/, `${sport.slug} ${p.label}`);
    }
  });
});

describe('the cap on a player\'s return on one match', () => {
  // cs_6_6 pays 9000x: 11.1111 returns 99,999.90 and 11.1112 returns 100,000.80.
  const sixes = { type: 'score', home: 6, away: 6 };
  const ROWS = [
    ['one bet just inside', [], '11.1111', true],
    ['one bet just past', [], '11.1112', false],
    ['the most stake allows', [], '5000.0000', false],
    ['with 90,000 already riding', [{ selection: sixes, stake: money('10.0000') }], '1.1111', true],
    ['with 90,000 already riding, past it', [{ selection: sixes, stake: money('10.0000') }], '1.1112', false],
  ];
  for (const [what, mine, stake, taken] of ROWS) {
    it(`${taken ? 'takes' : 'refuses'} ${what}`, () => {
      const check = () => checkMatchReturn(FOOTBALL.book, sixes, money(stake), { mine });
      if (taken) assert.doesNotThrow(check);
      else assert.throws(check, (e) => e.status === 400 && e.code === 'max_win_exceeded' && e.details.maxReturn === '100000.0000');
    });
  }
  it('counts each earlier bet at its own price', () => {
    // 2.50 on the home win: 40,000 stake units return 100,000 exactly, which is allowed.
    const home = { type: 'result', pick: 'home' };
    assert.equal(MAX_MATCH_RETURN, money('100000.0000'));
    assert.doesNotThrow(() => checkMatchReturn(FOOTBALL.book, home, money('4000.0000'), { mine: [{ selection: home, stake: money('36000.0000') }] }));
    assert.throws(() => checkMatchReturn(FOOTBALL.book, home, money('4000.0001'), { mine: [{ selection: home, stake: money('36000.0000') }] }));
  });
});

describe('the bots\' picks', () => {
  const PICKS = 8000;
  for (const [sport, question] of [[CRICKET, 'six'], [KABADDI, 'winner'], [FOOTBALL, 'result']]) {
    it(`picks ${sport.slug}'s selections on the card, every question, each answer as often as its chance`, () => {
      const rng = new Rng(4242);
      const seen = new Map();
      for (let i = 0; i < PICKS; i++) {
        const row = readSportSelection(sport.book, sportBotSelection(sport.book, rng));
        seen.set(row.key, (seen.get(row.key) ?? 0) + 1);
      }
      const questions = new Set(sport.book.rows.map((r) => r.question));
      const asked = new Set([...seen.keys()].map((k) => sport.book.byKey.get(k).question));
      assert.deepEqual([...asked].sort(), [...questions].sort());
      const answers = sport.book.rows.filter((r) => r.question === question);
      const n = answers.reduce((s, r) => s + (seen.get(r.key) ?? 0), 0);
      for (const r of answers) {
        const p = Number(r.chance.num) / Number(r.chance.den);
        const se = Math.sqrt((p * (1 - p)) / n);
        assert.ok(Math.abs((seen.get(r.key) ?? 0) / n - p) <= 4 * se, `${r.key}: ${(seen.get(r.key) ?? 0) / n} against ${p}`);
      }
    });
  }
});
