# Quick start: `make play` and `make test`. Both install missing system packages first.
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan

WEB := build/web
WEB_SITE := $(WEB)/site
.PHONY: deps play build test test-web web play-web bench fuzz clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(RELEASE) -j $(JOBS)

play: build
	$(RELEASE)/finblade $(ARGS)

test: deps
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFINBLADE_SANITIZE=ON -DFINBLADE_WERROR=ON >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-web

# The browser build (WebAssembly): emscripten and Chromium from the archive, the native libraries built from
# the archive's sources into a cache outside the tree (scripts/web-deps.sh), then the game in $(WEB_SITE).
web: deps
	@prefixes=$$(JOBS=$(JOBS) scripts/web-deps.sh) && \
	  emcmake cmake -S . -B $(WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$$prefixes" >/dev/null
	cmake --build $(WEB) -j $(JOBS)

# Serves the browser build on 127.0.0.1; ARGS=--lan serves it to the local network (a phone).
play-web: web
	node web/serve.mjs $(WEB_SITE) $(ARGS)

# The unit suites under node, then the game in headless Chromium (puppeteer-core from web/package-lock.json).
test-web: web
	cd $(WEB) && ctest --output-on-failure
	cd web && npm ci --no-audit --no-fund --loglevel=error
	cd web && FINBLADE_SITE=$(CURDIR)/$(WEB_SITE) node --test --test-concurrency=1 test/*.test.mjs

bench: build
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@# bench_ui draws through a window: under Xvfb when there is no display.
	@for b in $(RELEASE)/bench/bench_*; do \
	  case $$b in *bench_ui) [ -n "$$DISPLAY" ] || { xvfb-run -a $$b; continue; };; esac; $$b; done

# libFuzzer on the readers of outside text, FUZZ_SECONDS each (not part of make test; needs clang).
# A crash leaves its input in build/fuzz/ and stops the run.
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := fuzz_text_table fuzz_json_data fuzz_scripted_input
fuzz: deps
	@scripts/install-deps.sh --fuzz
	CXX=clang++ cmake -S fuzz -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
	cmake --build $(FUZZ) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ)/corpus/$$t && cp -n fuzz/seeds/$$t/* $(FUZZ)/corpus/$$t/ && \
	  (cd $(FUZZ) && ./$$t -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 corpus/$$t) || exit 1; \
	done

clean:
	rm -rf build
