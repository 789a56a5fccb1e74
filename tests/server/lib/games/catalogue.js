import { LISTED_GAMES, TEST_ONLY_SLUGS } from './listing.js';

// The game catalogue. Kinds: "round" (timed shared rounds on "/rt"), "instant" (one REST bet,
// possibly stepwise), "seated" ("/seats" tables) and "arena" ("/arena").

import { prices as luckySevenPrices } from './luckyseven.js';
import { prices as crazyTimePrices } from './crazytime.js';
import { prices as neonTimePrices } from './neontime.js';
import { prices as dreamCatcherPrices } from './dreamcatcher.js';
import { prices as colorPredictionPrices } from './colorprediction.js';
import { prices as cryptoPredictionPrices } from './cryptoprediction.js';
import { prices as jhandiMundaPrices } from './jhandimunda.js';
import { PAYS as andarBaharPays } from './andarbahar.js';
import { PAYS as baccaratPays } from './baccarat.js';
import { PAYS as rouletteEuPays } from './rouletteeu.js';
import { PAYS as rouletteVoltPays } from './roulettevolt.js';
import { pricesOf } from './roulettebets.js';
import { prices as casinoDicePrices } from './casinodice.js';
import { prices as headTailPrices } from './headtail.js';
import { takesDemo } from './rounds.js';
import { diceMultiplierUnits } from './dice.js';
import { prices as diceRollingPrices } from './dicerolling.js';
import { SLOTS_SLUGS, slotsPrices } from './slots.js';
import { prices as sevenUpDownPrices } from './sevenupdown.js';
import { prices as animalRoulettePrices } from './animalroulette.js';
import { prices as sicBoPrices } from './sicbo.js';
import { prices as spinWheelPrices } from './spinwheel.js';
import { prices as carRoulettePrices } from './carroulette.js';
import { prices as kenoPrices } from './keno.js';
import { prices as horseRacingPrices } from './horseracing.js';
import { prices as dogRacingPrices } from './dogracing.js';
import { prices as cricketPrices } from './cricket.js';
import { prices as kabaddiPrices } from './kabaddi.js';
import { prices as footballPrices } from './football.js';
import { formatMultiplier } from '../money.js';
import { LadderGame, MIN_STAKE } from './ladder.js';
import { MINES_RULES, MAX_STAKE as MINES_MAX_STAKE } from './mines.js';
import { RICKSHAW_RULES } from './rickshaw.js';
import { PUMP_RULES } from './pump.js';
import { DRAGON_TOWER_RULES, MAX_STAKES as DRAGON_TOWER_MAX_STAKES } from './dragontower.js';
import { ONE_SHOT_GAMES } from './instant.js';
import { prices as plinkoPrices } from './plinko.js';
import { MAX_STAKES as RICKSHAW_MAX_STAKES } from './rickshaw.js';
import { MAX_STAKES as PUMP_MAX_STAKES } from './pump.js';

export const SEATED_LEVELS = {
  rummy: [
    { level: 'low', buyIn: '10.0000', currency: 'INR', seats: 2, minSeats: 2, rakeBps: 1000, enabled: true, variantNote: 'Points rummy' },
    { level: 'high', buyIn: '100.0000', currency: 'INR', seats: 2, minSeats: 2, rakeBps: 1000, enabled: true },
  ],
  ludo: [
    { level: 'low', buyIn: '20.0000', currency: 'INR', seats: 4, minSeats: 2, rakeBps: 1000, enabled: true },
    { level: 'closed', buyIn: '500.0000', currency: 'INR', seats: 4, minSeats: 2, rakeBps: 1000, enabled: false },
  ],
};

export const ARENA_LEVELS = [
  { level: 'low', buyIn: '50.0000', bulletCost: '0.1000', maxPower: 10, edgeBps: 300, currency: 'INR', seats: 4, maxPayout: '500.0000', enabled: true },
  { level: 'high', buyIn: '500.0000', bulletCost: '1.0000', maxPower: 10, edgeBps: 300, currency: 'INR', seats: 4, maxPayout: '5000.0000', enabled: true },
];

