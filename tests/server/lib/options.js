// Command-line and environment options. Every option "--some-name value" can also be given as
// the environment variable ZORVAN_SOME_NAME; the command line wins.

import { FULL_FLIGHT_MS } from '../public/fair/crash.js';

const OPTION_TABLE = {
  host: { type: 'string', default: '127.0.0.1', help: 'interface to listen on' },
  port: { type: 'int', default: 3000, help: 'TCP port; 0 picks a free one' },
  accessTtlMs: { type: 'int', default: 15 * 60 * 1000, help: 'access-token lifetime (rounded up to whole seconds)' },
  refreshTtlMs: { type: 'int', default: 30 * 24 * 3600 * 1000, help: 'refresh-token lifetime' },
  pingIntervalMs: { type: 'int', default: 25000, help: 'Engine.IO ping interval' },
  pingTimeoutMs: { type: 'int', default: 20000, help: 'Engine.IO ping time-out' },
  phaseMs: { type: 'int', default: 0, help: 'length of the four round phases that are not given one by one (0: their defaults)' },
  openMs: { type: 'int', default: 6000, help: 'round phase "open" (bets taken)' },
  lockedMs: { type: 'int', default: 4000, help: 'round phase "locked" (the crash flight)' },
  drawnMs: { type: 'int', default: 1000, help: 'round phase "drawn"' },
  settledMs: { type: 'int', default: 2000, help: 'round phase "settled", until the next round opens' },
  dealCutMs: { type: 'int', default: 2000, help: 'Andar Bahar stays drawn this long for the joker, plus --deal-card-ms per dealt card (0 under --phase-ms)' },
  wheelLandMs: { type: 'int', default: 3000, help: 'Spin Wheel, Car Roulette and Animal Roulette stay drawn at least this long while the wheel lands (0 under --phase-ms)' },
  kenoCallMs: { type: 'int', default: 4000, help: 'keno stays drawn at least this long while the client calls its twenty balls (0 under --phase-ms)' },
  raceFinishMs: { type: 'int', default: 6000, help: 'horse and greyhound racing stay drawn this long while the client runs the field home (0 under --phase-ms)' },
  matchReplayMs: { type: 'int', default: 12000, help: 'the virtual sports rest this long after a settlement while the client replays the match, before the next one opens (0 under --phase-ms)' },
  dealCardMs: { type: 'int', default: 75, help: 'Andar Bahar\'s drawn phase per dealt card (0 under --phase-ms)' },
  baccaratBeatMs: { type: 'int', default: 800, help: 'baccarat stays drawn four of these for the first four cards, plus one and --baccarat-squeeze-ms per third card (0 under --phase-ms)' },
  baccaratSqueezeMs: { type: 'int', default: 450, help: 'baccarat\'s drawn phase per squeezed third card, besides its beat (0 under --phase-ms)' },
  // By default long enough for the curve to reach the cap, so every drawn point up to it flies.
  crashFlightMs: { type: 'int', default: FULL_FLIGHT_MS, help: 'longest crash flight: a drawn point the curve would pass later is cut to what it shows then, and every bet still riding is cashed out there (follows --phase-ms)' },
  crashBots: { type: 'int', default: 4, help: 'bots that bet and cash out in each crash round (0: none)' },
  cardBots: { type: 'int', default: 4, help: 'bots that bet in each card-game round (0: none)' },
  feedBotMs: { type: 'int', default: 9000, help: 'a bot wins in the lobby wins feed this often (0: never)' },
  roundSlugs: { type: 'list', default: ['crash', 'dragon_tiger', 'lucky_seven', 'andar_bahar', 'dediver_odave', 'roulette_eu', 'roulette_volt', 'baccarat',
    'crazy_time', 'neon_time', 'dream_catcher', 'color_prediction', 'sic_bo', 'seven_up_down', 'lottery',
    'crypto_prediction', 'spin_wheel', 'car_roulette', 'keno', 'animal_roulette', 'horse_racing', 'dog_racing',
    'virtual_cricket', 'virtual_kabaddi', 'virtual_football'],
    help: 'shared-round games that run timed rounds' },
  testGames: { type: 'bool', default: false, help: 'list and play the test-only games (roulette, dice, old_slots), which no lobby shows' },
  tableHoldMs: { type: 'int', default: 2000, help: 'seated table wait before bots fill it' },
  botTurnMs: { type: 'int', default: 500, help: 'delay before a bot plays its turn' },
  turnMs: { type: 'int', default: 15000, help: 'turn deadline of a seated player' },
  spawnMs: { type: 'int', default: 1000, help: 'arena target spawn interval' },
  shotCooldownMs: { type: 'int', default: 100, help: 'arena cooldown between two shots' },
  seed: { type: 'int', default: null, help: 'fixes every seed (round chains, bots, feed, seeded history) so a run repeats; for tests only (none: drawn from node:crypto at start)' },
  stateFile: { type: 'string', default: '', help: 'persist players, wallets and refresh tokens here' },
  // A guest may watch the public rounds, as any casino's lobby shows them; personal events still
  // need a token. An empty list (--guest-namespaces '') admits guests nowhere.
  guestNamespaces: { type: 'list', default: ['/rt'], help: 'namespaces that admit guests (no token)' },
  demoIdleMs: { type: 'int', default: 60 * 60 * 1000, help: 'a demo session unused this long expires (demo_session_expired)' },
  demoSessionLimit: { type: 'int', default: 30, help: 'demo sessions one address may open per window before demo_rate_limited (0: no limit)' },
  demoSessionWindowMs: { type: 'int', default: 60 * 1000, help: 'the window of --demo-session-limit' },
  ladderActionTimeoutMs: { type: 'int', default: 300000, help: 'an open Mines, Rickshaw Run, Pump or Dragon Tower bet left without a move this long is closed at its next read or step' },
  seedHistory: { type: 'int', default: 0, help: 'settled bets a new player starts with, spread over the last days (0: none)' },
  startBalance: { type: 'string', default: '1000.0000', help: 'balance of a new player' },
  verbose: { type: 'bool', default: false, help: 'log every request to stderr' },
  updateManifest: { type: 'string', default: 'current', help: 'the build /app/version.json publishes: current, optional (newer) or mandatory (newer, required)' },
  bench: { type: 'bool', default: false, help: 'benchmark-only "/rt" calls bench.burst and bench.echo' },
};

