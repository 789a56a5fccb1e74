// Return to player of every bet of the instant games, worked out from the server's own dealing,
// ranking and settlement code: exactly by enumeration where the deck or the draw allows, else by
// a seeded simulation with a stated confidence margin. Each return is held under 1.0, each main
// bet at 0.9 or more and each side bet at what a real table pays for a comparable bet.
// RTP_TABLE=1 prints the table as markdown (`RTP_TABLE=1 node test/rtp-instant.test.js`).
//
// A return is what comes back over what was put down, both in expectation, so a game with a
// second stake (the Teen Patti play, a blackjack double) counts that stake too; it is under 1.0
// exactly when the player's expected result is a loss. Where the player decides, the row names
// the strategy, and for the skill games it is the best one (or bounds it).
//
// Floats of the provably-fair stream (and of the seeded generator) are whole steps of 2^-32, so a
// float read as floor(f x n) lands on each of the n values ceil((i + 1) 2^32 / n) - ceil(i 2^32 / n)
// times in 2^32; the enumerations below weigh outcomes by those counts. Shuffles are taken as
// uniform: each swap's index is off uniform by under n / 2^32.

import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import { Rng } from '../lib/rng.js';
import { SLOTS_SLUGS } from '../lib/games/slots.js';
import {
  ANTE_BONUS, TeenPatti, compareHands, dealerQualifies, freshDeck, rankHand, shuffle,
} from '../lib/games/teenpatti.js';
import { Jackpot3Patti, PAYTABLE as J3P_PAYTABLE } from '../lib/games/jackpot3patti.js';
import { CardFinding, LAYOUTS, multiplierOf } from '../lib/games/cardfinding.js';
import { HeadTail, MAX_CALLS as HEAD_TAIL_MAX_CALLS } from '../lib/games/headtail.js';
import { JhandiMunda, SYMBOLS as JM_SYMBOLS, DICE as JM_DICE } from '../lib/games/jhandimunda.js';
import { Hilo, cardOf, winningRanks } from '../lib/games/hilo.js';
import { CasinoDice, MARKETS as CASINO_DICE_MARKETS } from '../lib/games/casinodice.js';
import { VideoPoker, PAYTABLE as VP_PAYTABLE, categoryOf as pokerCategory } from '../lib/games/videopoker.js';
import { Blackjack, totalOf, pointsOf } from '../lib/games/blackjack.js';
import {
  PaiGow, WIN_MULTIPLIER_UNITS, houseWay, winnerOf, freshDeck as paiGowDeck, shuffle as paiGowShuffle,
} from '../lib/games/paigow.js';
import { InstantGames, LADDER_RULES, ONE_SHOT_GAMES } from '../lib/games/instant.js';
import { Catalogue } from '../lib/games/catalogue.js';
import { MIN_STAKE as LADDER_MIN_STAKE, binomial } from '../lib/games/ladder.js';
import { DRAGON_TOWER_SHAPES, PUMP_DIFFICULTIES, RICKSHAW_DIFFICULTIES } from '../public/fair/games.js';
import { money } from '../lib/money.js';
import { ROLLS } from '../lib/games/dice.js';
import { DiceRolling, RANGES as DICE_ROLLING_RANGES, hundredthsText } from '../lib/games/dicerolling.js';
import { SAMPLE as PAI_GOW_SAMPLE, bestSettingReturn, bestSettingRow } from './paigow-best.js';

const TWO32 = 2 ** 32;
const UNIT = 10000;
const MAIN_FLOOR = 0.9;
// One-sided confidence of the simulated bounds: the bound is the estimate plus Z standard errors.
const Z = 3.29;

const rows = [];
after(() => {
  if (process.env.RTP_TABLE !== '1') return;
  const fmt = (x) => x.toFixed(4);
  const lines = ['| game | bet | pays | RTP | method | floor |', '|---|---|---|---|---|---|'];
  for (const r of rows) {
    const rtp = r.rtpMin !== undefined && fmt(r.rtpMin) !== fmt(r.rtp) ? `${fmt(r.rtpMin)} – ${fmt(r.rtp)}` : fmt(r.rtp);
    lines.push(`| ${r.game} | ${r.bet} | ${r.pays} | ${rtp} | ${r.method} | ${fmt(r.floor)} |`);
  }
  process.stdout.write(`${lines.join('\n')}\n`);
});

/** Records a row and holds it to the rules: under 1.0 (its upper bound, when simulated), at or
 *  above its floor (its lower end, when the row spans several choices). */
function hold(row) {
  rows.push(row);
  const upper = row.upper ?? row.rtp;
  const lower = row.rtpMin ?? row.rtp;
  assert.ok(upper < 1, `${row.game} ${row.bet}: returns ${upper} (1.0 or more)`);
  assert.ok(lower >= row.floor, `${row.game} ${row.bet}: returns ${lower}, under its floor ${row.floor}`);
}

/** How many of the 2^32 stream floats f give floor(f x n) = i, for each i. */
function streamCounts(n) {
  const at = (i) => Math.ceil((i * TWO32) / n);
  return Array.from({ length: n }, (_, i) => at(i + 1) - at(i));
}

/** The smallest stream float with floor(f x n) = i. */
const floatFor = (i, n) => Math.ceil((i * TWO32) / n) / TWO32;

const purseStub = () => ({ owner: 1, userId: null, balance: () => 0n, apply() {} });

/** Every k-subset of 0..n-1 as an array, in lexicographic order. */
function* subsets(n, k) {
  const c = Array.from({ length: k }, (_, i) => i);
  while (true) {
    yield c;
    let i = k - 1;
    while (i >= 0 && c[i] === n - k + i) i--;
    if (i < 0) return;
    c[i]++;
    for (let j = i + 1; j < k; j++) c[j] = c[j - 1] + 1;
  }
}

