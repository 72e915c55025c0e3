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
	@cmake --build $(BUILD) -j $(JOBS)

install: build
	@cmake --install $(BUILD) --prefix $(PROGRAM) >/dev/null

test: install
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: install
	@if [ -x $(PROGRAM)/quorvanta ]; then \
	  cd $(PROGRAM) && exec ./quorvanta; \
	else \
	  echo "Program folder laid out in $(PROGRAM); the launcher window is not built yet."; \
	fi

bench: build
	@$(BUILD)/bench/storage_bench

clean:
	rm -rf $(BUILD)
