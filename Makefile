# The two commands of the README: `make run` and `make test`.
BUILD ?= build
SAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# `make run` and `make test` share the build folder and so one set of flags:
# warnings are errors in both, and neither undoes the other's objects.
CONFIGURE = cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTOV2_WERROR=ON
# The USDA SR26 tables (not part of the project), by default in the shared
# folder beside it.
USDA_DIR ?= $(firstword $(wildcard ../shared/data/usda-sr26 ../../shared/data/usda-sr26))

.PHONY: all deps build run test test-asan fuzz bench food-file format-check clean

all: build

# The Debian packages of the build and the tests, installed when missing.
deps:
	@bash tools/install-deps.sh

build: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# Starts TOV2 at the master menu in this terminal; the workspace (./workspace,
# or TOV2_WORKSPACE) is made on first use.
run: build
	$(BUILD)/app/tov2

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Fails, naming the files, when clang-format would change the layout of a
# C++ file of the repository (.clang-format).
format-check:
	@bash tools/install-deps.sh clang-format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The unit and program tests once more with the address and undefined
# behaviour sanitizers.
test-asan: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOV2_SANITIZE=ON -DTOV2_WERROR=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE terminal

# The unit and program tests once more built with clang, which refuses some
# of what GCC alone accepts.
CLANG_BUILD ?= build-clang
.PHONY: test-clang
test-clang: deps
	@bash tools/install-deps.sh clang
	cmake -S . -B $(CLANG_BUILD) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DTOV2_WERROR=ON
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS) -LE terminal

# The long run of the fuzzers, built with the sanitizers: FUZZ_KEYS random
# keys for each program, FUZZ_FILES damaged files for each file format.
FUZZ_KEYS ?= 1000000
FUZZ_FILES ?= 10000
fuzz: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOV2_SANITIZE=ON -DTOV2_WERROR=ON
	cmake --build $(SAN_BUILD) -j $(JOBS) --target tov2_fuzz
	$(SAN_BUILD)/tests/fuzz/tov2_fuzz --keys $(FUZZ_KEYS) --files $(FUZZ_FILES)

# Every benchmark, then the table of their figures (bench/run.sh); a missed
# goal is a line of the table, and only a benchmark that fails to run makes
# the target fail.
bench: build
	bash bench/run.sh "bash bench/idle_cpu.sh $(BUILD)/app/tov2" \
	  "$(BUILD)/bench/category_passes" \
	  "$(BUILD)/bench/reports_run" \
	  "$(BUILD)/bench/printout_screens" \
	  "bash bench/diet_print.sh $(BUILD)/app/tov2 $(BUILD)/bench" \
	  "$(BUILD)/bench/food_printout" \
	  "$(BUILD)/bench/food_find" \
	  "$(BUILD)/bench/bulk_storing" \
	  "$(BUILD)/bench/disk_store" \
	  "bash bench/data_import.sh $(BUILD)/app/tov2 $(BUILD)/bench $(USDA_DIR)" \
	  "bash bench/test_length.sh $(BUILD)"

# The compact food file of a new workspace, generated again from the USDA
# SR26 tables (USDA_DIR).
food-file: build
	$(BUILD)/importers/usda_food_file $(USDA_DIR) data/usda-sr26.foods

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-release