/** A hand's suit-symmetry class: the rank masks of its four suits, sorted, and how many hands of
 *  the deck share it (the distinct orders of those masks). Cards are suit x 13 + rank. */
function suitClass(cards) {
  const masks = [0, 0, 0, 0];
  for (const c of cards) masks[Math.floor(c / 13)] |= 1 << (c % 13);
  const sorted = masks.slice().sort((a, b) => b - a);
  const canonical = masks.every((m, i) => m === sorted[i]);
  let weight = 24;
  const seen = new Map();
  for (const m of masks) seen.set(m, (seen.get(m) ?? 0) + 1);
  for (const n of seen.values()) for (let f = 2; f <= n; f++) weight /= f;
  return { canonical, weight };
}

describe('return to player of the card games dealt from one deck', () => {
  const DECK = freshDeck();

  it('teen patti against the dealer: ante and play, played or folded at best', () => {
    // Every three-card hand ranked by the server once; equal hands share a strength.
    const hands = Array.from(subsets(52, 3), (c) => c.slice());
    const ranks = hands.map((c) => rankHand(c.map((i) => DECK[i])));
    const order = hands.map((_, i) => i).sort((a, b) => compareHands(ranks[a], ranks[b]));
    const strength = new Int32Array(hands.length);
    for (let k = 1; k < order.length; k++) {
      strength[order[k]] = strength[order[k - 1]] + (compareHands(ranks[order[k]], ranks[order[k - 1]]) > 0 ? 1 : 0);
    }
    const qualifies = ranks.map((r) => dealerQualifies(r));
    const bonus = ranks.map((r) => Number(ANTE_BONUS[r.category] ?? 0n));

    // The ranking sheet's odds are what the ranking deals, and the bonus is paid by rarity.
    const sheet = { trail: '0.24', pure_sequence: '0.22', sequence: '3.26', colour: '4.96', pair: '16.94', high_card: '74.39' };
    const counts = {};
    for (const r of ranks) counts[r.category] = (counts[r.category] ?? 0) + 1;
    for (const [k, odds] of Object.entries(sheet)) assert.equal(((100 * counts[k]) / hands.length).toFixed(2), odds, k);
    const paying = Object.keys(ANTE_BONUS).sort((x, y) => counts[y] - counts[x]);
    for (let i = 1; i < paying.length; i++) {
      assert.ok(ANTE_BONUS[paying[i]] > ANTE_BONUS[paying[i - 1]], `${paying[i]} is rarer and pays more than ${paying[i - 1]}`);
    }

    // A played hand (ante 1 + play 1) returns: dealer short 2 + 1 (ante paid, play pushed); a
    // better hand 2 + 2; an equal one 1 + 1; a worse one nothing; and the ante bonus on top.
    const playReturn = (p, d) => {
      if (!qualifies[d]) return 3 + bonus[p];
      const cmp = strength[p] - strength[d];
      return (cmp > 0 ? 4 : cmp === 0 ? 2 : 0) + bonus[p];
    };

    // The settlement code agrees with that reading on every kind of result.
    const table = new TeenPatti({ rng: null });
    const rng = new Rng(3);
    const seen = new Set();
    const key = (cards) => cards.slice().sort((x, y) => x - y).reduce((k, c) => k * 52 + c, 0);
    const indexOf = new Map(hands.map((h, i) => [key(h), i]));
    for (let n = 0; n < 3000; n++) {
      const deck = shuffle(DECK.map((_, i) => i), () => rng.next());
      const p = indexOf.get(key(deck.slice(0, 3)));
      const d = indexOf.get(key(deck.slice(3, 6)));
      table.nextHand = { player: hands[p].map((i) => DECK[i]), dealer: hands[d].map((i) => DECK[i]) };
      const bet = { id: n, slug: 'teen_patti_dealer', stake: 10000n, status: 'open' };
      table.deal(bet, () => 0);
      let returned = null;
      const decision = n % 10 === 0 ? 'fold' : 'play';
      table.act(bet, decision, purseStub(), (b, won, m, payout) => { returned = payout; });
      const expected = decision === 'fold' ? 0 : playReturn(p, d);
      assert.equal(Number(returned) / UNIT, expected, `${decision} ${bet.view.player} against ${bet.view.dealer}`);
      seen.add(`${bet.view.result}:${bonus[p] > 0}`);
    }
    assert.ok(seen.size >= 7, `every kind of result met: ${[...seen]}`);

    // One player hand per suit class, against every dealer hand of the other 49 cards.
    let wagered = 0;
    let returned = 0;
    let playedAlways = 0;
    let classes = 0;
    let weights = 0;
    for (let p = 0; p < hands.length; p++) {
      const { canonical, weight } = suitClass(hands[p]);
      if (!canonical) continue;
      classes++;
      weights += weight;
      const [a, b, c] = hands[p];
      let sum = 0;
      let count = 0;
      for (let d = 0; d < hands.length; d++) {
        const h = hands[d];
        if (h[0] === a || h[0] === b || h[0] === c || h[1] === a || h[1] === b || h[1] === c ||
          h[2] === a || h[2] === b || h[2] === c) continue;
        sum += playReturn(p, d);
        count++;
      }
      assert.equal(count, 18424);
      const mean = sum / count;
      playedAlways += weight * mean;
      // Playing risks one more ante for `mean` back; folding forfeits the ante.
      if (mean > 1) {
        wagered += weight * 2;
        returned += weight * mean;
      } else {
        wagered += weight;
      }
    }
    assert.equal(weights, hands.length, `${classes} suit classes cover every hand once`);
    const pays = 'ante 1:1, play 1:1; bonus sequence 1, trail 4, pure sequence 5';
    hold({ game: 'teen_patti_dealer', bet: 'ante + play, best play-or-fold', pays, rtp: returned / wagered,
      method: 'exact: every player hand class against all 18,424 dealer hands', floor: MAIN_FLOOR });
    hold({ game: 'teen_patti_dealer', bet: 'ante + play, always play', pays, rtp: playedAlways / (2 * weights),
      method: 'exact, as above', floor: MAIN_FLOOR });
  });

  it('jackpot 3 patti: one bought hand, paid in the order of its board', () => {
    const game = new Jackpot3Patti();
    const byCategory = new Map();
    let returned = 0;
    let count = 0;
    for (const c of subsets(52, 3)) {
      game.nextHand = c.map((i) => DECK[i]);
      const bet = { id: count, stake: 10000n };
      let multiplier = null;
      game.play(bet, () => 0, (won, m) => { multiplier = Number(m) / UNIT; });
      returned += multiplier;
      count++;
      const k = bet.outcome.category;
      const entry = byCategory.get(k) ?? { hands: 0, pays: multiplier };
      entry.hands++;
      assert.equal(entry.pays, multiplier, `${k} always pays the same`);
      byCategory.set(k, entry);
    }
    // The board's rows, best first, with the hand counts it prints.
    const board = [['aaa', 4], ['trail', 48], ['pure_sequence', 48], ['sequence', 720], ['colour', 1096], ['pair', 3744], ['high_card', 16440]];
    for (const [k, hands] of board) assert.equal(byCategory.get(k).hands, hands, `${k} hands`);
    for (let i = 1; i < board.length; i++) {
      const [upper, lower] = [board[i - 1][0], board[i][0]];
      assert.ok(byCategory.get(upper).pays >= byCategory.get(lower).pays, `${upper} pays at least what ${lower} pays`);
    }
    const pays = board.map(([k]) => `${k} ${J3P_PAYTABLE[k]}`).join(', ');
    hold({ game: 'jackpot_3patti', bet: 'hand', pays, rtp: returned / count, method: 'exact: all 22,100 hands', floor: MAIN_FLOOR });
  });

  it('video poker 9/6 jacks or better: the best hold of every deal', () => {
    // Sum of pays of every five-card hand holding a given subset (by size and combinatorial index):
    // the final hands a hold can reach are those holding it and none of its discards, counted by
    // inclusion and exclusion over the discards.
    const C = Array.from({ length: 53 }, () => new Float64Array(6));
    for (let n = 0; n <= 52; n++) {
      C[n][0] = 1;
      for (let k = 1; k <= 5; k++) C[n][k] = n === 0 ? 0 : C[n - 1][k - 1] + C[n - 1][k];
    }
    const sums = [1, 2, 3, 4, 5, 6].map((_, k) => new Float64Array(C[52][k]));
    const pays = new Map();
    const payOf = (hand) => {
      const ranks = hand.map((c) => c % 13).sort((x, y) => x - y);
      const flush = hand.every((c) => Math.floor(c / 13) === Math.floor(hand[0] / 13));
      const key = ranks.reduce((a, r) => a * 13 + r, 0) * 2 + (flush ? 1 : 0);
      let pay = pays.get(key);
      if (pay === undefined) {
        pay = Number(VP_PAYTABLE[pokerCategory(hand.map((i) => DECK[i]))] ?? 0n);
        pays.set(key, pay);
      }
      return pay;
    };
    const index = new Int32Array(32);
    const size = new Int32Array(32);
    for (let m = 0; m < 32; m++) for (let b = 0; b < 5; b++) if (m & (1 << b)) size[m]++;
    const indexAll = (hand) => {
      for (let m = 0; m < 32; m++) {
        let idx = 0;
        let j = 0;
        for (let b = 0; b < 5; b++) if (m & (1 << b)) idx += C[hand[b]][++j];
        index[m] = idx;
      }
    };
    for (const hand of subsets(52, 5)) {
      const pay = payOf(hand);
      if (pay === 0) continue;
      indexAll(hand);
      for (let m = 0; m < 32; m++) sums[size[m]][index[m]] += pay;
    }
    let returned = 0;
    let weights = 0;
    const holdsOf = (hand) => {
      indexAll(hand);
      const ev = new Float64Array(32);
      for (let h = 0; h < 32; h++) {
        const discards = 31 & ~h;
        let total = 0;
        // Every y within the discards, the empty one included.
        for (let y = discards; ; y = (y - 1) & discards) {
          const m = h | y;
          total += (size[y] & 1 ? -1 : 1) * sums[size[m]][index[m]];
          if (y === 0) break;
        }
        ev[h] = total / C[47][5 - size[h]];
      }
      return ev;
    };
    for (const hand of subsets(52, 5)) {
      const { canonical, weight } = suitClass(hand);
      if (!canonical) continue;
      weights += weight;
      returned += weight * Math.max(...holdsOf(hand));
    }
    assert.equal(weights, C[52][5], 'the suit classes cover every deal once');

    // The settlement pays the final hand's paytable row, and a hold's figure matches a count of
    // its draws made one by one (a pair of jacks kept: every three-card draw of the 47).
    const poker = new VideoPoker();
    const dealt = [0, 10, 24, 31, 45]; // As Js Qh 6d 7c
    const ev = holdsOf(dealt)[0b00011];
    let drawn = 0;
    let n = 0;
    const rest = [...Array(52).keys()].filter((c) => !dealt.includes(c));
    for (const pick of subsets(47, 3)) {
      drawn += payOf([0, 10, ...pick.map((i) => rest[i])]);
      n++;
    }
    assert.equal(ev, drawn / n);
    poker.nextDeal = { dealt: dealt.map((i) => DECK[i]), pile: ['Ac', 'Jd', 'Jh', '2c', '3c'] };
    const bet = { id: 1, stake: 10000n, status: 'open' };
    poker.deal(bet, () => 0);
    let multiplier = null;
    poker.act(bet, { type: 'draw', holds: [true, true, false, false, false] }, (won, m) => { multiplier = m; });
    assert.equal(bet.view.category, 'full_house');
    assert.equal(multiplier, VP_PAYTABLE.full_house * 10000n);

    const table = Object.entries(VP_PAYTABLE).map(([k, v]) => `${k} ${v}`).join(', ');
    hold({ game: 'video_poker_jb', bet: 'hand, best hold', pays: table, rtp: returned / weights,
      method: 'exact: best of 32 holds over every suit class of the deal', floor: MAIN_FLOOR });
  });
});

