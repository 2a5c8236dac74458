# Thin wrapper around CMake. `make run` builds the program alone and starts
# it in demo/; `make test` builds and runs every test (also under the
# sanitizers: the random run of the binary in tmux, and each fuzz target for
# FUZZ_SECONDS); `make install` installs the program, stripped, under PREFIX
# (DESTDIR honoured).
BUILD := build
BUILD_SAN := build-san
BUILD_FUZZ := build-fuzz
FUZZ_SECONDS ?= 3
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
CMAKE_FLAGS := $(if $(KUGELFIX_WERROR),-DKUGELFIX_WERROR=ON,)

.PHONY: all build program deps deps-program run test install clean

all: build

deps:
	@bash tools/install-deps.sh

deps-program:
	@bash tools/install-deps.sh program

# The program alone: configured without the tests, so that their packages
# need not be there.
program: deps-program
	cmake -S . -B $(BUILD) -DKUGELFIX_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target kugelfix

build: deps
	cmake -S . -B $(BUILD) -DKUGELFIX_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

demo:
	cp -r data demo

run: program demo
	cd demo && ../$(BUILD)/kugelfix

# The program optimised (the default build type) and stripped of its symbols
# and debugging information.
install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_SAN) -DKUGELFIX_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_SAN) -j $(JOBS) --target kugelfix_tests kugelfix
	cd $(BUILD_SAN) && ./kugelfix_tests --gtest_brief=1
	bash tests/e2e/random_run.sh $(BUILD_SAN)/kugelfix data
	cmake -S . -B $(BUILD_FUZZ) -DKUGELFIX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	bash tests/fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