// The ladder games publish one ladder per mine count or difficulty; their rows' bounds span
// every choice (each choice refuses a stake above its own ceiling).
const LADDERS = new Map([MINES_RULES, RICKSHAW_RULES, PUMP_RULES, DRAGON_TOWER_RULES].map((r) => [r.slug, new LadderGame(r)]));
// The one-shot games publish their modules' own prices.
const ONE_SHOTS = new Map(Object.entries(ONE_SHOT_GAMES).map(([slug, Make]) => [slug, new Make()]));
const highest = (stakes) => Object.values(stakes).reduce((a, b) => (Number(a) >= Number(b) ? a : b));

// The dearest dice prices: over the top target and under the bottom one.
const DICE_TOP = formatMultiplier(diceMultiplierUnits(98, true));
const DICE_BOTTOM = formatMultiplier(diceMultiplierUnits(2, false));

const GAMES = [
  { slug: 'crash', kind: 'round', displayName: 'Crash', minStake: '1.0000', maxStake: '10000.0000' },
  { slug: 'roulette', kind: 'round', displayName: 'Roulette', minStake: '1.0000', maxStake: '5000.0000' },
  { slug: 'dragon_tiger', kind: 'round', displayName: 'Dragon Tiger', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'lucky_seven', kind: 'round', displayName: 'Lucky Seven', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'andar_bahar', kind: 'round', displayName: 'Andar Bahar', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'dediver_odave', kind: 'round', displayName: 'Dediver Odave', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'roulette_eu', kind: 'round', displayName: 'European Roulette', minStake: '1.0000', maxStake: '5000.0000' },
  { slug: 'roulette_volt', kind: 'round', displayName: 'Volt Roulette', minStake: '1.0000', maxStake: '5000.0000' },
  { slug: 'baccarat', kind: 'round', displayName: 'Baccarat', minStake: '20.0000', maxStake: '10000.0000' },
  { slug: 'crazy_time', kind: 'round', displayName: 'Crazy Time', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'neon_time', kind: 'round', displayName: 'Neon Time', minStake: '10.0000', maxStake: '5000.0000' },
  // The 20 and the 40 take less a bet (lib/games/dreamcatcher.js).
  { slug: 'dream_catcher', kind: 'round', displayName: 'Dream Catcher', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'color_prediction', kind: 'round', displayName: 'Colour Prediction', minStake: '10.0000', maxStake: '10000.0000' },
  { slug: 'seven_up_down', kind: 'round', displayName: '7 Up Down', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'sic_bo', kind: 'round', displayName: 'Sic Bo', minStake: '10.0000', maxStake: '50000.0000' },
  // A ticket's best prize is capped too (lib/games/lottery.js).
  { slug: 'lottery', kind: 'round', displayName: 'Lottery', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'crypto_prediction', kind: 'round', displayName: 'Crypto Prediction', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'spin_wheel', kind: 'round', displayName: 'Spin Wheel', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'car_roulette', kind: 'round', displayName: 'Car Roulette', minStake: '10.0000', maxStake: '5000.0000' },
  // Each pick count takes less (lib/games/keno.js): the 1-spot's cap is the game's.
  { slug: 'keno', kind: 'round', displayName: 'Keno', minStake: '10.0000', maxStake: '50000.0000' },
  { slug: 'animal_roulette', kind: 'round', displayName: 'Animal Roulette', minStake: '10.0000', maxStake: '5000.0000' },
  // The race cards' own floor is 10, so the round announces what their stake rails start from.
  { slug: 'horse_racing', kind: 'round', displayName: 'Horse Racing', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'dog_racing', kind: 'round', displayName: 'Dog Racing', minStake: '10.0000', maxStake: '5000.0000' },
  // The sports' stake rails start from 10 too; a football bet may also meet the cap on one
  // player's return on a match (lib/games/virtual.js), the same for all three.
  { slug: 'virtual_cricket', kind: 'round', displayName: 'Virtual Cricket', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'virtual_kabaddi', kind: 'round', displayName: 'Virtual Kabaddi', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'virtual_football', kind: 'round', displayName: 'Virtual Football', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'dice', kind: 'instant', displayName: 'Dice', minStake: '0.1000', maxStake: '1000.0000' },
  { slug: 'mines', kind: 'instant', displayName: 'Mines', minStake: MIN_STAKE, maxStake: MINES_MAX_STAKE, stepwise: true },
  { slug: 'rickshaw_run', kind: 'instant', displayName: 'Rickshaw Run', minStake: MIN_STAKE, maxStake: highest(RICKSHAW_MAX_STAKES), stepwise: true },
  { slug: 'pump', kind: 'instant', displayName: 'Pump', minStake: MIN_STAKE, maxStake: highest(PUMP_MAX_STAKES), stepwise: true },
  { slug: 'dragon_tower', kind: 'instant', displayName: 'Dragon Tower', minStake: MIN_STAKE, maxStake: highest(DRAGON_TOWER_MAX_STAKES), stepwise: true },
  { slug: 'teen_patti_dealer', kind: 'instant', displayName: 'Teen Patti', minStake: '20.0000', maxStake: '10000.0000' },
  { slug: 'jackpot_3patti', kind: 'instant', displayName: 'Jackpot 3 Patti', minStake: '10.0000', maxStake: '5000.0000' },
  { slug: 'card_finding', kind: 'instant', displayName: 'Card Finding', minStake: '10.0000', maxStake: '10000.0000' },
  // `tableStakes`: a stake outside the row's bounds is a stake_out_of_range naming them.
  { slug: 'casino_dice', kind: 'instant', displayName: 'Casino Dice', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  { slug: 'head_tail', kind: 'instant', displayName: 'Heads or Tails', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  { slug: 'hilo', kind: 'instant', displayName: 'Hi-Lo', minStake: '10.0000', maxStake: '10000.0000' },
  { slug: 'pai_gow_poker', kind: 'instant', displayName: 'Pai Gow Poker', minStake: '50.0000', maxStake: '10000.0000' },
  { slug: 'jhandi_munda', kind: 'instant', displayName: 'Jhandi Munda', minStake: '10.0000', maxStake: '5000.0000', tableStakes: true },
  { slug: 'dice_rolling', kind: 'instant', displayName: 'Dice Rolling', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  { slug: 'slots_lantern', kind: 'instant', displayName: 'Lantern Slots', minStake: '10.0000', maxStake: '5000.0000', tableStakes: true },
  { slug: 'slots_volt77', kind: 'instant', displayName: 'Volt 77', minStake: '10.0000', maxStake: '5000.0000', tableStakes: true },
  { slug: 'slots_fruit_bazaar', kind: 'instant', displayName: 'Fruit Bazaar', minStake: '10.0000', maxStake: '5000.0000', tableStakes: true },
  { slug: 'slots_gems', kind: 'instant', displayName: 'Gem Slots', minStake: '10.0000', maxStake: '5000.0000', tableStakes: true },
  { slug: 'slots_cricket', kind: 'instant', displayName: 'Cricket Slots', minStake: '10.0000', maxStake: '5000.0000', tableStakes: true },
  { slug: 'slots_diwali', kind: 'instant', displayName: 'Diwali Slots', minStake: '10.0000', maxStake: '5000.0000', tableStakes: true },
  // The one-shot games floor at the screens' own 10.0000; a bet that could win past the win cap
  // (instant.js MAX_PAYOUT) is refused whatever its stake. `extra.prices` is sent in the row.
  { slug: 'rps', kind: 'instant', displayName: 'Rock Paper Scissors', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  { slug: 'pool_number', kind: 'instant', displayName: 'Pool Number', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  // Plinko's screen reads every board's buckets from its catalogue row.
  { slug: 'plinko', kind: 'instant', displayName: 'Plinko', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true,
    extra: { prices: { published: true, selections: plinkoPrices() } } },
  { slug: 'number_guess', kind: 'instant', displayName: 'Number Guess', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  { slug: 'limbo', kind: 'instant', displayName: 'Limbo', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  { slug: 'diamonds', kind: 'instant', displayName: 'Diamonds', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  { slug: 'cases', kind: 'instant', displayName: 'Cases', minStake: '10.0000', maxStake: '10000.0000', tableStakes: true },
  // `practice`: demo play seats it at practice tables (lib/routes/demoseated.js).
  { slug: 'rummy', kind: 'seated', displayName: 'Rummy', minStake: '10.0000', maxStake: '100.0000', levels: SEATED_LEVELS.rummy, practice: true },
  { slug: 'ludo', kind: 'seated', displayName: 'Ludo', minStake: '20.0000', maxStake: '500.0000', levels: SEATED_LEVELS.ludo },
  { slug: 'fish_shooting', kind: 'arena', displayName: 'Fish Shooting', minStake: '50.0000', maxStake: '500.0000', levels: ARENA_LEVELS },
  { slug: 'old_slots', kind: 'instant', displayName: 'Old Slots', minStake: '1.0000', maxStake: '100.0000', enabled: false },
];

export class Catalogue {
  constructor(roundSlugs, { testGames = false } = {}) {
    this.roundSlugs = new Set(roundSlugs);
    // The games played in full first, then every other listed game in the lobby's order.
    const full = new Set(GAMES.map((g) => g.slug));
    const listed = new Map(LISTED_GAMES.map((g) => [g.slug, g]));
    this.games = [
      ...GAMES.filter((g) => testGames || !TEST_ONLY_SLUGS.has(g.slug)).map((g) => ({ enabled: true, ...(listed.get(g.slug) ?? {}), ...g })),
      ...LISTED_GAMES.filter((g) => !full.has(g.slug)).map((g) => ({ enabled: true, ...g })),
    ];
  }

  find(slug) {
    return this.games.find((g) => g.slug === slug) ?? null;
  }

  /** Round games run only when their slug is configured; the others stay listed but closed. */
  isEnabled(game) {
    return game.enabled && (game.kind !== 'round' || this.roundSlugs.has(game.slug));
  }

  toJson() {
    return this.games.map((g) => {
      const entry = {
        slug: g.slug,
        kind: g.kind,
        displayName: g.displayName,
        enabled: this.isEnabled(g),
        minStake: g.minStake,
        maxStake: g.maxStake,
      };
      if (g.levels) entry.levels = g.levels;
      if (g.extra?.prices && typeof g.extra.prices === 'object') entry.prices = g.extra.prices;
      // The lobby's flags and art key; games only this server knows carry none.
      if ('art' in g) {
        Object.assign(entry, {
          isNew: g.isNew,
          hot: g.hot,
          live: g.kind === 'round',
          demoable: entry.enabled && (g.kind === 'instant' || takesDemo(g.slug) || g.practice === true),
          art: g.art,
        });
      }
      return entry;
    });
  }

  pricesFor(game) {
    const selections = {
      crash: [{ label: 'cashout', maxMultiplier: '1000.0000', outcomes: [{ key: 'cashout', multiplier: '1000.0000' }] }],
      roulette: [
        { label: 'red', maxMultiplier: '2.0000', outcomes: [{ key: 'red', multiplier: '2.0000' }] },
        { label: 'black', maxMultiplier: '2.0000', outcomes: [{ key: 'black', multiplier: '2.0000' }] },
        { label: 'number', maxMultiplier: '36.0000', outcomes: [{ key: 'straight', multiplier: '36.0000' }] },
      ],
      dice: [{ label: 'over', maxMultiplier: DICE_TOP, outcomes: [{ key: 'over', multiplier: DICE_TOP }] },
        { label: 'under', maxMultiplier: DICE_BOTTOM, outcomes: [{ key: 'under', multiplier: DICE_BOTTOM }] }],
      lucky_seven: luckySevenPrices(),
      head_tail: headTailPrices(),
      andar_bahar: pricesOf(andarBaharPays),
      roulette_eu: pricesOf(rouletteEuPays),
      // A struck pocket's straight pays its level times this.
      roulette_volt: pricesOf(rouletteVoltPays),
      baccarat: pricesOf(baccaratPays),
      crazy_time: crazyTimePrices(),
      neon_time: neonTimePrices(),
      dream_catcher: dreamCatcherPrices(),
      color_prediction: colorPredictionPrices(),
      crypto_prediction: cryptoPredictionPrices(),
      casino_dice: casinoDicePrices(),
      jhandi_munda: jhandiMundaPrices(),
      dice_rolling: diceRollingPrices(),
      seven_up_down: sevenUpDownPrices(),
      sic_bo: sicBoPrices(),
      spin_wheel: spinWheelPrices(),
      car_roulette: carRoulettePrices(),
      keno: kenoPrices(),
      animal_roulette: animalRoulettePrices(),
      horse_racing: horseRacingPrices(),
      dog_racing: dogRacingPrices(),
      // Only the sports publish each selection's win chance, which their boards print.
      virtual_cricket: cricketPrices(),
      virtual_kabaddi: kabaddiPrices(),
      virtual_football: footballPrices(),
    }[game.slug] ?? ONE_SHOTS.get(game.slug)?.prices() ?? LADDERS.get(game.slug)?.prices() ?? (SLOTS_SLUGS.includes(game.slug) ? slotsPrices(game.slug) : undefined);
    return { published: Boolean(selections), selections: selections ?? [] };
  }
}
