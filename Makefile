# make run: install what is missing, build, start Tintforge from its program folder.
# make test: install what is missing, build, run every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

# CMake runs when the build folder has not been configured yet or a CMakeLists.txt changed.
BUILD_FILE := $(BUILD_DIR)/build.ninja
CMAKE_LISTS := $(shell find . -name CMakeLists.txt -not -path './$(BUILD_DIR)/*')

.PHONY: all deps configure build run test clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps $(BUILD_FILE)

$(BUILD_FILE): $(CMAKE_LISTS) | deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd $(BUILD_DIR)/Tintforge && ./Tintforge

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
