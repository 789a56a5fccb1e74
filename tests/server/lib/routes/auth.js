// POST /auth/register, /auth/login, /auth/refresh, /auth/logout, /auth/forgot-password,
// /auth/reset-password. None of them reads a bearer token.

import { randomBytes } from 'node:crypto';
import { ApiError, accountInactive, unauthorized, validationError } from '../errors.js';
import { Auth, reply } from '../http/router.js';

const USERNAME = /^[A-Za-z0-9_.]{3,32}$/;
const BIRTHDATE = /^(\d{4})-(\d{2})-(\d{2})$/;
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const MIN_PASSWORD = 8;
const ADULT_YEARS = 18;
const RESET_TTL_MS = 30 * 60 * 1000;

const text = (v) => (typeof v === 'string' ? v : v === undefined || v === null ? '' : String(v));

function ageInYears(birth, now = new Date()) {
  let age = now.getUTCFullYear() - birth.getUTCFullYear();
  const beforeBirthday = now.getUTCMonth() < birth.getUTCMonth()
    || (now.getUTCMonth() === birth.getUTCMonth() && now.getUTCDate() < birth.getUTCDate());
  return beforeBirthday ? age - 1 : age;
}

function checkRegistration(body, state) {
  const fieldErrors = {};
  const add = (field, message) => { (fieldErrors[field] ??= []).push(message); };
  const username = text(body.username).trim();
  if (!USERNAME.test(username)) add('username', 'Use 3 to 32 letters, digits, dots or underscores.');
  else if (state.findByName(username)) add('username', 'That user name is taken.');
  if (text(body.password).length < MIN_PASSWORD) add('password', `Use at least ${MIN_PASSWORD} characters.`);
  const m = BIRTHDATE.exec(text(body.birthdate));
  const birth = m ? new Date(Date.UTC(+m[1], +m[2] - 1, +m[3])) : null;
  if (!birth || Number.isNaN(birth.getTime())) add('birthdate', 'Give the date of birth as YYYY-MM-DD.');
  else if (ageInYears(birth) < ADULT_YEARS) add('birthdate', `You must be at least ${ADULT_YEARS} to play.`);
  if (body.email !== undefined && body.email !== null && !EMAIL.test(text(body.email))) add('email', 'That e-mail address does not look right.');
  if (Object.keys(fieldErrors).length) throw validationError(fieldErrors);
  return username;
}

export function registerAuth(router, app) {
  const { state, tokens } = app;
  const resetTokens = app.resetTokens;

  router.post('/auth/register', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const username = checkRegistration(b, state);
    const player = state.createPlayer({
      username,
      password: text(b.password),
      email: b.email,
      phone: b.phone,
      birthdate: b.birthdate,
      countryCode: b.countryCode,
    });
    app.seeded.seedFor(player);
    return reply(201, tokens.issueSession(player));
  });

  router.post('/auth/login', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const fieldErrors = {};
    if (!text(b.username).trim()) fieldErrors.username = ['Enter your user name.'];
    if (!text(b.password)) fieldErrors.password = ['Enter your password.'];
    if (Object.keys(fieldErrors).length) throw validationError(fieldErrors);
    const player = state.findByName(b.username);
    if (!player || !state.checkPassword(player, b.password)) throw unauthorized('Wrong user name or password.');
    if (!player.active) throw accountInactive();
    return tokens.issueSession(player);
  });

  router.post('/auth/refresh', Auth.None, ({ body }) => {
    const token = body && typeof body === 'object' ? body.refreshToken : undefined;
    if (typeof token !== 'string' || token === '') throw validationError({ refreshToken: ['A refresh token is required.'] });
    return tokens.refresh(token);
  });

  router.post('/auth/logout', Auth.None, ({ body }) => {
    const token = body && typeof body === 'object' ? body.refreshToken : undefined;
    if (typeof token === 'string') tokens.revoke(token);
    return null;
  });

  router.post('/auth/forgot-password', Auth.None, ({ body }) => {
    const identifier = text(body && body.identifier).trim();
    if (!identifier) throw validationError({ identifier: ['Enter your user name or e-mail address.'] });
    const player = state.findByName(identifier);
    if (player) {
      const token = randomBytes(12).toString('hex');
      resetTokens.set(token, { userId: player.id, expiresAt: Date.now() + RESET_TTL_MS });
      resetTokens.lastFor.set(player.username.toLowerCase(), token);
    }
    // The same answer whether or not the account exists.
    return { message: 'If that account exists, a reset code is on its way.' };
  });

  router.post('/auth/reset-password', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const record = resetTokens.get(text(b.token));
    if (!record || Date.now() >= record.expiresAt) throw validationError({ token: ['That reset code is not valid any more.'] });
    if (text(b.password).length < MIN_PASSWORD) throw validationError({ password: [`Use at least ${MIN_PASSWORD} characters.`] });
    const player = state.players.get(record.userId);
    if (!player) throw new ApiError(404, 'not_found', 'Not found.');
    resetTokens.delete(text(b.token));
    state.setPassword(player, text(b.password));
    const sessionsRevoked = tokens.revokeAllFor(player.id);
    return { message: 'Your password was changed.', sessionsRevoked };
  });
}
