# The two entry points: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# CI builds without debug info: a quarter less compile time on two cores, the same -O2 as the
# default build (g++ 12 warns falsely about string copies at -O3, which -Werror would stop on).
ifdef CI
CMAKE_FLAGS += -DPLIMBO_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
endif

.PHONY: deps configure build play test bench package clean web web-serve web-test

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

# The browser build: the game's page, .js, .wasm and .data in $(WEB_DIR)/ (its CMake tree in
# $(WEB_DIR)/cmake). The libraries are compiled from Debian's sources once and kept in
# ~/.cache/plimbo-web (PLIMBO_WEB_CACHE), outside the clone.
WEB_DIR ?= build-web
WEB_JOBS ?= 4
# Exceptions as on the desktop; tail calls for the routines' direct hand-over from one coroutine to
# the next. The experimental coroutine header is the one this C++ library has (Coroutine.h).
WEB_CXX_FLAGS ?= -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine
export NODE_PATH := /usr/share/nodejs

web: deps
	bash scripts/web/install-deps
	bash scripts/web/deps $(abspath $(WEB_DIR))/web-libraries.cmake
	emcmake cmake -S . -B $(WEB_DIR)/cmake -DCMAKE_BUILD_TYPE=Release -DPLIMBO_BUILD_TESTS=OFF \
	  -DPLIMBO_BUILD_BENCH=OFF -DPLIMBO_WEB_LIBRARIES=$(abspath $(WEB_DIR))/web-libraries.cmake \
	  -DPLIMBO_WEB_SITE=$(abspath $(WEB_DIR)) "-DCMAKE_CXX_FLAGS=$(WEB_CXX_FLAGS)" \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
	cmake --build $(WEB_DIR)/cmake -j $(WEB_JOBS)

# Serves the built page on http://127.0.0.1:8080/ (WEB_PORT) only.
WEB_PORT ?= 8080
web-serve: web
	python3 scripts/web/serve $(WEB_DIR) $(WEB_PORT)

# The web build played in Debian's headless Chromium (see scripts/web/test).
web-test: web
	bash scripts/web/test $(WEB_DIR)
