# The two entry points: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# CI builds without debug info: a quarter less compile time on two cores, the same -O2 as the
# default build (g++ 12 warns falsely about string copies at -O3, which -Werror would stop on).
ifdef CI
CMAKE_FLAGS += -DPLIMBO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
endif

.PHONY: deps configure build play test bench package clean

# The tests need no benchmark programs: they are built (and run) by `make bench` only.
test: CMAKE_FLAGS += -DPLIMBO_BUILD_BENCH=OFF
bench: CMAKE_FLAGS += -DPLIMBO_BUILD_BENCH=ON

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Playing needs the program and its window module only: no tests, no benchmarks.
play: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target plimbo
	bash scripts/play $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	bash scripts/bench $(BUILD_DIR)

# The Debian package, plimbo-yard_<version>_amd64.deb in the build folder.
package: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target plimbo plimbo_docs
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
