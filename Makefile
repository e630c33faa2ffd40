# The two commands a new machine needs: `make run` and `make test`.
BUILD     ?= build
JOBS      ?= 2
# What the tests need beyond the build: an X server and AT-SPI for the end-to-end tests, the validators of the desktop
# entry and the AppStream metadata, the MIME tools, and for the Debian package test dpkg-dev and file (CPack's DEB
# generator asks `file` what each installed file is; a minimal Debian has no such program).
TEST_PKGS := xvfb xauth xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi \
             desktop-file-utils appstream shared-mime-info libglib2.0-bin dpkg-dev file

.PHONY: deps build run test bench fuzz tidy shellcheck test-sanitize package screenshot clean format format-check translations windows test-windows package-windows windows-deps screenshot-windows screenshot-windows-dark

deps:
	@scripts/install-deps.sh $(EXTRA_PKGS)

$(BUILD)/Makefile:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/ostryx

test: EXTRA_PKGS = $(TEST_PKGS)
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -j$(JOBS) --output-on-failure

# The texts of the sources into translations/ostryx_*.ts (lupdate): new ones come unfinished, to be translated there.
translations: deps $(BUILD)/Makefile
	cmake --build $(BUILD) --target ostryx_update_translations

# The start-up figures need an X server: without one in DISPLAY, the benchmark gets its own.
bench: EXTRA_PKGS = xvfb xauth
bench: build
	if [ -n "$$DISPLAY" ]; then $(BUILD)/bench/ostryx-bench; else xvfb-run -a $(BUILD)/bench/ostryx-bench; fi

# FUZZ_SECONDS sets the time each fuzzer runs (CI gives each a short run).
fuzz:
	@scripts/install-deps.sh clang libclang-rt-14-dev
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DOSTRYX_FUZZ=ON -DOSTRYX_BUILD_TESTS=OFF -DOSTRYX_BUILD_BENCH=OFF
	cmake --build build-fuzz -j$(JOBS) --target fuzzers
	scripts/run-fuzzers.sh build-fuzz

# clang-tidy with the checks .clang-tidy states, over every source the build compiles (not Qt's generated ones); a
# finding fails it. It reads the build's compile_commands.json and the headers Qt generates, so it builds first.
tidy: EXTRA_PKGS = clang-tidy
tidy: build
	run-clang-tidy -quiet -p $(BUILD) -j$(JOBS) '^(?!.*_autogen/).*\.cpp$$'

# The shell scripts: the project's own and the shell tests.
shellcheck:
	@scripts/install-deps.sh shellcheck
	git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck -x

test-sanitize:
	@scripts/install-deps.sh $(TEST_PKGS)
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DOSTRYX_SANITIZE=ON -DOSTRYX_BUILD_BENCH=OFF
	cmake --build build-sanitize -j$(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest -j$(JOBS) --output-on-failure

# dpkg-dev brings dpkg-shlibdeps, which turns what the binary links into the package's dependencies; CPack runs file.
package: EXTRA_PKGS = dpkg-dev file
package: build
	cd $(BUILD) && cpack -G DEB

screenshot: EXTRA_PKGS = $(TEST_PKGS) x11-apps imagemagick
screenshot: build
	scripts/screenshot.sh $(BUILD) docs/ostryx.png
	scripts/screenshot.sh $(BUILD) docs/ostryx-de.png de

# Windows (x86_64), cross-built with mingw-w64 against Qt for Windows and a static libzip (scripts/windows-qt.sh
# and scripts/windows-zip.sh say where they come from) and tested under Wine.
WINDOWS_BUILD ?= build-windows
WINDOWS_PKGS  := g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build wine wine64 fonts-wine googletest nsis \
                 zip unzip $(TEST_PKGS)

windows-deps:
	@scripts/install-deps.sh $(WINDOWS_PKGS)

# A build folder configured before a change to where its libraries come from is configured again.
$(WINDOWS_BUILD)/build.ninja: scripts/windows-qt.sh scripts/windows-zip.sh | windows-deps
	qt=$$(scripts/windows-qt.sh) && zip=$$(scripts/windows-zip.sh) && \
	cmake -G Ninja -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-posix.cmake -DCMAKE_PREFIX_PATH="$$qt;$$zip" \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run.sh -DOSTRYX_BUILD_BENCH=OFF \
	  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON

windows: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j$(JOBS) --target ostryx

# The suite under Wine (in a Wine prefix of the build's own), then the packages as a player meets them. Wine now and
# then hangs a test program as it starts, until the test's time limit ends it; a test that fails is run once more.
test-windows: export WINEPREFIX = $(CURDIR)/$(WINDOWS_BUILD)/wineprefix
test-windows: windows-deps $(WINDOWS_BUILD)/build.ninja
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)
	cd $(WINDOWS_BUILD) && ctest -j$(JOBS) --output-on-failure --repeat until-pass:2
	wineserver -k || true
	$(MAKE) package-windows
	tests/windows/package_test.sh $(WINDOWS_BUILD) $(WINDOWS_BUILD)/tests/support/ostryx-test-engine.exe

package-windows: windows
	cd $(WINDOWS_BUILD) && cpack -G "ZIP;NSIS"

# The installed Windows program with a scanned Quake folder, as docs/ostryx-windows.png.
screenshot-windows: EXTRA_PKGS = $(TEST_PKGS) x11-apps imagemagick
screenshot-windows: deps package-windows
	cmake --build $(WINDOWS_BUILD) --target ostryx_test_engine
	tests/windows/package_test.sh $(WINDOWS_BUILD) $(WINDOWS_BUILD)/tests/support/ostryx-test-engine.exe \
	  $(CURDIR)/docs/ostryx-windows.png

# The Windows build with the apps set to dark, in a throwaway Wine prefix, as docs/ostryx-windows-dark.png.
screenshot-windows-dark: EXTRA_PKGS = $(TEST_PKGS) x11-apps imagemagick
screenshot-windows-dark: deps windows
	scripts/screenshot-windows-dark.sh $(WINDOWS_BUILD) docs/ostryx-windows-dark.png

# The C++ sources as .clang-format lays them out: `make format` rewrites them, `make format-check` only reports.
FORMAT_SOURCES = $(shell git ls-files '*.cpp' '*.h')

format:
	@scripts/install-deps.sh clang-format
	clang-format -i $(FORMAT_SOURCES)

format-check:
	@scripts/install-deps.sh clang-format
	@clang-format --dry-run --Werror $(FORMAT_SOURCES) && echo "format-check: $(words $(FORMAT_SOURCES)) sources in the house layout"

clean:
	rm -rf $(BUILD) build-fuzz build-sanitize $(WINDOWS_BUILD)
