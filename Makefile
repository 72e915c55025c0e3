# Front door: `make run` and `make test` install what is missing, build and go.
BUILD   ?= build
PROGRAM ?= $(BUILD)/program
JOBS    ?= $(shell nproc)

.PHONY: all deps configure build test run install bench clean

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

clean:
	rm -rf $(BUILD)
