// Writes the compressed forms of the big files of the browser build beside them (NAME.br and NAME.gz), so
// the server hands them out without compressing on every first request.
//   node web/compress.mjs SITE
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const site = process.argv[2];
for (const name of ["finblade.wasm", "finblade.data", "finblade.js"]) {
  const raw = readFileSync(join(site, name));
  writeFileSync(join(site, name + ".br"), brotliCompressSync(raw, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: raw.length },
  }));
  writeFileSync(join(site, name + ".gz"), gzipSync(raw, { level: 9 }));
}