describe('return to player of the draws read from single floats', () => {
  it('card finding: every board and count of named cards', () => {
    const game = new CardFinding();
    for (const layout of LAYOUTS) {
      const counts = streamCounts(layout);
      const dearest = counts.slice().sort((a, b) => b - a);
      let best = 0;
      let worst = Infinity;
      for (let picks = 1; picks < layout; picks++) {
        // The first `picks` cards named, each prize position played through the game.
        const named = Array.from({ length: picks }, (_, i) => i);
        let returned = 0;
        for (let prize = 0; prize < layout; prize++) {
          const bet = { id: prize, stake: 10000n, selection: { layout, picks: named } };
          let multiplier = null;
          game.play(bet, () => floatFor(prize, layout), (won, m) => { multiplier = Number(m) / UNIT; });
          assert.equal(bet.outcome.prize, prize);
          returned += counts[prize] * multiplier;
        }
        const price = Number(multiplierOf(layout, picks)) / UNIT;
        worst = Math.min(worst, returned / TWO32);
        // Naming the positions the stream favours most is the best any choice can do.
        const top = dearest.slice(0, picks).reduce((s, x) => s + x, 0);
        best = Math.max(best, (top / TWO32) * price);
      }
      hold({ game: 'card_finding', bet: `${layout} cards, 1 to ${layout - 1} named`, pays: `${layout} x 0.97 / named`,
        rtp: best, rtpMin: worst, method: 'exact: every prize position weighed by its stream floats', floor: MAIN_FLOOR });
    }
  });

  it('casino dice: every market over both dice of the stream', () => {
    // Each die is floor(f x 6) of its own float, so a pair weighs counts[d1] x counts[d2].
    const counts = streamCounts(6);
    const game = new CasinoDice();
    for (const { key, ...selection } of CASINO_DICE_MARKETS) {
      let returned = 0;
      let ways = 0;
      let pays = null;
      for (let a = 0; a < 6; a++) {
        for (let b = 0; b < 6; b++) {
          const bet = { id: 1, stake: 10000n, selection };
          let multiplier = null;
          game.play(bet, (i) => floatFor(i === 0 ? a : b, 6), (won, m) => { multiplier = Number(m) / UNIT; });
          assert.deepEqual([bet.outcome.d1, bet.outcome.d2], [a + 1, b + 1]);
          if (bet.outcome.won) {
            ways++;
            pays = multiplier;
          }
          returned += counts[a] * counts[b] * multiplier;
        }
      }
      hold({ game: 'casino_dice', bet: key, pays: `${pays} (${ways} of 36 ways; 36 / ways x 0.97)`,
        rtp: returned / (TWO32 * TWO32), method: 'exact: all 36 pairs weighed by their stream floats', floor: MAIN_FLOOR });
    }
  });

  it('heads or tails: every run length and call pattern over every flip sequence', () => {
    // Each flip reads one float as floor(f x 2); the run is played through the game for every
    // sequence of faces, each weighed by its stream floats.
    const counts = streamCounts(2);
    const game = new HeadTail();
    for (let n = 1; n <= HEAD_TAIL_MAX_CALLS; n++) {
      const patterns = [Array(n).fill('heads'), Array(n).fill('tails'), Array.from({ length: n }, (_, i) => (i % 2 ? 'tails' : 'heads'))];
      let worst = Infinity;
      let best = 0;
      for (const calls of patterns) {
        let returned = 0;
        for (let faces = 0; faces < 2 ** n; faces++) {
          const face = (k) => (faces >> k) & 1;
          const bet = { id: faces, stake: 10000n, selection: { calls } };
          let multiplier = null;
          game.play(bet, (k) => floatFor(face(k), 2), (won, m) => { multiplier = Number(m) / UNIT; });
          let weight = 1;
          for (let k = 0; k < n; k++) weight *= counts[face(k)] / TWO32;
          returned += weight * multiplier;
        }
        worst = Math.min(worst, returned);
        best = Math.max(best, returned);
      }
      assert.equal(best, worst, `${n} calls: every pattern returns the same`);
      hold({ game: 'head_tail', bet: `a run of ${n} call${n > 1 ? 's' : ''}`, pays: `2^${n} x 0.97`, rtp: best,
        method: 'exact: every flip sequence weighed by its stream floats', floor: MAIN_FLOOR });
    }
  });

  it('jhandi munda: each symbol, every roll of the six dice weighed by its stream floats', () => {
    // A die shows symbol s on floor(f x 6) = s, so each symbol's chance per die is its stream
    // count over 2^32; the six dice are independent floats, so the matches are binomial.
    const counts = streamCounts(JM_SYMBOLS.length);
    const game = new JhandiMunda();
    const choose = (n, k) => (k < 0 || k > n ? 0 : k === 0 ? 1 : (choose(n - 1, k - 1) * n) / k);
    JM_SYMBOLS.forEach((symbol, s) => {
      const p = counts[s] / TWO32;
      let rtp = 0;
      for (let k = 0; k <= JM_DICE; k++) {
        // The pay of k matches, played through the game on a roll with k of the symbol.
        const other = JM_SYMBOLS[(s + 1) % JM_SYMBOLS.length];
        const floats = Array.from({ length: JM_DICE }, (_, i) => floatFor(i < k ? s : (s + 1) % JM_SYMBOLS.length, JM_SYMBOLS.length));
        const bet = { id: k, stake: 10000n, selection: { symbol } };
        let multiplier = null;
        game.play(bet, (i) => floats[i], (won, m) => { multiplier = Number(m) / UNIT; });
        assert.equal(bet.outcome.count, k);
        assert.equal(bet.outcome.dice.filter((d) => d === other).length, JM_DICE - k);
        rtp += choose(JM_DICE, k) * p ** k * (1 - p) ** (JM_DICE - k) * multiplier;
      }
      hold({ game: 'jhandi_munda', bet: `on ${symbol}`, pays: '2 dice 1x, 3 8x, 4 30x, 5 120x, 6 1200x', rtp,
        method: 'exact: binomial of the die\'s stream chance', floor: MAIN_FLOOR });
    });
  });

  it('hi-lo: every call on every card, and the best place to cash out', () => {
    // A chain's expected multiplier grows by each call's factor (chance x price) and a skip keeps
    // it, so no strategy does better than the best single call cashed out at once.
    const counts = streamCounts(52);
    const hilo = new Hilo();
    const best = {};
    for (const call of ['hi', 'lo', 'same']) {
      best[call] = { rtp: 0, rank: null, worst: Infinity };
      for (let rank = 1; rank <= 13; rank++) {
        if (winningRanks(call, rank) === 0) continue;
        let returned = 0;
        for (let next = 0; next < 52; next++) {
          hilo.nextSequence = [cardOf(rank - 1), cardOf(next)];
          const bet = { id: 1, stake: 10000n, status: 'open', step: 0 };
          hilo.deal(bet, () => 0);
          let multiplier = 0;
          hilo.act(bet, { type: 'call', call }, purseStub(), (won, m) => { multiplier = Number(m) / UNIT; });
          returned += counts[next] * multiplier;
        }
        const rtp = returned / TWO32;
        if (rtp > best[call].rtp) Object.assign(best[call], { rtp, rank });
        best[call].worst = Math.min(best[call].worst, rtp);
      }
    }
    const label = (r) => cardOf(r - 1).label.slice(0, -1);
    for (const [call, b] of Object.entries(best)) {
      hold({ game: 'hilo', bet: `${call}, cashed out after it (best on ${label(b.rank)})`,
        pays: call === 'same' ? '0.99 x 13' : '0.99 x 13 / winning ranks', rtp: b.rtp, rtpMin: b.worst,
        method: 'exact: every next card of the stream', floor: MAIN_FLOOR });
    }
    const top = Math.max(...Object.values(best).map((b) => b.rtp));
    hold({ game: 'hilo', bet: 'any chain, best cash-out', pays: 'product of the calls', rtp: top,
      method: 'bound: the best single call (chains only multiply factors under 1)', floor: MAIN_FLOOR });
  });

  it('dice: over and under at every target', () => {
    const counts = streamCounts(ROLLS);
    // The exact return at a target: each roll's stream weight, paid what the game pays.
    const games = new InstantGames({ rng: null, feed: { add() {} } });
    const rtpAt = (target, over) => {
      let returned = 0;
      for (let r = 0; r < ROLLS; r++) {
        games.rng = { next: () => floatFor(r, ROLLS) };
        const bet = games.place({ id: r, game: { slug: 'dice' }, purse: purseStub(), stake: 10000n, selection: { target, over } });
        assert.equal(bet.outcome.roll, (r / 100).toFixed(2));
        returned += counts[r] * (Number(bet.payout) / UNIT);
      }
      return returned / TWO32;
    };
    // Between two hundredths the same rolls win and the price moves one way, so the dearest target
    // of each interval sits at an end of it: just above a hundredth under (201 rolls at 99 / 2.0001
    // is the dearest of all), just below one over (97.9999).
    const targets = [2, 2.0001, 2.005, 10, 33.33, 49.99, 50, 50.005, 75, 97.9999, 98];
    for (const over of [true, false]) {
      const rtps = targets.map((t) => rtpAt(t, over));
      hold({ game: 'dice', bet: over ? 'over target' : 'under target', pays: '99 / chance in percent',
        rtp: Math.max(...rtps), rtpMin: Math.min(...rtps), method: `exact at targets ${targets.join(', ')}`, floor: MAIN_FLOOR });
    }
  });

  it('percentile dice: under and over at every line', () => {
    const counts = streamCounts(ROLLS).map(BigInt);
    // below[t]: the stream weight of the rolls under t.
    const below = [0n];
    for (let r = 0; r < ROLLS; r++) below.push(below[r] + counts[r]);
    const game = new DiceRolling();
    // The multiplier units the game pays for a roll at a line, played through its own code.
    const paid = (mode, target, roll) => {
      let units = 0n;
      game.nextRoll = roll;
      game.play({ selection: { mode, target: hundredthsText(target) } }, () => 0, (won, m) => { units = won ? m : 0n; });
      return units;
    };
    const weightOf = (mode, target) => (mode === 'under' ? below[target] : BigInt(TWO32) - below[target + 1]);
    const firstWin = (mode, target) => (mode === 'under' ? 0 : target + 1);
    // Every roll of a few lines, to hold the weighing by winning values to the game's own verdicts.
    for (const [mode, target] of [['under', 1], ['under', 5000], ['over', 5000], ['over', 9998]]) {
      let returned = 0n;
      for (let r = 0; r < ROLLS; r++) returned += counts[r] * paid(mode, target, r);
      assert.equal(returned, weightOf(mode, target) * paid(mode, target, firstWin(mode, target)), `${mode} ${target}`);
    }
    for (const mode of ['under', 'over']) {
      const { min, max } = DICE_ROLLING_RANGES[mode];
      const rtps = [];
      for (let target = min; target <= max; target++) {
        const returned = weightOf(mode, target) * paid(mode, target, firstWin(mode, target));
        rtps.push(Number(returned) / (TWO32 * UNIT));
      }
      hold({ game: 'dice_rolling', bet: `${mode}, lines ${hundredthsText(min)} to ${hundredthsText(max)}`,
        pays: '0.99 x 10000 / winning values', rtp: Math.max(...rtps), rtpMin: Math.min(...rtps),
        method: 'exact: every line, each winning roll weighed by its stream floats', floor: MAIN_FLOOR });
    }
  });

  it('ladder games: cashing out on every rung each mine count and difficulty can reach', () => {
    const games = new InstantGames({ rng: { next: () => 0 }, feed: { add() {} } });
    // A board that lets every step through, and the step that takes it: each rung is then paid
    // by the game's own climb and cash-out.
    const clear = {
      mines: (m) => ({ board: { mineTiles: Array.from({ length: m }, (_, i) => 24 - i) }, step: (k) => ({ type: 'reveal', tile: k }) }),
      rickshaw_run: (d) => ({ board: { difficulty: d, hitAt: 0 }, step: () => ({ type: 'advance' }) }),
      pump: (d) => ({ board: { difficulty: d, burstAt: 0 }, step: () => ({ type: 'pump' }) }),
      dragon_tower: (d) => ({ board: { difficulty: d, rows: Array.from({ length: DRAGON_TOWER_SHAPES[d].height }, () => Array.from({ length: DRAGON_TOWER_SHAPES[d].eggsPerRow }, (_, i) => i)) }, step: () => ({ type: 'pick', tile: 0 }) }),
    };
    // The chance of surviving k steps. Lanes and pumps compare one float with a chance, exact over
    // the 2^32 floats; mines and eggs are placed by a shuffle, taken as uniform.
    const streamSafe = (hitTimes, hitIn) => (TWO32 - Math.ceil((hitTimes * TWO32) / hitIn)) / TWO32;
    const survival = {
      mines: (m, k) => Number(binomial(25 - m, k)) / Number(binomial(25, k)),
      rickshaw_run: (d, k) => streamSafe(RICKSHAW_DIFFICULTIES[d].hitTimes, RICKSHAW_DIFFICULTIES[d].hitIn) ** k,
      pump: (d, k) => streamSafe(1, PUMP_DIFFICULTIES[d].burstIn) ** k,
      dragon_tower: (d, k) => (DRAGON_TOWER_SHAPES[d].eggsPerRow / DRAGON_TOWER_SHAPES[d].tilesPerRow) ** k,
    };
    const stake = money(LADDER_MIN_STAKE);
    for (const rules of LADDER_RULES) {
      const ladder = games.ladder(rules.slug);
      for (const choice of rules.choices) {
        const { board, step } = clear[rules.slug](choice);
        const rtps = [];
        let reached = 0;
        for (let k = 1; ; k++) {
          ladder.pin(board);
          const bet = games.place({ id: k, game: { slug: rules.slug }, purse: purseStub(), stake, selection: rules.selectionOf(choice) });
          if (k > bet.nMax) break;
          for (let i = 0; i < k && bet.status === 'open'; i++) games.act(bet, step(i), purseStub());
          if (bet.status === 'open') games.act(bet, { type: 'cashout' }, purseStub());
          assert.equal(bet.status, 'won');
          assert.equal(bet.step, k);
          rtps.push((Number(bet.payout) / Number(stake)) * survival[rules.slug](choice, k));
          reached = k;
        }
        ladder.pin(null);
        const exact = rules.slug === 'rickshaw_run' || rules.slug === 'pump';
        hold({ game: rules.slug, bet: rules.choiceText(choice),
          pays: `0.99 / chance, rungs 1 to ${reached} of ${rules.length(choice)}`,
          rtp: Math.max(...rtps), rtpMin: Math.min(...rtps),
          method: exact ? 'exact: stream chance x rung, every rung' : 'exact under a uniform shuffle: chance x rung, every rung',
          floor: MAIN_FLOOR });
      }
    }
  });
});

