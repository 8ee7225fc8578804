// Serves the browser build (build/web/site) compressed, on 127.0.0.1 by default: brotli where the browser
// takes it (the build writes NAME.br and NAME.gz beside the big files), else gzip.
//   node web/serve.mjs [SITE] [--port N] [--lan]
// --lan listens on every interface so a phone on the same network can open the game; the addresses to
// type into the phone are printed.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".svg": "image/svg+xml", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
};

/// The compressed form the build wrote beside `file`, if it is as new as the file.
async function readBeside(file, suffix, info) {
  try {
    if ((await stat(file + suffix)).mtimeMs >= info.mtimeMs) return await readFile(file + suffix);
  } catch {}
  return null;
}

/// Starts a server for `root`; resolves to { url, server } once it listens.
export function serve(root, { host = "127.0.0.1", port = 0 } = {}) {
  const site = resolve(root);
  const compressed = new Map(); // path -> { mtimeMs, raw, gzip, br, etag }
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
      let file = normalize(join(site, path.endsWith("/") ? path + "index.html" : path));
      if (file !== site && !file.startsWith(site + sep)) throw Object.assign(new Error("outside"), { code: "ENOENT" });
      const info = await stat(file);
      let entry = compressed.get(file);
      if (!entry || entry.mtimeMs !== info.mtimeMs) {
        const raw = await readFile(file);
        entry = { mtimeMs: info.mtimeMs, raw, gzip: await readBeside(file, ".gz", info) || gzipSync(raw, { level: 6 }),
          br: await readBeside(file, ".br", info), etag: `"${info.size}-${info.mtimeMs}"` };
        compressed.set(file, entry);
      }
      const accepts = request.headers["accept-encoding"] || "";
      const encoding = entry.br && /\bbr\b/.test(accepts) ? "br" : /\bgzip\b/.test(accepts) ? "gzip" : null;
      const headers = {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache", // always revalidated: a new build is seen at once
        ETag: entry.etag,
        Vary: "Accept-Encoding",
      };
      if (request.headers["if-none-match"] === entry.etag) {
        response.writeHead(304, headers).end();
        return;
      }
      if (encoding) headers["Content-Encoding"] = encoding;
      const body = encoding ? entry[encoding] : entry.raw;
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers).end(request.method === "HEAD" ? undefined : body);
    } catch (error) {
      response.writeHead(error.code === "ENOENT" || error.code === "EISDIR" ? 404 : 500).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done({ server, url: `http://${host === "0.0.0.0" ? "127.0.0.1" : host}:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const lan = args.includes("--lan");
  const portAt = args.indexOf("--port");
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8023;
  const root = args.find((a, i) => !a.startsWith("--") && i !== portAt + 1) || "build/web/site";
  try {
    await stat(join(root, "finblade.wasm"));
  } catch {
    console.error(`serve: no game in ${root}: run make web first`);
    process.exit(1);
  }
  const { url } = await serve(root, { host: lan ? "0.0.0.0" : "127.0.0.1", port });
  console.log(`Finblade is served at ${url}`);
  if (lan) {
    for (const list of Object.values(networkInterfaces()))
      for (const a of list) if (a.family === "IPv4" && !a.internal) console.log(`  on a phone on this network: http://${a.address}:${port}/`);
  }
  console.log("Stop with Ctrl+C.");
}
