# Sourced by the scripts in this folder: the one place that says how each
# build folder is configured, so that scripts/run and scripts/test share
# their binaries instead of rebuilding each other's, and how many jobs the
# builds and test runs use.
#
#   JOBS=N       build parallelism (default: the number of cores)
#   TEST_JOBS=N  how many tests run at once (default: JOBS + 1: a test
#                spends part of its time waiting on its X server, sockets
#                and timers, so one test more than there are jobs keeps
#                the cores busy)

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

JOBS=${JOBS:-$(nproc)}
TEST_JOBS=${TEST_JOBS:-$((JOBS + 1))}
for jobs in JOBS TEST_JOBS; do
  if ! [[ "${!jobs}" =~ ^[1-9][0-9]*$ ]]; then
    echo "$jobs must be a positive number of jobs, not \"${!jobs}\"" >&2
    exit 2
  fi
done

# The compiler cache: every build configuration compiles through ccache, so
# that a build folder made again, or a fresh clone of the project elsewhere
# on the same machine (CI's), compiles only what changed.  Paths below the
# project's root are hashed relative to it and the working folder is left
# out of the hash, so that two clones hit the same entries.
compiler_cache=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$top"
  export CCACHE_NOHASHDIR=true
  # Four build folders of a few hundred objects each.
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
  compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# compiler_cache_stats zero|show: the cache's counters are zeroed before a
# build and shown after it, so that a log tells how much of that build the
# cache served.
compiler_cache_stats() {
  [ ${#compiler_cache[@]} -gt 0 ] || return 0
  case "$1" in
    zero) ccache --zero-stats >/dev/null ;;
    show) ccache --show-stats | sed 's/^/ccache: /' ;;
  esac
}

# A faster linker for the host's builds, when there is one: a hundred test
# programs link against the same static libraries.
fast_linker_flag=""
command -v mold >/dev/null 2>&1 && fast_linker_flag=-fuse-ld=mold
fast_linker=()
for kind in EXE SHARED MODULE; do
  fast_linker+=("-DCMAKE_${kind}_LINKER_FLAGS=$fast_linker_flag")
done

# Configures build/<name> (again, when it exists: the same arguments leave
# what is built as it is):
#   plain     optimised as a release is (its benchmarks are the ones the
#             README quotes); scripts/run uses it too
#   sanitize  AddressSanitizer and UndefinedBehaviorSanitizer, with line
#             tables for their reports, unoptimised: it compiles a fifth
#             faster than at -O1 and its tests take no longer (their time
#             goes into Qt, the kernel and the sanitizers' runtime); its
#             benchmarks are built to be sure they build, never measured
#   cross     the board's build: Debian armhf, through cmake/armhf.cmake,
#             without the benchmarks (they measure the build host)
# None carries full debug information, which would double the build time.
configure_build() {
  local name=$1
  local args
  case "$name" in
    plain) args=(-DOMBRA_BUILD_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG") ;;
    sanitize)
      args=(-DOMBRA_SANITIZE=ON -DOMBRA_BUILD_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1 -DNDEBUG")
      ;;
    cross)
      args=("-DCMAKE_TOOLCHAIN_FILE=$top/cmake/armhf.cmake" -DOMBRA_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release
        "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
      ;;
    *)
      echo "no build named $name" >&2
      return 1
      ;;
  esac
  # The board's cross compiler finds no mold of its own.
  [ "$name" = cross ] || args+=("${fast_linker[@]}")
  cmake -S "$top" -B "$top/build/$name" -G Ninja -DOMBRA_WERROR=ON "${compiler_cache[@]}" "${args[@]}" >/dev/null
}
