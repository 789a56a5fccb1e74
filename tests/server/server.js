#!/usr/bin/env node
// The development game server. Prints one JSON line {"port":N} on stdout once it listens;
// everything else goes to stderr. See README.md for options and the control endpoint.

import { createApp } from './lib/app.js';
import { parseOptions, usage } from './lib/options.js';

let options;
try {
  options = parseOptions(process.argv.slice(2), process.env);
} catch (e) {
  console.error(`dev-server: ${e.message}\n\n${usage()}`);
  process.exit(2);
}
if (options.help) {
  console.log(usage());
  process.exit(0);
}

// A port in use is the usual reason a start fails (another server from an earlier run): one
// line that says what to do, not node's stack.
function listenFailure(error) {
  if (error.code === 'EADDRINUSE') {
    return `dev-server: port ${options.port} is taken; set PORT=<another port> (or --port N, 0 picks a free one)`;
  }
  return `dev-server: cannot listen on ${options.host}:${options.port}: ${error.message}`;
}

const app = createApp(options);
let port;
try {
  port = await app.listen();
} catch (e) {
  console.error(listenFailure(e));
  process.exit(1);
}
process.stdout.write(`${JSON.stringify({ port })}\n`);
console.error(`[dev-server] listening on http://${options.host}:${port} (socket path /socket.io)`);

for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => app.shutdown(0));
