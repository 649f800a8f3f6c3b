# make run: install what is missing, build the game and start it.
# make test: install what is missing, build with sanitizers, the page and the Windows edition, and run every test.
# make bench: the benchmarks, built for release, and the Windows program's size and start under Wine.
# make install: the release build into PREFIX (/usr/local unless given); DESTDIR as usual.
# make package: the Debian package build/release/kwendo_<version>_<arch>.deb, checked by lintian.
# make screenshot: desktop/screenshot.png, a game in progress, for the README and the metainfo.
# make web: the game as a web page in build/web; make serve: that page on 127.0.0.1:8632.
# make windows: build/windows/kwendo.exe, its zip and its installer, cross-built for 64-bit Windows.
# make test-web: only that page's tests, in headless chromium; make bench-web: its figures.
# make monkey: a careless hand at the game for MONKEY_HOURS of virtual time (MONKEY_SEED to repeat one).
# make fuzz: each reader of the built-in files under libFuzzer for FUZZ_SECONDS.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test bench deps release build-test install package screenshot web serve test-web bench-web monkey fuzz windows

run: deps release
	./build/release/kwendo

test: deps build-test release web windows
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps release windows
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF -DKWENDO_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	bench/run.sh build/bench build/release/kwendo build/windows/kwendo.exe

install: deps release
	cmake --install build/release --prefix $(PREFIX)

package: deps release
	./tools/install-deps.sh package
	cd build/release && cpack
	lintian --fail-on error build/release/kwendo_*.deb

screenshot: deps release
	./tools/make_screenshot.sh build/release/kwendo desktop/screenshot.png

MONKEY_HOURS ?= 1
MONKEY_QUITS ?= 100
monkey: deps build-test
	SDL_AUDIODRIVER=dummy ./build/test/kwendo_monkey --hours $(MONKEY_HOURS) --quits $(MONKEY_QUITS) \
	  $(if $(MONKEY_SEED),--seed $(MONKEY_SEED))

FUZZ_SECONDS ?= 60
fuzz:
	./tools/install-deps.sh fuzz
	cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build/fuzz -j $(JOBS)
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

deps:
	./tools/install-deps.sh

release:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF
	cmake --build build/release -j $(JOBS)

build-test:
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKWENDO_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

# The browser build: emscripten, with SDL2, libjpeg, FreeType and libsamplerate built once
# from Debian's sources into WEB_PREFIX.
WEB_PREFIX := $(CURDIR)/build/web-prefix
WEB_ENV := NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 PKG_CONFIG_LIBDIR=$(WEB_PREFIX)/lib/pkgconfig
web:
	./tools/install-deps.sh web
	$(WEB_ENV) ./tools/build-web-libs.sh $(WEB_PREFIX)
	$(WEB_ENV) emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF \
	  -DCMAKE_PREFIX_PATH=$(WEB_PREFIX) -DCMAKE_FIND_ROOT_PATH=$(WEB_PREFIX) -DKWENDO_WEB_OUT=$(CURDIR)/build/web
	$(WEB_ENV) cmake --build build/web-build -j $(JOBS)

serve: web
	web/serve.py build/web 8632

test-web: build-test web
	cd build/test && ctest --output-on-failure -R '^web_'

# Every language's page in turn, or only those KWENDO_LANGUAGE names (KWENDO_LANGUAGE=fr).
KWENDO_LANGUAGE ?= de en fr es it
bench-web: build-test web
	cd build/test && ctest -R '^web_reference_frame_' >/dev/null
	for language in $(KWENDO_LANGUAGE); do \
	  (cd web/tests && KWENDO_WEB=$(CURDIR)/build/web KWENDO_REFERENCE=$(CURDIR)/build/test/after-opening-$$language.ppm \
	    KWENDO_LANGUAGE=$$language KWENDO_ASSETS=$(CURDIR)/assets node bench.mjs) || exit 1; \
	done

# The Windows edition: one static kwendo.exe, the zip and the installer in build/windows,
# cross-built with mingw-w64 against SDL2, libjpeg, FreeType and libsamplerate built once
# from Debian's sources into WINDOWS_PREFIX.
WINDOWS_PREFIX := $(CURDIR)/build/windows-prefix
windows:
	./tools/install-deps.sh windows
	./tools/build-windows-libs.sh $(WINDOWS_PREFIX)
	PKG_CONFIG_LIBDIR=$(WINDOWS_PREFIX)/lib/pkgconfig cmake -S . -B build/windows-build -G Ninja \
	  --toolchain $(CURDIR)/windows/toolchain.cmake -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF \
	  -DKWENDO_WINDOWS_PREFIX=$(WINDOWS_PREFIX) -DCMAKE_PREFIX_PATH=$(WINDOWS_PREFIX) -DKWENDO_WINDOWS_OUT=$(CURDIR)/build/windows
	cmake --build build/windows-build -j $(JOBS)
