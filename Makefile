# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Front door: `make run` and `make test` install what is missing, build and go.
BUILD   ?= build
PROGRAM ?= $(BUILD)/program
JOBS    ?= $(shell nproc)

SANITIZE_BUILD ?= build-asan

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := profile skin_description old_skin

# More cache settings for every configure, e.g. -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
CMAKE_FLAGS ?=

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
COMPILE   = cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory
# The portable layout: one program folder with everything beside the executables.
PORTABLE  = cmake --install $(BUILD) --prefix $(PROGRAM) --component portable >/dev/null

.PHONY: all deps configure build test test-desktops test-debian13 sanitize run install deb screenshots bench fuzz translations clean

all: build

deps:
	@sh scripts/install-deps.sh test

configure: deps
	@$(CONFIGURE) -DBUILD_TESTING=ON >/dev/null

build: configure
	@$(COMPILE)

install: build
	@$(PORTABLE)

test: install
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE more_desktops
	@$(MAKE) --no-print-directory sanitize

# The logic and widget tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# The run sets the options itself, whatever the environment holds; the only leak let through is
# the D-Bus library's at exit (tests/sanitizers/lsan.supp).
SANITIZE_OPTIONS := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp

# -O1 with line tables only: reports keep their files and lines, and it builds in a third of the time.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DQUORVANTA_SANITIZE=ON -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) -- --no-print-directory
	@cd $(SANITIZE_BUILD) && env $(SANITIZE_OPTIONS) ctest --output-on-failure -j $(JOBS)

# The end-to-end motion and stacking checks under every common desktop's window manager
# (their packages take several minutes to install, kwin's most of them).
test-desktops: install
	@sh scripts/install-deps.sh desktops
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L desktops

# Everything again on Debian 13 with Qt 6.8, in a root of that release (scripts/debian13.sh):
# the tests with warnings as errors, the other desktops, fuzzing, and the package installed.
test-debian13:
	@sh scripts/debian13.sh

# Only what building and running need: no test tools, no tests built.
run:
	@sh scripts/install-deps.sh run
	@$(CONFIGURE) -DBUILD_TESTING=OFF >/dev/null
	@$(COMPILE)
	@$(PORTABLE)
	@cd $(PROGRAM) && exec ./quorvanta

# The Debian package of the installed layout, in $(BUILD)/package.
deb:
	@sh scripts/install-deps.sh deb
	@$(CONFIGURE) -DBUILD_TESTING=OFF >/dev/null
	@$(COMPILE)
	@cd $(BUILD) && cpack >/dev/null
	@ls $(BUILD)/package/*.deb

# The README's pictures, taken from the installed programs on their own X server.
screenshots: install
	@/usr/bin/python3 scripts/screenshots.py $(PROGRAM) docs/screenshots

# Figures, not pass/fail: storage costs, shape building, then start-up, memory and idle CPU of
# the installed launcher on its own X server, its idle cost beside a window polling every 100 ms
# (QUORVANTA_IDLE_SECONDS shortens the idle parts).
bench: install
	@$(BUILD)/bench/storage_bench
	@$(BUILD)/bench/shape_bench
	@/usr/bin/python3 bench/launcher_bench.py $(PROGRAM) $(BUILD)/bench/poll_window
	@/usr/bin/python3 bench/layer_shell_bench.py $(PROGRAM) $(BUILD)/bench/poll_window

# libFuzzer with clang: each target runs FUZZ_SECONDS from its corpus; a finding fails the run and
# is left in $(FUZZ_BUILD)/findings, to be fixed and kept in tests/fuzz/corpus as a regression case.
fuzz:
	@sh scripts/install-deps.sh fuzz
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DQUORVANTA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) -- --no-print-directory
	@mkdir -p $(FUZZ_BUILD)/findings
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/tests/fuzz/$${t}_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/$$t- $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t \
	    2>$(FUZZ_BUILD)/$$t.log || { tail -40 $(FUZZ_BUILD)/$$t.log; exit 1; }; \
	  grep -E "stat::number_of_executed_units" $(FUZZ_BUILD)/$$t.log; \
	done

# Brings every language's catalogue up to date with the texts of the sources: new texts come in
# unfinished, gone ones leave.
translations: configure
	@$(COMPILE) update_translations

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
