# make run: install what building and playing needs, build the game and start it.
# make test: install what the tests need, build with sanitizers, the page and the Windows edition, and run every test.
# make test-under-load: the same builds, then the heavy tests three times over beside a CPU load.
# make bench: the benchmarks, built for release, and the Windows program's size and start under Wine.
# make design: docs/layers.svg, the picture of the libraries in docs/DESIGN.md.
# make install: the release build into PREFIX (/usr/local unless given); DESTDIR as usual.
# make package: the Debian package build/release/kwendo_<version>_<arch>.deb, checked by lintian.
# make screenshot: desktop/screenshot.png, a game in progress, for the README and the metainfo;
#   desktop/recorder.png, the recorder with a few lines recorded, for the README.
# make web: the game as a web page in build/web; make serve: that page on 127.0.0.1:8632.
# make windows: build/windows/kwendo.exe, its zip and its installer, cross-built for 64-bit Windows.
# make test-web: only that page's tests, in headless chromium; make bench-web: its figures.
# make monkey: a careless hand at the game for MONKEY_HOURS of virtual time (MONKEY_SEED to repeat one).
# make fuzz: each reader of the built-in files, and of a voice's file offered for import, under libFuzzer for FUZZ_SECONDS.
JOBS ?= $(shell nproc)
export JOBS
PREFIX ?= /usr/local

.PHONY: run test test-under-load bench design deps release build-test install package screenshot web serve test-web bench-web monkey fuzz windows

# Each command installs its own packages (tools/install-deps.sh): deps takes the command's name.
run: DEPS := run
run: deps release
	./build/release/kwendo

# ctest builds the release program and the page itself where they are missing; built here
# first, their progress shows.
test: DEPS := test
test: deps build-test release web windows
	cd build/test && ctest --output-on-failure -j $(JOBS)

# The heavy tests (real windows, Wayland, Wine, sound servers, browsers) three times over, two
# at a time, beside a load that keeps half of both cores busy; the first failure ends it.
test-under-load: DEPS := test
test-under-load: deps build-test release web windows
	./tools/test-under-load.sh build/test

bench: DEPS := bench
bench: deps release windows
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF -DKWENDO_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	bench/run.sh build/bench build/release/kwendo build/windows/kwendo.exe

# The libraries and the program, and what each links, drawn from the build (docs/DESIGN.md).
design: DEPS := design
design: deps
	cmake -S . -B build/design -G Ninja -DKWENDO_TESTS=OFF --graphviz=build/design/kwendo.dot
	dot -Tsvg build/design/kwendo.dot -o docs/layers.svg

install: DEPS := run
install: deps release
	cmake --install build/release --prefix $(PREFIX)

package: DEPS := package
package: deps release
	cd build/release && cpack
	lintian --fail-on error build/release/kwendo_*.deb

screenshot: DEPS := screenshot
screenshot: deps release
	./tools/make_screenshot.sh build/release/kwendo desktop/screenshot.png
	./tools/make_recorder_screenshot.sh build/release/kwendo desktop/recorder.png

MONKEY_HOURS ?= 1
MONKEY_QUITS ?= 100
monkey: DEPS := test
monkey: deps build-test
	SDL_AUDIODRIVER=dummy ./build/test/kwendo_monkey --hours $(MONKEY_HOURS) --quits $(MONKEY_QUITS) \
	  $(if $(MONKEY_SEED),--seed $(MONKEY_SEED))

FUZZ_SECONDS ?= 60
fuzz: DEPS := fuzz
fuzz: deps
	cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build/fuzz -j $(JOBS)
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

deps:
	./tools/install-deps.sh $(DEPS)

release:
	./tools/build-release.sh

build-test:
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKWENDO_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

# The browser build: emscripten, with SDL2, libjpeg, FreeType and libsamplerate built once
# from Debian's sources into build/web-prefix.
web: DEPS := web
web: deps
	./tools/build-web.sh

serve: web
	web/serve.py build/web 8632

test-web: DEPS := test
test-web: deps build-test web
	cd build/test && ctest --output-on-failure -R '^web_'

# Every language's page in turn, or only those KWENDO_LANGUAGE names (KWENDO_LANGUAGE=fr); then
# Lighthouse on the German page, as an outside judge measures it.
KWENDO_LANGUAGE ?= de en fr es it
bench-web: DEPS := bench-web
bench-web: deps build-test web
	cd build/test && ctest -R '^web_reference_frame_' >/dev/null
	for language in $(KWENDO_LANGUAGE); do \
	  (cd web/tests && KWENDO_WEB=$(CURDIR)/build/web KWENDO_REFERENCE=$(CURDIR)/build/test/after-opening-$$language.ppm \
	    KWENDO_LANGUAGE=$$language KWENDO_ASSETS=$(CURDIR)/assets node bench.mjs) || exit 1; \
	done
	cd web/bench-lighthouse && KWENDO_WEB=$(CURDIR)/build/web node lighthouse.mjs

# The Windows edition: one static kwendo.exe, the zip and the installer in build/windows,
# cross-built with mingw-w64 against SDL2, libjpeg, FreeType and libsamplerate built once
# from Debian's sources into WINDOWS_PREFIX.
WINDOWS_PREFIX := $(CURDIR)/build/windows-prefix
windows: DEPS := windows
windows: deps
	./tools/build-windows-libs.sh $(WINDOWS_PREFIX)
	PKG_CONFIG_LIBDIR=$(WINDOWS_PREFIX)/lib/pkgconfig cmake -S . -B build/windows-build -G Ninja \
	  --toolchain $(CURDIR)/windows/toolchain.cmake -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF \
	  -DKWENDO_WINDOWS_PREFIX=$(WINDOWS_PREFIX) -DCMAKE_PREFIX_PATH=$(WINDOWS_PREFIX) -DKWENDO_WINDOWS_OUT=$(CURDIR)/build/windows
	cmake --build build/windows-build -j $(JOBS)
