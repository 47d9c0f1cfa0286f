# Two set-up commands: `make run` and `make test`. Each installs what is missing first.
# `make run` builds only the program it starts and what that program needs at run time;
# `make test` builds everything.
BUILD      ?= build
APP        ?= vyrcom
JOBS       ?= $(shell nproc)
GENERATOR  := -G Ninja
CMAKE_ARGS ?=
# Line tables only: back traces keep files and lines, the build stays small and quick.
RELEASE_FLAGS ?= -O2 -g1 -DNDEBUG
TEST_ENV   := QT_QPA_PLATFORM=offscreen TZ=Europe/Paris

.PHONY: deps configure build run test bench fuzz sanitize clean

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(RELEASE_FLAGS)" $(CMAKE_ARGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(APP)
	$(BUILD)/bin/$(APP)

test: build
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVYR_BUILD_TESTS=OFF -DVYR_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done; true

fuzz:
	@scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_BUILD_TESTS=OFF -DVYR_BUILD_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)

# -O1 -g1 keeps the instrumented tree at a few gigabytes and its tests quicker; the reports
# still name file and line.
sanitize: deps
	cmake -S . -B build-sanitize $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVYR_SANITIZE=ON \
	    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1"
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && $(TEST_ENV) ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-bench build-fuzz build-sanitize
