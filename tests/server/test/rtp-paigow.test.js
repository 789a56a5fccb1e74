// Pai Gow poker's return when the player sets their own cards at best without seeing the
// dealer's: an upper estimate held under 1.0 (paigow-best.js has the method). It runs apart from
// the other returns for its time; `RTP_TABLE=1 node test/rtp-instant.test.js` prints it with them.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Rng } from '../lib/rng.js';
import { PaiGow, compareRanks, houseWay, rankBack, rankFront } from '../lib/games/paigow.js';
import { paiGowDeal } from '../public/fair/games.js';
import {
  SAMPLE, SPLITS, backRankOf, bestSettingReturn, bestSettingRow, legalSettings, rankInt, returnOf, tQuantile,
} from './paigow-best.js';

const UNIT = 10000;
const sign = (x) => (x > 0 ? 1 : x < 0 ? -1 : 0);

describe("pai gow poker: the player's best setting", () => {
  it('ranks by integer classes exactly as the server ranks and compares the cards', () => {
    const rng = new Rng(41);
    let jokers = 0;
    let previous = null;
    for (let n = 0; n < 2000; n++) {
      const cards = paiGowDeal(() => rng.next()).player;
      if (cards.includes('JK')) jokers++;
      for (const { back, front } of SPLITS) {
        const backCards = back.map((i) => cards[i]);
        const frontCards = front.map((i) => cards[i]);
        const rank = rankBack(backCards);
        assert.equal(backRankOf(backCards).value, rankInt(rank), `${backCards}`);
        const now = { back: rank, front: rankFront(frontCards) };
        if (previous) {
          for (const k of ['back', 'front']) {
            assert.equal(sign(rankInt(now[k]) - rankInt(previous[k])), sign(compareRanks(now[k], previous[k])), `${k} ${backCards} ${frontCards}`);
          }
        }
        previous = now;
      }
    }
    assert.ok(jokers > 100, `${jokers} hands with the joker`);
  });

  it("settles every split as the table does, refusing exactly the fouls it leaves out", () => {
    const table = new PaiGow();
    const rng = new Rng(43);
    const results = new Set();
    let refused = 0;
    let jokers = 0;
    // Dealt hands, then one whose best back copies the dealer's straight.
    const deals = Array.from({ length: 60 }, () => paiGowDeal(() => rng.next()));
    deals.push({ player: ['9s', 'Th', 'Jd', 'Qc', 'Ks', '2h', '3d'], dealer: ['9h', 'Td', 'Jc', 'Qs', 'Kh', '4c', '5s'] });
    for (const [n, hands] of deals.entries()) {
      if (hands.player.includes('JK') || hands.dealer.includes('JK')) jokers++;
      const legal = new Map(legalSettings(hands.player).map((s) => [s.split.front.join(), s]));
      const dealer = houseWay(hands.dealer);
      const [dealerBack, dealerFront] = [rankInt(dealer.backRank), rankInt(dealer.frontRank)];
      const play = (action) => {
        table.nextHands = hands;
        const bet = { id: n, stake: 10000n, status: 'open' };
        table.deal(bet, () => 0);
        let multiplier = null;
        table.act(bet, action, (b, won, m) => { multiplier = Number(m) / UNIT; });
        results.add(bet.view.result);
        return multiplier;
      };
      for (const { back, front } of SPLITS) {
        const mine = legal.get(front.join());
        let multiplier;
        try {
          multiplier = play({ type: 'set', back, front });
        } catch (e) {
          assert.equal(e.code, 'invalid_selection', e.message);
          assert.equal(mine, undefined, `the table refused ${front} of ${hands.player}`);
          refused++;
          continue;
        }
        assert.ok(mine, `the table took ${front} of ${hands.player}, a foul here`);
        assert.equal(multiplier, returnOf(mine.back, mine.front, dealerBack, dealerFront));
      }
      // The house way's setting is one of the legal ones, so the best can only gain on it.
      const way = houseWay(hands.player);
      const front = way.front.map((c) => hands.player.indexOf(c)).sort((a, b) => a - b);
      assert.ok(legal.has(front.join()), `the house way's ${way.front} front is legal`);
      assert.equal(play({ type: 'auto_set' }), returnOf(rankInt(way.backRank), rankInt(way.frontRank), dealerBack, dealerFront));
    }
    assert.deepEqual([...results].sort(), ['dealer_wins', 'player_wins', 'push']);
    assert.ok(refused > 0 && jokers > 0, `${refused} fouls refused, ${jokers} deals with the joker`);
  });

  it("takes Student's t quantiles from its density", () => {
    // Two-sided 95 % with 10 degrees of freedom and 99.9 % with 9, as printed in t tables.
    assert.ok(Math.abs(tQuantile(0.025, 10) - 2.228) < 0.001);
    assert.ok(Math.abs(tQuantile(0.0005, 9) - 4.781) < 0.001);
  });

  it('returns under 1.0 at its upper estimate, set at best without the dealer\'s cards', () => {
    let hands = 0;
    const r = bestSettingReturn({
      ...SAMPLE,
      onHand: (h) => {
        hands++;
        assert.ok(h.best >= h.way, `${h.cards}: the best setting ${h.best} under the house way's ${h.way}`);
      },
    });
    assert.equal(hands, SAMPLE.groups * SAMPLE.size);
    assert.ok(r.fewestDealers >= 150, `a hand met only ${r.fewestDealers} dealers`);
    assert.ok(r.gain > 0, 'setting at best gains on the house way');
    const row = bestSettingRow(r);
    assert.ok(row.upper < 1, `${row.bet}: ${row.method}`);
    assert.ok(row.rtp >= 0.9, `${row.bet}: returns ${row.rtp}, under 0.9`);
  });
});
