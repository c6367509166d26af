# make run: install what is missing, build, start Tintforge from its program folder.
# make test: install what is missing, build, run every test.
# make fuzz: build the fuzz targets with clang and fuzz each for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
# make sanitize-test: the widget-free libraries' tests under ASan and UBSan, and every fuzz corpus replayed.
BUILD_DIR ?= build
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

# CMake runs here only when a build folder has not been configured yet; after that Ninja runs
# it again itself whenever a CMake file changes.
BUILD_FILE := $(BUILD_DIR)/build.ninja
FUZZ_BUILD_FILE := $(FUZZ_BUILD_DIR)/build.ninja

.PHONY: all deps configure build run test clean fuzz-configure fuzz sanitize-test

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps $(BUILD_FILE)

$(BUILD_FILE): | deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd $(BUILD_DIR)/Tintforge && ./Tintforge

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)

fuzz-configure: deps $(FUZZ_BUILD_FILE)

$(FUZZ_BUILD_FILE): | deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DTINTFORGE_FUZZ=ON

fuzz: fuzz-configure
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_targets
	@bash fuzz/run.sh fuzz $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

sanitize-test: fuzz-configure
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_replays core_tests
	cd $(FUZZ_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -E '_NOT_BUILT'

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_BUILD_DIR)
