# A thin wrapper over CMake. `make run` builds the program alone (no tests, no benchmarks)
# in a release and starts it; `make test` builds and runs every test: the expected figures
# against a fresh evaluation, the release build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of the fuzzers (about a minute). `make
# fuzz-long` runs the fuzzers for hours, keeping what they find in fuzz/corpus-work/, and
# `make fuzz-minimise` makes the seeds in fuzz/ again from what they found. `make test` and
# its parts build with warnings as errors (WERROR=ON); the other builds show warnings
# without stopping on them.
JOBS ?= $(shell nproc)
WERROR ?= OFF
CMAKE ?= cmake
FUZZ_SECONDS ?= 60
FUZZ_LONG_SECONDS ?= 14400
FUZZ_WORKERS ?= 1
# Debian's interpreter, which has python3-numpy for the expected-figure generator.
PYTHON ?= /usr/bin/python3

.PHONY: all release asan fuzz fuzz-long fuzz-minimise run test test-release test-asan test-fuzz test-expected expected bench clean

all: release

release:
	$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
	  -DZEPHIRA_WERROR=$(WERROR)
	$(CMAKE) --build build/release -j $(JOBS)

asan:
	$(CMAKE) -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZEPHIRA_SANITIZE=ON -DBUILD_TESTING=ON \
	  -DZEPHIRA_WERROR=$(WERROR)
	$(CMAKE) --build build/asan -j $(JOBS)

fuzz:
	$(CMAKE) -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHIRA_FUZZ=ON \
	  -DZEPHIRA_WINDOW=OFF -DCMAKE_CXX_COMPILER=clang++ -DZEPHIRA_WERROR=$(WERROR)
	$(CMAKE) --build build/fuzz -j $(JOBS)

run:
	$(CMAKE) -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	$(CMAKE) --build build/run -j $(JOBS)
	./build/run/zephira1

test-release: release
	cd build/release && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

test-fuzz: fuzz
	./fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

fuzz-long: fuzz
	./fuzz/run.sh --long build/fuzz $(FUZZ_LONG_SECONDS) $(FUZZ_WORKERS)

fuzz-minimise: fuzz
	./fuzz/run.sh --minimise build/fuzz

# The expected figures of the tests, evaluated again independently of the program.
test-expected:
	$(PYTHON) tests/expected/generate.py --check

expected:
	$(PYTHON) tests/expected/generate.py

test test-release test-asan test-fuzz: WERROR = ON
test: test-expected test-release test-asan test-fuzz

bench: release
	./bench/run.sh build/release

clean:
	rm -rf build
