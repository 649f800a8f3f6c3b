# make run: install what is missing, build the game and start it.
# make test: install what is missing, build with sanitizers and run every test.
# make bench: the benchmarks, built for release.
JOBS ?= $(shell nproc)

.PHONY: run test bench deps release build-test

run: deps release
	./build/release/kwendo

test: deps build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps release
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF -DKWENDO_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	bench/run.sh build/bench build/release/kwendo

deps:
	./tools/install-deps.sh

release:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWENDO_TESTS=OFF
	cmake --build build/release -j $(JOBS)

build-test:
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKWENDO_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
