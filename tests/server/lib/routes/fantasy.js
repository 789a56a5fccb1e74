// Fantasy cricket: rules, fixtures with contests, entries (paid from the wallet), standings.

import { ApiError, notFound, validationError } from '../errors.js';
import { Auth, reply } from '../http/router.js';
import { formatMoney, money } from '../money.js';
import { DEFAULT_CURRENCY } from '../state.js';
import { readId } from '../games/stakes.js';

const PICKS_PER_ENTRY = 5;
const MAX_FROM_ONE_TEAM = 3;
const HOUR_MS = 3600 * 1000;
const ROLES = ['bat', 'bowl', 'all', 'wk'];

const iso = (ms) => new Date(ms).toISOString();

function team(slug, name) {
  return {
    slug,
    name,
    players: Array.from({ length: 6 }, (_, i) => ({ id: `${slug}_${i + 1}`, name: `${name} ${i + 1}`, role: ROLES[i % ROLES.length] })),
  };
}

export function registerFantasy(router, app) {
  const { state } = app;
  const now = Date.now();
  const teams = [team('mum', 'Mumbai'), team('che', 'Chennai'), team('kol', 'Kolkata'), team('del', 'Delhi')];
  const fixtures = [
    { id: 1, homeTeam: 'mum', awayTeam: 'che', homeName: 'Mumbai', awayName: 'Chennai', startsAt: iso(now + 2 * HOUR_MS), state: 'scheduled', algo: 'sha256-sim', seedHash: 'a'.repeat(64), completesAt: iso(now + 5 * HOUR_MS) },
    { id: 2, homeTeam: 'kol', awayTeam: 'del', homeName: 'Kolkata', awayName: 'Delhi', startsAt: iso(now - 5 * HOUR_MS), state: 'completed', algo: 'sha256-sim', seedHash: 'b'.repeat(64), completesAt: iso(now - 2 * HOUR_MS), serverSeed: 'c'.repeat(64), scorecard: { innings: [{ battingTeam: 'kol', bowlingTeam: 'del', runs: 168, wickets: 6, balls: [] }, { battingTeam: 'del', bowlingTeam: 'kol', runs: 150, wickets: 9, balls: [] }] } },
  ];
  const contests = [
    { id: 1, fixtureId: 1, name: 'Mega contest', currency: DEFAULT_CURRENCY, entryFee: '10.0000', maxEntries: 100, maxPerUser: 2, minEntries: 2, rakeBps: 1000, prizeLadderBps: [5000, 3000, 2000], state: 'open', entriesCount: 0, pool: '0.0000', rake: '0.0000', prizeTotal: '0.0000', settledAt: null },
    { id: 2, fixtureId: 2, name: 'Final', currency: DEFAULT_CURRENCY, entryFee: '10.0000', maxEntries: 50, maxPerUser: 1, minEntries: 2, rakeBps: 1000, prizeLadderBps: [10000], state: 'settled', entriesCount: 12, pool: '120.0000', rake: '12.0000', prizeTotal: '108.0000', settledAt: iso(now - HOUR_MS) },
  ];
  const entries = [];
  const teamOfPlayer = new Map(teams.flatMap((t) => t.players.map((p) => [p.id, t.slug])));

  const bundle = (f) => ({ fixture: f, contests: contests.filter((c) => c.fixtureId === f.id) });
  const entryJson = (e) => {
    const c = contests.find((x) => x.id === e.contestId);
    return { ...e, contestName: c.name, fixtureId: c.fixtureId, contestState: c.state };
  };

  router.get('/fantasy/meta', Auth.None, () => ({
    algo: 'sha256-sim',
    picksRule: { picksPerEntry: PICKS_PER_ENTRY, maxFromOneTeam: MAX_FROM_ONE_TEAM, captainMultiplier: 2, bowlCapableRoles: ['bowl', 'all'] },
    teams,
    format: { oversPerInnings: 20, ballsPerOver: 6 },
    scoring: { run: 1, fourBonus: 1, sixBonus: 2, quarterCenturyRuns: 25, quarterCenturyBonus: 4, duck: -2, wicket: 20, maidenOver: 8 },
  }));

  router.get('/fantasy/fixtures', Auth.None, () => ({
    upcoming: fixtures.filter((f) => f.state === 'scheduled').map(bundle),
    recent: fixtures.filter((f) => f.state !== 'scheduled').map(bundle),
  }));

  router.get('/fantasy/fixtures/:id', Auth.None, ({ params }) => {
    const f = fixtures.find((x) => x.id === readId(params.id));
    if (!f) throw notFound('No such fixture.');
    return bundle(f);
  });

  router.post('/fantasy/contests/:id/entries', Auth.Bearer, ({ params, body, player }) => {
    const contest = contests.find((c) => c.id === readId(params.id));
    if (!contest) throw notFound('No such contest.');
    if (contest.state !== 'open') throw new ApiError(409, 'contest_closed', 'This contest takes no more entries.');
    const b = body && typeof body === 'object' ? body : {};
    const picks = Array.isArray(b.picks) ? b.picks.map(String) : [];
    const captain = typeof b.captain === 'string' ? b.captain : '';
    const fixture = fixtures.find((f) => f.id === contest.fixtureId);
    const allowed = new Set([fixture.homeTeam, fixture.awayTeam]);
    const formErrors = [];
    if (picks.length !== PICKS_PER_ENTRY || new Set(picks).size !== picks.length) formErrors.push(`Pick ${PICKS_PER_ENTRY} different players.`);
    if (picks.some((p) => !allowed.has(teamOfPlayer.get(p)))) formErrors.push('Pick players of the two sides only.');
    const perTeam = {};
    for (const p of picks) perTeam[teamOfPlayer.get(p)] = (perTeam[teamOfPlayer.get(p)] ?? 0) + 1;
    if (Object.values(perTeam).some((n) => n > MAX_FROM_ONE_TEAM)) formErrors.push(`At most ${MAX_FROM_ONE_TEAM} players from one side.`);
    if (!picks.includes(captain)) formErrors.push('The captain must be one of the picks.');
    if (formErrors.length) throw validationError({}, formErrors, 'Those picks are not valid.');
    if (entries.filter((e) => e.userId === player.id && e.contestId === contest.id).length >= contest.maxPerUser) {
      throw new ApiError(409, 'entry_limit', 'You have entered this contest as often as allowed.');
    }
    const fee = money(contest.entryFee);
    const id = state.nextId('fantasyEntry');
    const after = state.applyToWallet(player, -fee, 'bet', { reason: 'bet', refType: 'fantasy_entry', refId: id });
    const entry = { id, userId: player.id, contestId: contest.id, picks, captain, currency: contest.currency, fee: contest.entryFee, prize: null, settledAt: null, createdAt: new Date().toISOString() };
    entries.push(entry);
    contest.entriesCount += 1;
    contest.pool = formatMoney(money(contest.pool) + fee);
    const { userId, ...shown } = entryJson(entry);
    return reply(201, { entry: shown, contest, balance: formatMoney(after), currency: DEFAULT_CURRENCY });
  });

  router.get('/fantasy/entries', Auth.Bearer, ({ player }) => ({
    entries: entries.filter((e) => e.userId === player.id).map((e) => { const { userId, ...shown } = entryJson(e); return shown; }),
  }));

  router.get('/fantasy/contests/:id/leaderboard', Auth.Bearer, ({ params, player }) => {
    const contest = contests.find((c) => c.id === readId(params.id));
    if (!contest) throw notFound('No such contest.');
    const fixture = fixtures.find((f) => f.id === contest.fixtureId);
    const locked = fixture.state !== 'scheduled';
    const rows = entries.filter((e) => e.contestId === contest.id).map((e, i) => {
      const row = { rank: locked ? i + 1 : null, displayName: state.players.get(e.userId)?.displayName ?? 'player', points: locked ? 0 : null, prize: null };
      // Other players' line-ups stay hidden until the match locks.
      if (locked || e.userId === player.id) { row.picks = e.picks; row.captain = e.captain; }
      return row;
    });
    const mine = entries.filter((e) => e.contestId === contest.id && e.userId === player.id).map((e) => { const { userId, ...shown } = entryJson(e); return shown; });
    return { contest, fixture, entries: rows, mine };
  });
}
