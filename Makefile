# make run: install what is missing, build, start Tintforge from its program folder.
# make test: install what is missing, build, run every test alone, then every test program whole.
# make fuzz: build the fuzz targets with clang and fuzz each for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
# make sanitize-test: the widget-free libraries' tests under ASan and UBSan, and every fuzz corpus replayed.
# make thread-test: the tests of the libraries that run on several threads, under TSan.
BUILD_DIR ?= build
FUZZ_BUILD_DIR ?= build-fuzz
TSAN_BUILD_DIR ?= build-tsan
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

# CMake runs here only when a build folder has not been configured yet; after that Ninja runs
# it again itself whenever a CMake file changes.
BUILD_FILE := $(BUILD_DIR)/build.ninja
FUZZ_BUILD_FILE := $(FUZZ_BUILD_DIR)/build.ninja
TSAN_BUILD_FILE := $(TSAN_BUILD_DIR)/build.ninja
# The test programs of the column runner, the passes and the generators, with their folders.
THREAD_TESTS := raster/raster_tests render/render_passes_tests textures/textures_tests

.PHONY: all deps configure build run test clean fuzz-configure fuzz sanitize-test thread-test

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

# Each test alone under CTest, then each test program whole, as one process.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)
	@bash scripts/run-test-programs.sh $(BUILD_DIR) $(JOBS)

fuzz-configure: deps $(FUZZ_BUILD_FILE)

$(FUZZ_BUILD_FILE): | deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DTINTFORGE_FUZZ=ON

fuzz: fuzz-configure
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_targets
	@bash fuzz/run.sh fuzz $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

sanitize-test: fuzz-configure
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_replays core_tests
	cd $(FUZZ_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -E '_NOT_BUILT'

$(TSAN_BUILD_FILE): | deps
	@CC=clang CXX=clang++ cmake -S . -B $(TSAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=thread -O1" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread

# Each program runs whole, as one process; any race report fails it. Address-space randomisation
# is off for them, which the sanitizer's memory layout needs on some kernels.
thread-test: $(TSAN_BUILD_FILE)
	@cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target $(notdir $(THREAD_TESTS))
	@for t in $(THREAD_TESTS); do \
	  echo "thread-test: $$t"; \
	  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1 setarch $$(uname -m) -R \
	    $(TSAN_BUILD_DIR)/tests/$$t --gtest_brief=1 || exit 1; \
	done

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_BUILD_DIR) $(TSAN_BUILD_DIR)
