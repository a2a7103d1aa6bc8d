// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the browser the checks of every file connect to and writes the
// address to connect at on its first line; stops it on SIGTERM or SIGINT.
//
//   node browser-server.mjs [ENGINE]

import { launchServer } from "./engines.mjs";

const server = await launchServer(process.argv[2]);
for (const signal of ["SIGTERM", "SIGINT"]) {
  process.on(signal, async () => {
    await server.close();
    process.exit(0);
  });
}
console.log(server.endpoint);
