// Sessions: JWT-shaped access tokens (HS256 over the server secret, with "sub" and "exp") and
// opaque refresh tokens that rotate: each one is good for exactly one exchange.

import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';
import { accountInactive, unauthorized } from './errors.js';
import { DEFAULT_CURRENCY } from './state.js';

const b64url = (buf) => Buffer.from(buf).toString('base64url');
const HEADER = b64url(JSON.stringify({ alg: 'HS256', typ: 'JWT' }));

export class TokenService {
  constructor(state, options) {
    this.state = state;
    this.options = options;
  }

  sign(payloadJson) {
    const body = `${HEADER}.${b64url(payloadJson)}`;
    const sig = createHmac('sha256', this.state.secret).update(body).digest('base64url');
    return `${body}.${sig}`;
  }

  issueSession(player, family = randomBytes(8).toString('hex')) {
    const nowMs = Date.now();
    // exp is whole seconds, rounded up, and the server checks against the same second the client reads.
    const exp = Math.ceil((nowMs + this.options.accessTtlMs) / 1000);
    const accessToken = this.sign(JSON.stringify({
      sub: String(player.id),
      uid: player.id,
      name: player.username,
      gen: this.state.tokenGeneration,
      pg: player.sessionGen ?? 0,
      iat: Math.floor(nowMs / 1000),
      exp,
      jti: randomBytes(6).toString('hex'),
    }));
    const refreshToken = `rt_${randomBytes(24).toString('base64url')}`;
    this.state.refreshTokens.set(refreshToken, {
      userId: player.id,
      family,
      used: false,
      expiresAt: nowMs + this.options.refreshTtlMs,
    });
    this.state.touch();
    return {
      accessToken,
      refreshToken,
      userId: player.id,
      tokenType: 'Bearer',
      expiresIn: exp - Math.floor(nowMs / 1000),
      accessExpiresAt: new Date(exp * 1000).toISOString(),
      currency: DEFAULT_CURRENCY,
      user: { id: player.id, username: player.username, displayName: player.displayName, currency: DEFAULT_CURRENCY },
    };
  }

  /** The player of a valid access token; throws the 401 (or 403 for a closed account). */
  verifyAccess(token) {
    const claims = this.readClaims(token);
    if (!claims) throw unauthorized('The access token is not valid.');
    if (Date.now() >= claims.exp * 1000 || claims.gen !== this.state.tokenGeneration) {
      throw unauthorized('The session has expired.');
    }
    const player = this.state.players.get(claims.uid);
    if (!player) throw unauthorized('The access token is not valid.');
    if (claims.pg !== (player.sessionGen ?? 0)) throw unauthorized('The session has ended.');
    if (!player.active) throw accountInactive();
    return player;
  }

  readClaims(token) {
    if (typeof token !== 'string') return null;
    const parts = token.split('.');
    if (parts.length !== 3) return null;
    const expected = createHmac('sha256', this.state.secret).update(`${parts[0]}.${parts[1]}`).digest();
    const given = Buffer.from(parts[2], 'base64url');
    if (given.length !== expected.length || !timingSafeEqual(given, expected)) return null;
    try {
      const claims = JSON.parse(Buffer.from(parts[1], 'base64url').toString('utf8'));
      return Number.isInteger(claims.uid) && Number.isFinite(claims.exp) ? claims : null;
    } catch {
      return null;
    }
  }

  refresh(refreshToken) {
    const record = typeof refreshToken === 'string' ? this.state.refreshTokens.get(refreshToken) : undefined;
    if (!record) throw unauthorized('The refresh token is not valid.');
    if (record.used) {
      // A spent token presented again means two holders: end the whole chain.
      this.revokeFamily(record.family);
      throw unauthorized('The refresh token was already used.');
    }
    if (Date.now() >= record.expiresAt) {
      this.state.refreshTokens.delete(refreshToken);
      throw unauthorized('The session has expired.');
    }
    const player = this.state.players.get(record.userId);
    if (!player) throw unauthorized('The refresh token is not valid.');
    if (!player.active) throw accountInactive();
    record.used = true;
    return this.issueSession(player, record.family);
  }

  revoke(refreshToken) {
    const record = this.state.refreshTokens.get(refreshToken);
    if (!record) return false;
    this.revokeFamily(record.family);
    return true;
  }

  revokeFamily(family) {
    for (const [token, r] of this.state.refreshTokens) if (r.family === family) this.state.refreshTokens.delete(token);
    this.state.touch();
  }

  /** Ends every session of a player; the count is of live sessions (one per chain). */
  revokeAllFor(userId) {
    const player = this.state.players.get(userId);
    if (player) player.sessionGen = (player.sessionGen ?? 0) + 1;
    const families = new Set();
    for (const [token, r] of this.state.refreshTokens) {
      if (r.userId !== userId) continue;
      if (!r.used) families.add(r.family);
      this.state.refreshTokens.delete(token);
    }
    this.state.touch();
    return families.size;
  }

  /** Every access token issued so far stops working; refresh tokens optionally too. */
  expireAll({ refresh = false } = {}) {
    this.state.tokenGeneration += 1;
    if (refresh) this.state.refreshTokens.clear();
    this.state.touch();
  }
}
