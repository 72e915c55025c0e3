# Front door: `make run` and `make test` install what is missing, build and go.
BUILD   ?= build
PROGRAM ?= $(BUILD)/program
JOBS    ?= $(shell nproc)

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_TARGETS := profile skin_description old_skin

.PHONY: all deps configure build test run install bench fuzz clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

install: build
	@cmake --install $(BUILD) --prefix $(PROGRAM) >/dev/null

test: install
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: install
	@cd $(PROGRAM) && exec ./quorvanta

# Figures, not pass/fail: storage costs, shape building, then start-up, memory and idle CPU of
# the installed launcher on its own X server (QUORVANTA_IDLE_SECONDS shortens the idle part).
bench: install
	@$(BUILD)/bench/storage_bench
	@$(BUILD)/bench/shape_bench
	@/usr/bin/python3 bench/launcher_bench.py $(PROGRAM)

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

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