describe('return to player of the tables played by strategy, simulated', () => {
  it('blackjack: the hand under basic strategy, insurance and even money', () => {
    const bj = new Blackjack();
    const purse = purseStub();
    const shoe = [];
    for (let d = 0; d < 6; d++) shoe.push(...freshDeck());
    const rng = new Rng(20240611);
    // The top of a freshly shuffled six-deck shoe: a partial Fisher-Yates draws its first cards
    // uniformly, which is all a hand ever reaches.
    const top = (n) => {
      for (let i = 0; i < n; i++) {
        const j = i + Math.floor(rng.next() * (shoe.length - i));
        [shoe[i], shoe[j]] = [shoe[j], shoe[i]];
      }
      return shoe.slice(0, n);
    };
    // Basic strategy for six decks, dealer standing on soft 17, doubling after splits, no surrender.
    const upValue = (code) => (pointsOf(code) === 1 ? 11 : pointsOf(code));
    const SPLIT = { 1: () => true, 2: (u) => u <= 7, 3: (u) => u <= 7, 4: (u) => u === 5 || u === 6, 6: (u) => u <= 6,
      7: (u) => u <= 7, 8: () => true, 9: (u) => u <= 9 && u !== 7 };
    const SOFT_DOUBLE_FROM = { 13: 5, 14: 5, 15: 4, 16: 4, 17: 3, 18: 3 };
    const move = (hand, u) => {
      const { total, soft } = totalOf(hand.cards);
      const legal = hand.legal;
      const pair = pointsOf(hand.cards[0]);
      if (legal.split && SPLIT[pair]?.(u)) return 'split';
      const double = (ok) => (ok && legal.double ? 'double' : null);
      if (soft) {
        if (total >= 19) return 'stand';
        const from = SOFT_DOUBLE_FROM[total];
        if (from && u >= from && u <= 6 && legal.double) return 'double';
        if (total === 18) return u <= 8 ? 'stand' : 'hit';
        return 'hit';
      }
      if (total >= 17) return 'stand';
      if (total >= 13) return u <= 6 ? 'stand' : 'hit';
      if (total === 12) return u >= 4 && u <= 6 ? 'stand' : 'hit';
      if (total === 11) return double(u <= 10) ?? 'hit';
      if (total === 10) return double(u <= 9) ?? 'hit';
      if (total === 9) return double(u >= 3 && u <= 6) ?? 'hit';
      return 'hit';
    };
    const settleOf = (bet) => bet.hand.settlement;
    const playOut = (bet) => {
      while (bet.hand.phase !== 'settled') {
        const type = bet.hand.phase === 'insurance' ? 'decline' : move(bet.view.hands[bet.view.activeHand], upValue(bet.view.dealer[0]));
        bj.act(bet, type, { type }, purse, null, () => {});
      }
      return settleOf(bet);
    };
    // A hand dealt as the deal step deals (player, dealer, player, dealer, then the draws), then
    // moved on as the step moves it.
    const dealFrom = (bet, cards) => {
      const [p1, d1, p2, d2, ...rest] = cards;
      bet.hand = { shoe: rest, dealer: [d1, d2], holeDown: true, hands: [bj.newHand([p1, p2], bet.stake, false)],
        active: 0, insurance: null, offerDone: false, phase: d1[0] === 'A' ? 'insurance' : 'player', settlement: null };
      bj.advance(bet, purse, () => {});
      if (bet.hand.phase !== 'settled') bj.write(bet);
    };
    const newBet = (id) => {
      const bet = { id, slug: 'blackjack', stake: 10000n, step: 0, status: 'open' };
      bj.open(bet);
      return bet;
    };

    // That dealing is the deal step's own: the same cards on top of its shoe settle the same.
    for (let n = 0; n < 2000; n++) {
      const cards = top(52);
      const mine = newBet(n);
      dealFrom(mine, cards);
      const theirs = newBet(n);
      bj.nextShoe = cards;
      bj.act(theirs, 'deal', { type: 'deal' }, purse, () => 0, () => {});
      assert.deepEqual(playOut(theirs), playOut(mine));
    }

    const N = 3_000_000;
    let net = 0;
    let netSquares = 0;
    let wagered = 0;
    for (let n = 0; n < N; n++) {
      const bet = newBet(n);
      dealFrom(bet, top(52));
      const s = playOut(bet);
      const x = Number(s.returned - s.wagered) / UNIT;
      net += x;
      netSquares += x * x;
      wagered += Number(s.wagered) / UNIT;
    }
    const mean = net / N;
    const se = Math.sqrt((netSquares / N - mean * mean) / N);
    const perWager = wagered / N;
    hold({ game: 'blackjack', bet: 'hand, basic strategy', pays: 'blackjack 3:2, win 1:1',
      rtp: 1 + mean / perWager, upper: 1 + (mean + Z * se) / perWager,
      method: `simulated: ${N.toLocaleString('en')} hands, bound ${(1 + (mean + Z * se) / perWager).toFixed(4)} at ${Z} standard errors`,
      floor: MAIN_FLOOR });

    // Insurance: what a taken insurance returns per unit when the hole card completes a natural,
    // and the even-money hand, read from the settlement of scripted hands.
    const scripted = (cards, answer, amount) => {
      const bet = newBet(0);
      bj.nextShoe = cards;
      bj.act(bet, 'deal', { type: 'deal' }, purse, () => 0, () => {});
      bj.act(bet, answer, { type: answer, amount }, purse, null, () => {});
      if (bet.hand.phase !== 'settled') bj.act(bet, 'stand', { type: 'stand' }, purse, null, () => {});
      return bet.hand;
    };
    const insured = scripted(['9s', 'Ah', '9d', 'Kc'], 'insure', '0.5000').insurance;
    const insurancePays = Number(insured.returned) / Number(insured.amount);
    assert.equal(scripted(['9s', 'Ah', '9d', '5c'], 'insure', '0.5000').insurance.returned, 0n);
    // The hole card is any of the 309 cards the player has not seen; 96 tens less those in hand.
    const TENS = 96;
    const UNSEEN = 6 * 52 - 3;
    hold({ game: 'blackjack', bet: 'insurance (side bet, up to half the stake)', pays: `${insurancePays - 1}:1`,
      rtp: (insurancePays * TENS) / UNSEEN, rtpMin: (insurancePays * (TENS - 2)) / UNSEEN,
      method: 'exact: the hole card among the 309 unseen, by the tens the player holds',
      // A six-deck shoe's 2:1 insurance returns 0.913 to 0.932 on real tables.
      floor: 0.91 });
    // Even money is insurance of half the stake on the player's natural: the difference between
    // taking it and playing the natural on is that insurance's result.
    const even = scripted(['As', 'Ah', 'Kd', '5c'], 'even_money').settlement.returned;
    const natural = scripted(['As', 'Ah', 'Kd', '5c'], 'decline').settlement.returned;
    const pushed = scripted(['As', 'Ah', 'Kd', 'Qc'], 'decline').settlement.returned;
    const q = (TENS - 1) / UNSEEN;
    const extra = Number(even) / UNIT - ((1 - q) * Number(natural) + q * Number(pushed)) / UNIT;
    hold({ game: 'blackjack', bet: 'even money (insurance of half the stake on a natural)', pays: '1:1 at once',
      rtp: (0.5 + extra) / 0.5, method: 'exact: the hole card among the 309 unseen',
      // The same bet a real six-deck table offers returns 3 x 95 / 309.
      floor: 0.91 });
  });

  it('pai gow poker: the hand set by the house way', () => {
    // The player's and the dealer's seven are exchangeable, so each deal is also scored with the
    // two swapped: a sweep by either side then averages to (0.95 - 1) / 2, and only copies (which
    // go to the dealer) and that commission remain. The same symmetry shows the return is under
    // 1 - 0.05 x the chance of a sweep.
    const pays = Number(WIN_MULTIPLIER_UNITS) / UNIT;
    const returnOf = (player, dealer) => {
      const wins = [winnerOf(player.backRank, dealer.backRank), winnerOf(player.frontRank, dealer.frontRank)]
        .filter((w) => w === 'player').length;
      return wins === 2 ? pays : wins === 1 ? 1 : 0;
    };
    const rng = new Rng(77);
    const deckOf = () => paiGowShuffle(paiGowDeck(), () => rng.next());
    // The table settles what that reading says.
    const table = new PaiGow();
    for (let n = 0; n < 100; n++) {
      const deck = deckOf();
      const hands = { player: deck.slice(0, 7), dealer: deck.slice(7, 14) };
      table.nextHands = hands;
      const bet = { id: n, stake: 10000n, status: 'open' };
      table.deal(bet, () => 0);
      let multiplier = null;
      table.act(bet, { type: 'auto_set' }, (b, won, m) => { multiplier = Number(m) / UNIT; });
      assert.equal(multiplier, returnOf(houseWay(hands.player), houseWay(hands.dealer)));
    }
    const N = 30_000;
    let sum = 0;
    let squares = 0;
    let plain = 0;
    let plainSquares = 0;
    let sweeps = 0;
    for (let n = 0; n < N; n++) {
      const deck = deckOf();
      const a = houseWay(deck.slice(0, 7));
      const b = houseWay(deck.slice(7, 14));
      const ra = returnOf(a, b);
      const rb = returnOf(b, a);
      const sweep = ra === pays || rb === pays;
      if (sweep) sweeps++;
      // A copy goes to the dealer whichever side holds the cards.
      assert.ok(ra + rb <= (sweep ? pays : 2), `${deck.slice(0, 14)} pays ${ra} and ${rb} swapped`);
      plain += ra - 1;
      plainSquares += (ra - 1) ** 2;
      const v = (ra + rb) / 2 - 1;
      sum += v;
      squares += v * v;
    }
    const mean = sum / N;
    const variance = squares / N - mean * mean;
    const se = Math.sqrt(variance / N);
    // How many deals scored one way alone would give the same standard error.
    const plainMean = plain / N;
    const equivalent = Math.round((N * (plainSquares / N - plainMean * plainMean)) / variance);
    hold({ game: 'pai_gow_poker', bet: 'hand, house way (auto_set)', pays: 'both hands 1:1 less 5%, one each push',
      rtp: 1 + mean, upper: 1 + mean + Z * se,
      method: `simulated: ${N.toLocaleString('en')} deals scored both ways (as precise as ${equivalent.toLocaleString('en')} plain deals), ` +
        `bound ${(1 + mean + Z * se).toFixed(4)} at ${Z} standard errors`,
      floor: MAIN_FLOOR });
    assert.ok(sweeps > 0);
  });

  // Held on every run by rtp-paigow.test.js, which has the time to itself; worked out again here
  // only for the printed table.
  if (process.env.RTP_TABLE === '1') {
    it("pai gow poker: the player's best setting, without the dealer's cards", () => {
      hold({ ...bestSettingRow(bestSettingReturn(PAI_GOW_SAMPLE)), floor: MAIN_FLOOR });
    });
  }
});

describe('every instant game the server plays has its return worked out', () => {
  it('covers each listed instant game by its own rows or by the plain dice draw it plays', () => {
    const games = new InstantGames({ rng: new Rng(5), feed: { add() {} } });
    // The slot machines' returns are worked out in rtp-slots.test.js, the one-shot games' in
    // rtp-oneshot.test.js.
    const covered = new Set([...rows.map((r) => r.game), ...SLOTS_SLUGS, ...Object.keys(ONE_SHOT_GAMES)]);
    const listed = new Catalogue([]).toJson().filter((g) => g.kind === 'instant' && g.enabled);
    // The rows name more games than are listed, so the list itself is held to what it must hold:
    // every one-shot game and slot machine, and the other instant games besides.
    assert.ok(listed.length > SLOTS_SLUGS.length + Object.keys(ONE_SHOT_GAMES).length);
    for (const g of listed) {
      if (covered.has(g.slug)) continue;
      const bet = games.place({ id: 1, game: { slug: g.slug }, purse: purseStub(), stake: 10000n, selection: null });
      assert.deepEqual(Object.keys(bet.outcome ?? {}).sort(), ['over', 'roll', 'target'], `${g.slug} has no row of its own`);
    }
  });
});
