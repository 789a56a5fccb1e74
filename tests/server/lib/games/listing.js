// Every game the client can open, as the lobby lists it. The entries in catalogue.js that the
// server plays in full take precedence; the others here are listed with kinds, limits and lobby
// flags so that every rail, chip and tile has something real to show. A round game the server
// does not run (not in --round-slugs) is listed closed; an instant one plays a plain dice draw.
//
// Flags: `isNew` and `hot` mirror the lobby screen's own NEW and HOT lists, `live` marks shared
// rounds and `demoable` the games demo play takes (enabled, instant or a card table); `art`
// names the tile art.

// Games only tests play (catalogue.js): a real lobby never lists them, so they exist only under
// --test-games.
export const TEST_ONLY_SLUGS = new Set(['roulette', 'dice', 'old_slots']);

const S = (min, max) => ({ minStake: min, maxStake: max });
const LOW = S('1.0000', '5000.0000');
const TINY = S('0.1000', '1000.0000');
const TABLE = S('10.0000', '10000.0000');
const SLOTS = S('10.0000', '5000.0000');

// slug, kind, display name, limits, flags.
const LISTED = [
  ['crash', 'round', 'Crash', S('1.0000', '10000.0000'), { hot: true }],
  ['mines', 'instant', 'Mines', TINY, { hot: true }],
  ['andar_bahar', 'round', 'Andar Bahar', LOW, { hot: true }],
  ['dragon_tiger', 'round', 'Dragon Tiger', LOW, {}],
  ['seven_up_down', 'round', '7 Up Down', LOW, {}],
  ['color_prediction', 'round', 'Colour Prediction', TINY, {}],
  ['limbo', 'instant', 'Limbo', TINY, {}],
  ['plinko', 'instant', 'Plinko', TINY, {}],
  ['hilo', 'instant', 'Hi-Lo', TINY, {}],
  ['dragon_tower', 'instant', 'Dragon Tower', TINY, {}],
  ['blackjack', 'instant', 'Blackjack', TABLE, {}],
  ['roulette_eu', 'round', 'European Roulette', LOW, {}],
  ['baccarat', 'round', 'Baccarat', TABLE, {}],
  ['teen_patti_dealer', 'instant', 'Teen Patti', LOW, { hot: true }],
  ['keno', 'round', 'Keno', TINY, {}],
  ['spin_wheel', 'round', 'Spin Wheel', TINY, {}],
  ['car_roulette', 'round', 'Car Roulette', LOW, {}],
  ['animal_roulette', 'round', 'Animal Roulette', LOW, {}],
  ['ludo', 'seated', 'Ludo', S('20.0000', '500.0000'), { hot: true }],
  ['rummy', 'seated', 'Rummy', S('10.0000', '100.0000'), {}],
  ['head_tail', 'instant', 'Heads or Tails', TINY, {}],
  ['rps', 'instant', 'Rock Paper Scissors', TINY, {}],
  ['casino_dice', 'instant', 'Casino Dice', TINY, {}],
  ['dice_rolling', 'instant', 'Dice Rolling', TINY, {}],
  ['number_guess', 'instant', 'Number Guess', TINY, {}],
  ['cases', 'instant', 'Cases', TINY, {}],
  ['diamonds', 'instant', 'Diamonds', TINY, {}],
  ['card_finding', 'instant', 'Find the Card', TINY, {}],
  ['pool_number', 'instant', 'Pool Number', TINY, {}],
  ['jhandi_munda', 'instant', 'Jhandi Munda', LOW, {}],
  ['pump', 'instant', 'Pump', TINY, {}],
  ['crazy_time', 'round', 'Crazy Time', LOW, { isNew: true }],
  ['dream_catcher', 'round', 'Dream Catcher', LOW, { isNew: true }],
  ['lottery', 'round', 'Lottery', TINY, {}],
  ['horse_racing', 'round', 'Horse Racing', LOW, {}],
  ['virtual_cricket', 'round', 'Virtual Cricket', LOW, {}],
  ['crypto_prediction', 'round', 'Crypto Prediction', TINY, {}],
  ['jackpot_3patti', 'instant', 'Jackpot 3 Patti', LOW, { isNew: true }],
  ['slots_lantern', 'instant', 'Lantern Slots', SLOTS, {}],
  ['video_poker_jb', 'instant', 'Jacks or Better', LOW, { isNew: true }],
  ['pai_gow_poker', 'instant', 'Pai Gow Poker', TABLE, { isNew: true }],
  ['fish_shooting', 'arena', 'Fish Shooting', S('50.0000', '500.0000'), {}],
  ['sic_bo', 'round', 'Sic Bo', LOW, {}],
  ['dediver_odave', 'round', 'Dediver Odave', LOW, {}],
  ['lucky_seven', 'round', 'Lucky Seven', LOW, {}],
  ['rickshaw_run', 'instant', 'Rickshaw Run', TINY, {}],
  ['slots_volt77', 'instant', 'Volt 77', SLOTS, {}],
  ['slots_fruit_bazaar', 'instant', 'Fruit Bazaar', SLOTS, {}],
  ['slots_gems', 'instant', 'Gem Slots', SLOTS, {}],
  ['slots_cricket', 'instant', 'Cricket Slots', SLOTS, {}],
  ['slots_diwali', 'instant', 'Diwali Slots', SLOTS, {}],
  ['roulette_volt', 'round', 'Volt Roulette', LOW, {}],
  ['neon_time', 'round', 'Neon Time', LOW, {}],
  ['virtual_football', 'round', 'Virtual Football', LOW, {}],
  ['dog_racing', 'round', 'Dog Racing', LOW, {}],
  ['virtual_kabaddi', 'round', 'Virtual Kabaddi', LOW, {}],
];

export const LISTED_GAMES = LISTED.map(([slug, kind, displayName, limits, flags]) => ({
  slug,
  kind,
  displayName,
  ...limits,
  isNew: Boolean(flags.isNew),
  hot: Boolean(flags.hot),
  art: slug,
}));