function camelToKebab(name) {
  return name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
}

function camelToEnv(name) {
  return 'ZORVAN_' + name.replace(/[A-Z]/g, (c) => '_' + c).toUpperCase();
}

function convert(option, name, raw) {
  switch (option.type) {
    case 'int': {
      const n = Number(raw);
      if (!Number.isInteger(n) || n < 0) throw new Error(`--${camelToKebab(name)} needs a whole number >= 0, got "${raw}"`);
      return n;
    }
    case 'bool':
      return raw === true || raw === '' || raw === '1' || raw === 'true' || raw === 'yes';
    case 'list':
      return String(raw).split(',').map((s) => s.trim()).filter(Boolean);
    default:
      return String(raw);
  }
}

export function usage() {
  const lines = ['usage: node server.js [options]', ''];
  for (const [name, option] of Object.entries(OPTION_TABLE)) {
    const def = Array.isArray(option.default) ? option.default.join(',') : String(option.default ?? '');
    lines.push(`  --${camelToKebab(name).padEnd(20)} ${option.help} (default ${def || 'none'}; env ${camelToEnv(name)})`);
  }
  return lines.join('\n');
}

const PHASES = ['openMs', 'lockedMs', 'drawnMs', 'settledMs', 'crashFlightMs'];
const UPDATE_MANIFESTS = ['current', 'optional', 'mandatory'];

export function parseOptions(argv = [], env = {}) {
  const out = {};
  const explicit = new Set();
  for (const [name, option] of Object.entries(OPTION_TABLE)) {
    const envValue = env[camelToEnv(name)];
    out[name] = envValue === undefined ? option.default : convert(option, name, envValue);
    if (envValue !== undefined) explicit.add(name);
  }
  // The conventional PORT is honoured too, below the prefixed name.
  if (env.PORT !== undefined && env.ZORVAN_PORT === undefined) out.port = convert(OPTION_TABLE.port, 'port', env.PORT);
  const byFlag = new Map(Object.keys(OPTION_TABLE).map((n) => [camelToKebab(n), n]));
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '--help' || arg === '-h') { out.help = true; continue; }
    if (!arg.startsWith('--')) throw new Error(`unexpected argument "${arg}"`);
    let flag = arg.slice(2);
    let value;
    const eq = flag.indexOf('=');
    if (eq >= 0) { value = flag.slice(eq + 1); flag = flag.slice(0, eq); }
    const name = byFlag.get(flag);
    if (!name) throw new Error(`unknown option --${flag}`);
    const option = OPTION_TABLE[name];
    if (value === undefined) {
      if (option.type === 'bool') value = true;
      else if (i + 1 < argv.length) value = argv[++i];
      else throw new Error(`--${flag} needs a value`);
    }
    out[name] = convert(option, name, value);
    explicit.add(name);
  }
  if (!UPDATE_MANIFESTS.includes(out.updateManifest)) {
    throw new Error(`--update-manifest needs one of ${UPDATE_MANIFESTS.join(', ')}, got "${out.updateManifest}"`);
  }
  // The test world runs its test-only round game beside the others unless told which to run.
  if (out.testGames && !explicit.has('roundSlugs')) out.roundSlugs = ['crash', 'roulette', ...out.roundSlugs.slice(1)];
  if (out.phaseMs > 0) {
    for (const phase of PHASES) if (!explicit.has(phase)) out[phase] = out.phaseMs;
    // Quick rounds deal at once unless a pace is asked for.
    for (const pace of ['dealCutMs', 'dealCardMs', 'kenoCallMs', 'raceFinishMs', 'matchReplayMs', 'wheelLandMs', 'baccaratBeatMs', 'baccaratSqueezeMs']) if (!explicit.has(pace)) out[pace] = 0;
  }
  return out;
}
