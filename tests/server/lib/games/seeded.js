// A played-in past for a fresh player: settled bets spread over the last days across the games
// that are really played here, so the bet history has days, games and every settled status to
// show before the player has bet at all. The shapes follow what the engines record; the bets are
// made once per player from the server seed and the player's id, so a run is repeatable.

import { Rng } from '../rng.js';
import { formatMoney, formatMultiplier, money, multiply, multiplierUnits } from '../money.js';

const STAKES = ['10', '20', '50', '100', '200', '500'];
const WIN_MULTIPLIERS = [1.95, 2, 2.45, 3.5, 5.2, 12, 24.5];
// Minutes between two bets, going back from the moment the player is made.
const GAP_MINUTES = [4, 11, 25, 48, 95, 170];
const VOID_SHARE = 0.05;
const WIN_SHARE = 0.42;

// Per game: whether it plays in rounds, and how one pick and one result read.
const SHAPES = {
  crash: { round: true, pick: (r) => ({ autoCashOut: r.pick(['1.50', '2.00', '3.00']) }), result: (r) => ({ crashPoint: (1 + r.next() * 9).toFixed(2) }) },
  roulette: { round: true, pick: (r) => ({ type: r.pick(['red', 'black', 'odd', 'even']) }), result: (r) => ({ number: r.int(0, 36) }) },
  dragon_tiger: { round: true, pick: (r) => r.pick(['dragon', 'tiger', 'tie']), result: (r) => ({ result: r.pick(['dragon', 'tiger']) }) },
  lucky_seven: { round: true, pick: (r) => r.pick(['under', 'over', 'seven']), result: (r) => ({ total: r.int(2, 12) }) },
  andar_bahar: { round: true, pick: (r) => r.pick(['andar', 'bahar']), result: (r) => ({ result: r.pick(['andar', 'bahar']) }) },
  dice: { round: false, pick: (r) => ({ target: r.pick(['25.00', '50.00', '75.00']), over: r.coin() }), result: (r) => ({ roll: (r.next() * 100).toFixed(2) }) },
  // As a played board's row: the choice under config, and the view the Mines history reads.
  mines: { round: false, pick: (r) => { const mines = r.int(1, 5); return { config: { mines }, view: { mines, tiles: 25 } }; }, result: (r) => ({ safeSteps: r.int(0, 4) }) },
  card_finding: { round: false, pick: (r) => ({ type: r.pick(['red', 'black', 'hearts']) }), result: (r) => ({ card: r.pick(['AH', '7S', 'QD', '2C']) }) },
};

export class SeededHistory {
  /** count: bets a new player starts with (0: none). */
  constructor({ catalogue, state, options, seed = options.seed }) {
    this.catalogue = catalogue;
    this.state = state;
    this.count = options.seedHistory ?? 0;
    this.seed = seed ?? 1;
    this.byPlayer = new Map();
  }

  /** Gives the player its past once; ids come from the bet counter, so every real bet is newer. */
  seedFor(player, now = Date.now()) {
    if (this.count <= 0 || this.byPlayer.has(player.id)) return;
    const games = Object.keys(SHAPES).filter((slug) => {
      const game = this.catalogue.find(slug);
      return game && this.catalogue.isEnabled(game);
    });
    const rng = new Rng((this.seed ^ Math.imul(player.id, 0x9e3779b1)) >>> 0);
    const ids = Array.from({ length: this.count }, () => this.state.nextId('bet')).reverse();
    const entries = [];
    let at = now;
    for (const id of ids) {
      at -= rng.pick(GAP_MINUTES) * 60 * 1000 + rng.int(0, 59) * 1000;
      entries.push(this.entry(rng, id, rng.pick(games), at));
    }
    this.byPlayer.set(player.id, entries);
  }

  entry(rng, betId, slug, placedAt) {
    const shape = SHAPES[slug];
    const stake = money(rng.pick(STAKES));
    const draw = rng.next();
    const status = draw < VOID_SHARE ? 'void' : draw < VOID_SHARE + WIN_SHARE ? 'won' : 'lost';
    const multiplier = status === 'won' ? rng.pick(WIN_MULTIPLIERS) : null;
    const payout = status === 'won' ? multiply(stake, multiplierUnits(multiplier)) : status === 'void' ? stake : 0n;
    const entry = {
      betId,
      gameSlug: slug,
      stake: formatMoney(stake),
      payout: formatMoney(payout),
      multiplier: multiplier === null ? null : formatMultiplier(multiplierUnits(multiplier)),
      status,
      selection: shape.pick(rng),
      outcome: status === 'void' ? null : shape.result(rng),
      placedAt: new Date(placedAt).toISOString(),
      settledAt: new Date(placedAt + rng.int(5, 40) * 1000).toISOString(),
    };
    if (shape.round) entry.roundId = 100000 + betId;
    return entry;
  }

  /** The player's seeded bets of one game, newest first. */
  of(playerId, slug) {
    return (this.byPlayer.get(playerId) ?? []).filter((e) => e.gameSlug === slug);
  }
}
