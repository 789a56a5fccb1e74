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

const app = createApp(options);
const port = await app.listen();
process.stdout.write(`${JSON.stringify({ port })}\n`);
console.error(`[dev-server] listening on http://${options.host}:${port} (socket path /socket.io)`);

for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => app.shutdown(0));
